/*
 * Turns the command line and the environment into the decisions needed before any window opens:
 * what was asked for, which folder holds the data and which platform plugin can start. The
 * arguments are read in two ways, once as text through QCommandLineParser to check them and print
 * usage, and once from the raw argv so that a folder's name keeps its exact bytes. The byte forms
 * of the folder functions meet in one helper, which either creates the folder or just works out
 * its path. Failures come back as empty strings or as fields of the request, and no function here
 * ends the program.
 */
#include "command_line.h"

#include "message_box.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace hexaroll {

namespace {

void print(FILE *stream, const QString &text)
{
    // qPrintable points into a temporary that lives only to the end of this statement, so its
    // result must not be kept in a variable.
    std::fputs(qPrintable(text), stream);
    // Standard output may be buffered when it is a pipe or a file; flushing puts the text out
    // before whatever the program does next.
    std::fflush(stream);
}

// Two readers depend on this list: the parser declares these names as taking a value, and the raw
// scan steps over the word after them. A name missing here would have its value taken for an
// argument of the game.
const char *const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "display",
                                           "geometry",
                                           "title",
                                           "name",
                                           "style",
                                           "stylesheet",
                                           "session"};

// "--name" or "-name" (Qt's single-dash words are read as long options too).
std::string_view optionName(std::string_view argument)
{
    // The longer prefix is tested first, otherwise "--data-dir" would come out as "-data-dir" and
    // match nothing.
    if (argument.starts_with("--")) {
        return argument.substr(2);
    }
    if (argument.starts_with("-")) {
        return argument.substr(1);
    }
    return {};
}

bool qtOptionTakesValue(std::string_view name)
{
    for (const char *option : kQtOptionsWithValue) {
        if (name == option) {
            return true;
        }
    }
    return false;
}

// Options that QGuiApplication takes out of the command line for itself. They are read before
// the application exists, so they are named here and left for it.
void letQtOptionsThrough(QCommandLineParser &parser)
{
    // These take no value, so they stay out of the list above: the raw scan must not skip the word
    // that follows them.
    const char *const flags[] = {"reverse", "nograb", "dograb", "sync"};
    for (const char *name : kQtOptionsWithValue) {
        // Naming a value is what makes the parser take the next word, or the part after "=", as
        // belonging to the option.
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

StartRequest readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // -platform and the like are Qt's single-dash words; --data-dir and -h stay as they are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "hexaroll::CommandLine", "A six-dice game for one to four players who share one desktop."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QCoreApplication::translate("hexaroll::CommandLine",
                                    "Keep hi.dat and the saved game in <folder> instead of "
                                    "$XDG_DATA_HOME/hexaroll (~/.local/share/hexaroll)."),
        QCoreApplication::translate("hexaroll::CommandLine", "folder"));
    parser.addOption(dataDir);
    const QCommandLineOption exportHistory(
        QStringLiteral("export-history"),
        QCoreApplication::translate("hexaroll::CommandLine",
                                    "Write the history of finished games to <file> as CSV and "
                                    "end, without a window."),
        QCoreApplication::translate("hexaroll::CommandLine", "file"));
    parser.addOption(exportHistory);
    letQtOptionsThrough(parser);

    StartRequest request;
    QString mistake;
    // parse() only reports a mistake, where process() would print it and end the program itself;
    // the caller keeps that decision.
    if (!parser.parse(arguments)) {
        mistake = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        mistake = QCoreApplication::translate("hexaroll::CommandLine", "Unexpected argument '%1'.")
                      .arg(parser.positionalArguments().first());
    }
    // Mistakes are handled before help and version, so "--help extra" prints the mistake and ends
    // with 2, not 0.
    if (!mistake.isEmpty()) {
        print(stderr, mistake + QLatin1Char('\n') + parser.helpText());
        request.exit = true;
        request.exitStatus = 2;
        return request;
    }
    // --help-all would add Qt's options, which the window system reads after this.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        request.exit = true;
        return request;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Hexaroll %1\n").arg(QLatin1String(kVersion)));
        request.exit = true;
        return request;
    }
    // Kept apart from the value, because an empty dataDir alone cannot tell "--data-dir=" from no
    // option at all.
    request.dataDirGiven = parser.isSet(dataDir);
    request.dataDir = parser.value(dataDir);
    if (request.dataDirGiven && request.dataDir.isEmpty()) {
        // An empty name is no folder; taking the default instead would hide the mistake.
        print(stderr, QCoreApplication::translate("hexaroll::CommandLine",
                                                  "The folder after '--data-dir' is empty.") +
                          QLatin1Char('\n') + parser.helpText());
        request.exit = true;
        request.exitStatus = 2;
    }
    request.exportHistory = parser.value(exportHistory);
    return request;
}

