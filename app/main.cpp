// Hexaroll: a six-dice game for one to four players who share one desktop.
#include "accessibility.h"
#include "composition.h"
#include "fonts.h"
#include "game_icon.h"
#include "look.h"
#include "translations.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hexaroll"));
    QApplication::setApplicationVersion(QLatin1String(hexaroll::kVersion));
    // The desktop entry, the icon and the metainfo share this id, so the window system finds
    // the entry (and its icon) for the game's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(HEXAROLL_APP_ID));
    QGuiApplication::setWindowIcon(hexaroll::gameIcon());
    // Closing the last visible window (the setup window while the board is hidden) must not
    // end the game on its own; every way out goes through the game's own end.
    QApplication::setQuitOnLastWindowClosed(false);
    hexaroll::installTranslations();
    hexaroll::installGameFonts();
    hexaroll::applyGameLook(app);
    hexaroll::installAccessibility();

    hexaroll::Composition program;
    program.start();
    const int status = QApplication::exec();
    program.finish();
    return status;
}
