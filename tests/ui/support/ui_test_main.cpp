// The main of every UI test program. Widget tests run headless unless the caller picked a
// platform (e.g. xcb under Xvfb); test discovery at build time has no display either. The
// widgets get the game's own look, its style, palette and fonts, as a player sees them.
#include "accessibility.h"
#include "look.h"

#include <QApplication>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Ending the program (QCoreApplication::exit) outside the application's event loop, as a test
// of a quit key or a close box does, leaves the application quitting: every event loop started
// after it returns at once, a message box's and a test's wait alike, so the tests after it in
// the same program failed. Running the application's loop once after each test gives the next
// one an application that is not quitting, as a test that has a program of its own gets.
class QuitStateReset : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QApplication::exec();
    }
};

} // namespace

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new QuitStateReset);
    return RUN_ALL_TESTS();
}
