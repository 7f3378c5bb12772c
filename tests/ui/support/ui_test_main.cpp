// The main of every UI test program. Widget tests run headless unless the caller picked a
// platform (e.g. xcb under Xvfb); test discovery at build time has no display either. The
// widgets get the game's own look, its style, palette and fonts, as a player sees them.
#include "accessibility.h"
#include "look.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    hexaroll::applyGameLook(app);
    // The game's accessible interfaces, as the program installs them.
    hexaroll::installAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
