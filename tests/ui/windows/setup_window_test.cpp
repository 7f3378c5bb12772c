#include "ss_option.h"
#include "windows_test_rig.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace hexaroll::testing {
namespace {

class SetupWindowTest : public ::testing::Test
{
protected:
    QLineEdit *nameBox(int k) const
    {
        return rig.control<QLineEdit>(&rig.setup, QStringLiteral("Text%1").arg(k).toLatin1());
    }
    SSOption *option(int n) const
    {
        return rig.control<SSOption>(&rig.setup, QStringLiteral("Option3D%1").arg(n).toLatin1());
    }
    QWidget *ok() const { return rig.control(&rig.setup, "Command3D1"); }

    // The board's name boxes before the setup writes them.
    void fillBoardNames()
    {
        for (int k = 1; k <= 4; ++k) {
            rig.boardControls.setPlayerName(k, "old" + std::to_string(k));
        }
    }
    void typeNames(const std::array<QString, 4> &names)
    {
        for (int k = 1; k <= 4; ++k) {
            nameBox(k)->clear();
            QTest::keyClicks(nameBox(k), names[k - 1]);
        }
    }

    WindowsRig rig;
};

TEST_F(SetupWindowTest, FirstStartAsksForAChoiceBeforeOk)
{
    rig.game.StartGame();

    EXPECT_TRUE(rig.setup.isVisible());
    EXPECT_FALSE(rig.board()->isVisible());
    EXPECT_TRUE(waitForFocus(nameBox(1)));
    EXPECT_EQ(rig.setup.chosenPlayers(), 0);

    // "Ok" without a choice would start a game with no number of players.
    EXPECT_FALSE(ok()->isEnabled());
    click(ok());
    EXPECT_TRUE(rig.setup.isVisible());
    EXPECT_FALSE(rig.board()->isVisible());
    EXPECT_EQ(rig.state.PlayerCount, 0);

    click(option(2));
    EXPECT_TRUE(ok()->isEnabled());
    click(ok());
    EXPECT_EQ(rig.state.PlayerCount, 2);
    EXPECT_TRUE(rig.board()->isVisible());
}

class SetupPlayerCountTest : public SetupWindowTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(SetupPlayerCountTest, OkCopiesTheNamesOfThePlayersTakingPartAsTyped)
{
    const int players = GetParam();
    fillBoardNames();
    rig.game.StartGame();
    // Names go over untrimmed and unchecked, empty ones too.
    const std::array<QString, 4> typed{QStringLiteral("  Ann "), QString(),
                                       QStringLiteral("Cy & Di"), QStringLiteral("Ed")};
    typeNames(typed);
    click(option(players));
    click(ok());

    EXPECT_EQ(rig.state.PlayerCount, players);
    for (int k = 1; k <= 4; ++k) {
        const std::string expected =
            k <= players ? typed[k - 1].toStdString() : "old" + std::to_string(k);
        EXPECT_EQ(rig.boardControls.playerName(k), expected) << "name box " << k;
    }
    EXPECT_FALSE(rig.setup.isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
    EXPECT_TRUE(waitForFocus(rig.throwButton()));
}

INSTANTIATE_TEST_SUITE_P(Players, SetupPlayerCountTest, ::testing::Values(1, 2, 3, 4));

TEST_F(SetupWindowTest, NewGameShowsThePreviousSetupAndOkRepeatsIt)
{
    rig.game.StartGame();
    typeNames({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString()});
    click(option(3));
    click(ok());
    ASSERT_TRUE(waitForFocus(rig.throwButton()));
    fillBoardNames();

    rig.game.StartGame();
    EXPECT_TRUE(rig.setup.isVisible());
    EXPECT_TRUE(rig.board()->isVisible()); // the reset board stays behind the setup
    EXPECT_TRUE(waitForFocus(nameBox(1)));
    EXPECT_TRUE(option(3)->value());
    EXPECT_EQ(nameBox(2)->text(), QStringLiteral("B"));

    click(ok());
    EXPECT_EQ(rig.state.PlayerCount, 3);
    EXPECT_EQ(rig.boardControls.playerName(1), "A");
    EXPECT_EQ(rig.boardControls.playerName(3), "C");
    EXPECT_EQ(rig.boardControls.playerName(4), "old4");
    EXPECT_TRUE(waitForFocus(rig.throwButton()));
}

TEST_F(SetupWindowTest, FocusOrderIsOptionsThenNamesThenOk)
{
    // Tab itself enters the option group only at the chosen option, as option buttons do; the
    // arrow keys move within the group. The order of the chain is what the window sets.
    QStringList order;
    QWidget *w = option(1);
    do {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->window() == &rig.setup) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != option(1));
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(),
              "Option3D1 Option3D2 Option3D3 Option3D4 Text1 Text2 Text3 Text4 Command3D1");
}

TEST_F(SetupWindowTest, TitleBarCloseAtTheFirstStartEndsTheProgram)
{
    rig.game.StartGame();
    click(option(2));
    closeFromTitleBar(&rig.setup);
    EXPECT_TRUE(noWindowShown());
    EXPECT_EQ(rig.state.PlayerCount, 0);
}

TEST_F(SetupWindowTest, TitleBarCloseOnANewGamePlaysWhatTheWindowShows)
{
    rig.game.StartGame();
    click(option(1));
    click(ok());
    rig.game.StartGame();
    typeNames({QStringLiteral("New"), QStringLiteral("Two"), QString(), QString()});
    click(option(2));

    closeFromTitleBar(&rig.setup);
    EXPECT_FALSE(rig.setup.isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
    EXPECT_EQ(rig.state.PlayerCount, 2);
    EXPECT_EQ(rig.boardControls.playerName(2), "Two");
    EXPECT_TRUE(waitForFocus(rig.throwButton()));
}

} // namespace
} // namespace hexaroll::testing
