// Hexaroll: a six-dice game for one to four players who share one desktop.
#include "accessibility.h"
#include "command_line.h"
#include "composition.h"
#include "data_folder.h"
#include "fonts.h"
#include "game_text.h"
#include "history.h"
#include "history_keeper.h"
#include "game_icon.h"
#include "look.h"
#include "message_box.h"
#include "start_warm_up.h"
#include "translations.h"
#include "version.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Hexaroll"));
    QCoreApplication::setApplicationVersion(QLatin1String(hexaroll::kVersion));
    // The command line is read before the application exists: --help, --version and a mistake
    // end here, with no window and no display needed.
    hexaroll::StartRequest request;
    QStringList arguments;
    // Started with no argument, as from the desktop's menu, there is nothing to read, and the
    // application object made only to read it (with the translations) would cost the start.
    if (argc > 1) {
        const QCoreApplication reader(argc, argv);
        // The usage and the mistakes in the player's language too.
        hexaroll::installTranslations();
        arguments = QCoreApplication::arguments();
        request = hexaroll::readCommandLine(arguments);
        // The export reads the history and ends: no window, no display, no data folder made.
        // Both names as the bytes the system gave, like the data folder's below.
        if (!request.exit && !request.exportHistory.isEmpty()) {
            const std::optional<std::string> dataDir =
                request.dataDirGiven ? hexaroll::dataDirArgument(argc, argv) : std::nullopt;
            const std::string folder = hexaroll::dataFolderPath(dataDir);
            const std::string history =
                folder.empty() ? std::string() : folder + "/" + hexaroll::kHistoryFile;
            const std::string csv =
                hexaroll::optionArgument(argc, argv, "export-history").value_or(std::string());
            return hexaroll::exportHistory(history, csv, hexaroll::translatedText);
        }
    }
    if (request.exit) {
        return request.exitStatus;
    }
    // The session bus is connected to and the font configuration read beside the application's
    // start (the connection to the display, the platform plugins), not after it inside the first
    // window's construction.
    hexaroll::StartWarmUp warmUp(hexaroll::startingPlatform(arguments));
    // The folder's name as the bytes the system gave, not as text read in the locale.
    const std::optional<std::string> dataDir =
        request.dataDirGiven ? hexaroll::dataDirArgument(argc, argv) : std::nullopt;
    std::string why;
    const std::string dataFolder = hexaroll::chooseDataFolder(dataDir, &why);
    if (dataFolder.empty()) {
        const QString failure = hexaroll::dataFolderFailure(dataDir, why);
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        // Started from the desktop's menu, standard error is seen by nobody.
        if (hexaroll::canShowWindows(arguments)) {
            const QApplication app(argc, argv);
            hexaroll::installTranslations();
            hexaroll::messageBox(nullptr, failure);
        }
        return 1;
    }

    QApplication app(argc, argv);
    // The desktop entry, the icon and the metainfo share this id, so the window system finds
    // the entry (and its icon) for the game's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(HEXAROLL_APP_ID));
    // Closing the last visible window (the setup window while the board is hidden) must not
    // end the game on its own; every way out goes through the game's own end.
    QApplication::setQuitOnLastWindowClosed(false);
    hexaroll::installTranslations();
    // The game's look starts with its font, which asks the font database for its faces: the
    // GUI thread would read fontconfig's files a second time beside the warm-up's reading.
    warmUp.wait();
    hexaroll::installGameFonts();
    hexaroll::applyGameLook(app);
    hexaroll::installAccessibility();

    hexaroll::CompositionOptions options;
    // Held until the program ends: one program at a time writes into the folder.
    const hexaroll::DataFolderLock lock(dataFolder);
    if (lock.state() == hexaroll::DataFolderLock::State::HeldElsewhere) {
        if (!hexaroll::askToOpenReadOnly(dataFolder)) {
            return 0;
        }
        options.readOnly = true;
    }
    options.hiscorePath = dataFolder + "/" + hexaroll::kHiscoreFile;
    hexaroll::Composition program(options);
    program.start();
    // The icon of the windows that have none of their own (message boxes), once the first
    // window is up.
    QTimer::singleShot(hexaroll::kAfterFirstWindow, &app,
                       [] { QGuiApplication::setWindowIcon(hexaroll::gameIcon()); });
    const int status = QApplication::exec();
    program.finish();
    return status;
}
