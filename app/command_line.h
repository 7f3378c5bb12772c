// The program's command line and the data folder it chooses for hi.dat and the saved game.
#pragma once

#include <QString>
#include <QStringList>

namespace hexaroll {

// What the command line asks of the program.
struct StartRequest
{
    bool exit = false;  // --help, --version or a mistake: end with exitStatus, open no window
    int exitStatus = 0; // 0 after --help and --version, 2 after a mistake
    QString dataDir;    // as given after --data-dir; empty when not given
    QString exportHistory; // --export-history FILE: write the history as CSV, open no window
};

// Reads the arguments (the program's name first). --help prints the usage and --version
// "Hexaroll <version>" on standard output; an unknown option, a missing value or an argument
// the game does not take prints what is wrong and the usage on standard error. Qt's own
// window-system options (-platform, -display, -style, -session ...) are let through to the
// application. Needs no application object, so nothing here touches a display.
StartRequest readCommandLine(const QStringList &arguments);

// The folder for hi.dat and the saved game: dataDir when given (relative to the current
// folder), otherwise "hexaroll" in the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share). Created when missing; empty when it cannot be made.
QString chooseDataFolder(const QString &dataDir);
// The same folder without making it (for reading what is there).
QString dataFolderPath(const QString &dataDir);

} // namespace hexaroll
