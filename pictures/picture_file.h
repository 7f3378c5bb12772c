// Reading the game's compiled pictures, all of them PNG files.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace hexaroll {

// The picture at `path` (a null image when there is none). Read as PNG and nothing else: a
// reader left to guess the format, even told "png", first loads every image plugin installed
// (SVG with its library, JPEG, GIF, ICO...) to ask each whether it takes the file.
QImage readPicture(const QString &path);
// The size in the picture's header, without its pixels (an invalid size when there is none).
QSize pictureSize(const QString &path);

} // namespace hexaroll
