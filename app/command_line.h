// The program's command line and the data folder it chooses for hi.dat and the saved game.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace hexaroll {

// What the command line asks of the program.
struct StartRequest
{
    bool exit = false;  // --help, --version or a mistake: end with exitStatus, open no window
    int exitStatus = 0; // 0 after --help and --version, 2 after a mistake
    QString dataDir;    // as given after --data-dir; empty when not given
    QString exportHistory; // --export-history FILE: write the history as CSV, open no window
    bool dataDirGiven = false;
};

// Reads the arguments (the program's name first). --help prints the usage and --version
// "Hexaroll <version>" on standard output; an unknown option, a missing value or an argument
// the game does not take prints what is wrong and the usage on standard error. Qt's own
// window-system options (-platform, -display, -style, -session ...) are let through to the
// application. An empty --data-dir is a mistake. Needs no application object, so nothing here
// touches a display.
StartRequest readCommandLine(const QStringList &arguments);

// The bytes of the value after the last --data-dir in `argv`, as the system gave them: a
// folder's name need not be text in the locale's encoding, and a name read as text and
// written back could name another folder. None when --data-dir is not given.
std::optional<std::string> dataDirArgument(int argc, const char *const *argv);
// The same for any option that takes a value (--export-history's file), by its name.
std::optional<std::string> optionArgument(int argc, const char *const *argv,
                                          std::string_view option);

// The folder for hi.dat and the saved game, as the bytes of its name: dataDir when given
// (relative to the current folder), otherwise "hexaroll" in the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share). Created when missing; empty when it cannot be
// made, and then `why` (when given) says why.
std::string chooseDataFolder(const std::optional<std::string> &dataDir, std::string *why = nullptr);
// The same for a name that is text.
QString chooseDataFolder(const QString &dataDir);
// The same folder without making it (for reading what is there).
QString dataFolderPath(const QString &dataDir);
std::string dataFolderPath(const std::optional<std::string> &dataDir);

// The message shown (and written to standard error) when the data folder cannot be made.
QString dataFolderFailure(const std::optional<std::string> &dataDir, const std::string &why);

// The platform plugin the program would start on ("xcb", "wayland", "offscreen" ...), empty
// when the one named has no display, or none is named and there is no display at all. Decided
// without starting it (a missing display would end the program at once).
QString startingPlatform(const QStringList &arguments);

// Whether the program can show a window: the platform it would start on has its display.
bool canShowWindows(const QStringList &arguments);

// The question the program asks when another program has its data folder: true to go on
// read-only, false to quit.
bool askToOpenReadOnly(const std::string &folder);

} // namespace hexaroll