QString dataFolderPath(const QString &dataDir)
{
    // A relative name is taken from the current folder and tidied: in /srv, "games/../dice/"
    // becomes "/srv/dice". The disk is not changed.
    if (!dataDir.isEmpty()) {
        return QDir::cleanPath(QDir(dataDir).absolutePath());
    }
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (userData.isEmpty()) {
        return {};
    }
    return QDir::cleanPath(QDir(userData).filePath(QStringLiteral("hexaroll")));
}

std::optional<std::string> optionArgument(int argc, const char *const *argv,
                                          std::string_view option)
{
    std::optional<std::string> value;
    // Starts after the program's name and runs to the end without stopping at a match, so the last
    // value wins, as it does with the parser: "--data-dir=a --data-dir b" gives "b".
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--") {
            break;
        }
        std::string_view name = optionName(argument);
        // Split at the first "=" only: "--data-dir=a=b" has the key "data-dir" and the value
        // "a=b". Without any "=", substr takes the whole name as the key.
        const std::size_t equals = name.find('=');
        const std::string_view key = name.substr(0, equals);
        if (key == option) {
            // "--data-dir=" yields an empty string, not nullopt, and dataFolder refuses it instead
            // of falling back to the default.
            if (equals != std::string_view::npos) {
                value = std::string(name.substr(equals + 1));
            } else if (i + 1 < argc) {
                // Advancing i consumes the value, so a folder whose name begins with a dash is not
                // read again as an option.
                value = std::string(argv[++i]);
            }
        } else if (equals == std::string_view::npos && qtOptionTakesValue(key)) {
            // In "-title --data-dir x" the title is "--data-dir", and no folder has been given.
            // "-title=x" carries its own value, so nothing is skipped for it.
            ++i; // the value of a window-system option, whatever it looks like
        }
    }
    return value;
}

std::optional<std::string> dataDirArgument(int argc, const char *const *argv)
{
    return optionArgument(argc, argv, "data-dir");
}

namespace {

// The user's data folder as the bytes of its name: $XDG_DATA_HOME as the system gave it when
// that is the folder Qt chose, its name as text otherwise.
std::string userDataFolder(const QString &userData)
{
    const char *xdg = std::getenv("XDG_DATA_HOME");
    // Both sides are compared decoded and cleaned, so a trailing slash makes no difference. The
    // variable's own bytes are returned, since decoding and encoding again may not restore them.
    if (xdg && *xdg && QDir::cleanPath(QFile::decodeName(xdg)) == QDir::cleanPath(userData)) {
        return xdg;
    }
    return QFile::encodeName(userData).toStdString();
}

// Returns an empty string on failure and fills `why` if it is not null. Without `make` the folder
// is neither created nor checked for existence.
std::string dataFolder(const std::optional<std::string> &dataDir, bool make, std::string *why)
{
    namespace fs = std::filesystem;
    fs::path folder;
    std::error_code error;
    if (dataDir) {
        if (dataDir->empty()) {
            if (why) {
                *why = "the name is empty";
            }
            return {};
        }
        // absolute() works from the current folder and does not need the path to exist.
        folder = fs::absolute(fs::path(*dataDir), error);
    } else {
        const QString userData =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (userData.isEmpty()) {
            if (why) {
                *why = "there is no user data folder";
            }
            return {};
        }
        folder = fs::path(userDataFolder(userData)) / "hexaroll";
    }
    // Each step runs only while `error` is clear, so an earlier failure is not overwritten by a
    // later step.
    if (!error && make) {
        fs::create_directories(folder, error);
    }
    // An existing folder is no error for create_directories, so this confirms that what stands
    // there is a folder and not, say, a file.
    if (!error && make && !fs::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        if (why) {
            *why = error.message();
        }
        return {};
    }
    // Byte by byte: "a/./b/../c" becomes "a/c", and nothing is decoded.
    std::string clean = folder.lexically_normal().string();
    // lexically_normal keeps a trailing slash, so "/srv/dice/" is cut to "/srv/dice" here. The
    // size test leaves the root "/" whole.
    while (clean.size() > 1 && clean.back() == '/') {
        clean.pop_back();
    }
    return clean;
}

} // namespace

