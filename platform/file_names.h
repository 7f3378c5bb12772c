// A file's name for Qt's file classes, from the bytes of the name the system knows it by.
#pragma once

#include <QString>
#include <string>

namespace hexaroll {

// The name through which QFile, QSettings and the rest reach the file named by the bytes of
// `path`. Qt reads a name as text in the locale's encoding and writes it back as that text,
// so a name that is not such text (a folder called "caf\xe9" in a UTF-8 locale) would come
// out as another name. Such a name's folder is opened once and held until the program ends,
// and the file is reached through the process's link to that open folder; a name that is
// text is given as it is.
QString qtFileName(const std::string &path);

} // namespace hexaroll
