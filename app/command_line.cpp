#include "command_line.h"

#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

namespace hexaroll {

namespace {

void print(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

// Options that QGuiApplication takes out of the command line for itself. They are read before
// the application exists, so they are named here and left for it.
void letQtOptionsThrough(QCommandLineParser &parser)
{
    const char *const withValue[] = {"platform",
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
    const char *const flags[] = {"reverse", "nograb", "dograb", "sync"};
    for (const char *name : withValue) {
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
    if (!parser.parse(arguments)) {
        mistake = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        mistake = QCoreApplication::translate("hexaroll::CommandLine", "Unexpected argument '%1'.")
                      .arg(parser.positionalArguments().first());
    }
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
    request.dataDir = parser.value(dataDir);
    request.exportHistory = parser.value(exportHistory);
    return request;
}

QString dataFolderPath(const QString &dataDir)
{
    if (!dataDir.isEmpty()) {
        return QDir::cleanPath(QDir(dataDir).absolutePath());
    }
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (userData.isEmpty()) {
        return {};
    }
    return QDir::cleanPath(QDir(userData).filePath(QStringLiteral("hexaroll")));
}

QString chooseDataFolder(const QString &dataDir)
{
    const QString folder = dataFolderPath(dataDir);
    if (folder.isEmpty()) {
        return {};
    }
    if (!QDir().mkpath(folder)) {
        return {};
    }
    return QDir::cleanPath(folder);
}

} // namespace hexaroll