std::string chooseDataFolder(const std::optional<std::string> &dataDir, std::string *why)
{
    return dataFolder(dataDir, true, why);
}

std::string dataFolderPath(const std::optional<std::string> &dataDir)
{
    return dataFolder(dataDir, false, nullptr);
}

QString chooseDataFolder(const QString &dataDir)
{
    // An empty text means "not given" here and selects the default folder, unlike an empty string
    // in the byte form, which is refused.
    const std::optional<std::string> bytes =
        dataDir.isEmpty() ? std::nullopt
                          : std::optional<std::string>(QFile::encodeName(dataDir).toStdString());
    return QFile::decodeName(QByteArray::fromStdString(chooseDataFolder(bytes)));
}

QString dataFolderFailure(const std::optional<std::string> &dataDir, const std::string &why)
{
    const QString name = dataDir ? QString::fromLocal8Bit(QByteArray::fromStdString(*dataDir))
                                 : QStringLiteral("$XDG_DATA_HOME/hexaroll");
    // Both values go into a single arg() call, so a "%2" inside the folder's name is not mistaken
    // for the place of the reason.
    return QCoreApplication::translate("hexaroll::CommandLine",
                                       "Hexaroll cannot make its data folder %1: %2.")
        .arg(name, QString::fromLocal8Bit(QByteArray::fromStdString(why)));
}

QString startingPlatform(const QStringList &arguments)
{
    // The environment gives the starting value and the command line overrides it; the last
    // -platform that has a word after it wins.
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") ||
            arguments[i] == QLatin1String("--platform")) {
            platform = arguments[i + 1];
        }
    }
    // Only the variables are looked at; no connection is tried, so a display that is named but not
    // running still counts.
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // None named: the X11 plugin where there is an X display, else Wayland's.
    if (platform.isEmpty()) {
        return x11 ? QStringLiteral("xcb") : wayland ? QStringLiteral("wayland") : QString();
    }
    // "xcb;wayland" and the like: the first that can start.
    for (const QString &name : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Cuts off the plugin's parameters: "vnc:size=800x600" becomes "vnc".
        const QString plugin = name.section(QLatin1Char(':'), 0, 0);
        // With just WAYLAND_DISPLAY set, "xcb;wayland" passes over xcb and returns "wayland".
        // Names that merely begin with "wayland", such as "wayland-egl", need the same display and
        // are returned in full.
        if (plugin == QLatin1String("xcb")) {
            if (x11) {
                return plugin;
            }
        } else if (plugin.startsWith(QLatin1String("wayland"))) {
            if (wayland) {
                return plugin;
            }
        } else {
            return plugin; // offscreen, vnc, eglfs ...: no display server to wait for
        }
    }
    // Reached when each named plugin lacks its display, or when the list holds nothing but
    // semicolons.
    return {};
}

bool canShowWindows(const QStringList &arguments)
{
    return !startingPlatform(arguments).isEmpty();
}

bool askToOpenReadOnly(const std::string &folder)
{
    // The folder's bytes are decoded for display only; bytes that are not valid in the locale may
    // look different in the question.
    const QString text =
        QCoreApplication::translate(
            "hexaroll::CommandLine",
            "Hexaroll is already running with the data folder %1. Open it read-only (this game "
            "is not saved and hi.dat is not changed), or quit?")
            .arg(QString::fromLocal8Bit(QByteArray::fromStdString(folder)));
    return choiceBox(nullptr, text,
                     QCoreApplication::translate("hexaroll::CommandLine", "Open &read-only"),
                     QCoreApplication::translate("hexaroll::CommandLine", "&Quit"));
}

} // namespace hexaroll
