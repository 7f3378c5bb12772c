// The main of every UI test program. Widget tests run headless unless the caller picked a
// platform (e.g. xcb under Xvfb); test discovery at build time has no display either. The
// widgets get the game's own look, its style, palette and fonts, as a player sees them.
#include "accessibility.h"
#include "look.h"

#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // --test-locale=NAME runs the program in that locale, whatever the caller's: the language
    // tests are run once in English and once in Swedish. (CTest's ENVIRONMENT cannot carry
    // the several variables through test discovery: the list is split into properties.)
    constexpr char kLocaleOption[] = "--test-locale=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kLocaleOption, sizeof kLocaleOption - 1) == 0) {
            qputenv("LANG", argv[i] + sizeof kLocaleOption - 1);
            for (const char *overriding : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
                qunsetenv(overriding);
            }
            for (int j = i; j + 1 < argc; ++j) {
                argv[j] = argv[j + 1];
            }
            --argc;
            --i;
        }
    }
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
