// Leaving the windows that come up over the board: Escape acts as their way back (Back or
// Ok) from whatever control has the focus, and the title bar's close box either acts as that
// way back or ends the program. One table of windows, the same checks for each.
#include "about_controls.h"
#include "help_controls.h"
#include "hiscore_controls.h"
#include "windows_test_rig.h"

#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace hexaroll::testing {
namespace {

enum class CloseBox
{
    GoesBack,   // as the window's way back: the board again, the turn goes on
    EndsProgram // as leaving the game: no window is left
};

struct LeavingCase
{
    const char *name;
    QWidget &(*window)(WindowsRig &rig);
    // Brings the window up over the shown board, as the game does.
    void (*open)(WindowsRig &rig);
    // Gives the focus to a control of the window that is not its way back, and returns it.
    QWidget *(*focus)(WindowsRig &rig);
    CloseBox closeBox;
};

void PrintTo(const LeavingCase &c, std::ostream *os)
{
    *os << c.name;
}

const HiscoreList kKnownList{{{"Ann", 312}, {"Bo", 200}, {"Cy", 100}, {"Di", 50}, {"Ed", 10}}};

const LeavingCase kLeavingCases[] = {
    {"help", [](WindowsRig &rig) -> QWidget & { return rig.help; },
     [](WindowsRig &rig) {
         showWindow(rig.board());
         rig.openHelp();
     },
     // A topic button: its text is shown and the button keeps the focus.
     [](WindowsRig &rig) {
         QWidget *topic = rig.control(&rig.help, help::kStrategyButton);
         click(topic);
         return topic;
     },
     CloseBox::GoesBack},
    {"hiscore", [](WindowsRig &rig) -> QWidget & { return rig.hiscore; },
     [](WindowsRig &rig) {
         writeHiscoreFile(rig.hiPath, kKnownList);
         rig.game.StartGame(); // reads the list
         showWindow(rig.board());
         rig.game.ShowHiscores();
     },
     // "Reset": Escape on it must not reset.
     [](WindowsRig &rig) {
         QWidget *reset = rig.control(&rig.hiscore, hiscore::kResetButton);
         reset->setFocus();
         return reset;
     },
     CloseBox::EndsProgram},
    {"about", [](WindowsRig &rig) -> QWidget & { return rig.about; },
     [](WindowsRig &rig) {
         showWindow(rig.board());
         rig.about.open();
         hideWindow(rig.board());
     },
     [](WindowsRig &rig) {
         QWidget *portrait = rig.control(&rig.about, about::kPortrait);
         portrait->setFocus();
         return portrait;
     },
     CloseBox::EndsProgram},
};

class LeavingWindowTest : public ::testing::TestWithParam<LeavingCase>
{
protected:
    QWidget &window() { return GetParam().window(rig); }

    WindowsRig rig;
};

TEST_P(LeavingWindowTest, EscapeReturnsToTheBoardAndChangesNothing)
{
    GetParam().open(rig);
    ASSERT_TRUE(window().isVisible());
    ASSERT_FALSE(rig.board()->isVisible());
    QWidget *focused = GetParam().focus(rig);
    ASSERT_NE(focused, nullptr);
    const GameState before = rig.state;
    const QStringList rows = hiscoreRows(rig);
    const QByteArray file = hiFileText(rig);

    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
    EXPECT_TRUE(waitForFocus(rig.throwButton()));
    // Escape is never the focused control's own command (on "Reset" it is no reset).
    EXPECT_EQ(rig.state.HiScore, before.HiScore);
    EXPECT_EQ(rig.state.HiName, before.HiName);
    EXPECT_EQ(hiscoreRows(rig), rows);
    EXPECT_EQ(hiFileText(rig), file);
    expectSameTurn(rig.state, before);
}

TEST_P(LeavingWindowTest, TitleBarClose)
{
    GetParam().open(rig);
    ASSERT_TRUE(window().isVisible());

    closeFromTitleBar(&window());
    EXPECT_FALSE(window().isVisible());
    switch (GetParam().closeBox) {
    case CloseBox::GoesBack:
        EXPECT_TRUE(rig.board()->isVisible());
        EXPECT_TRUE(waitForFocus(rig.throwButton()));
        break;
    case CloseBox::EndsProgram:
        EXPECT_TRUE(noWindowShown());
        break;
    }
}

// Ctrl+Q, the board's quit key, ends the program from each of these windows as well: the board
// is hidden behind them, and a player expects the key of every window of the game.
TEST_P(LeavingWindowTest, CtrlQEndsTheProgram)
{
    GetParam().open(rig);
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QWidget *focused = GetParam().focus(rig);
    ASSERT_NE(focused, nullptr);

    QTest::keyClick(focused, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(noWindowShown());
}

INSTANTIATE_TEST_SUITE_P(Windows, LeavingWindowTest, ::testing::ValuesIn(kLeavingCases),
                         [](const ::testing::TestParamInfo<LeavingCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace hexaroll::testing
