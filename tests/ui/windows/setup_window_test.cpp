#include "setup_controls.h"
#include "ss_option.h"
#include "windows_test_rig.h"

#include <QApplication>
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
        return rig.control<QLineEdit>(&rig.setup, setup::nameBox(k));
    }
    SSOption *option(int n) const
    {
        return rig.control<SSOption>(&rig.setup, setup::playerCountOption(n));
    }
    QWidget *ok() const { return rig.control(&rig.setup, setup::kOkButton); }

    // The names of the game before the setup writes them.
    void fillBoardNames()
    {
        for (int k = 1; k <= 4; ++k) {
            rig.state.PlayerName[k] = "old" + std::to_string(k);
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
        EXPECT_EQ(rig.state.PlayerName[k], expected) << "name box " << k;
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
    EXPECT_EQ(rig.state.PlayerName[1], "A");
    EXPECT_EQ(rig.state.PlayerName[3], "C");
    EXPECT_EQ(rig.state.PlayerName[4], "old4");
    EXPECT_TRUE(waitForFocus(rig.throwButton()));
}

TEST_F(SetupWindowTest, FocusOrderIsOptionsThenEachNameWithItsLevelThenOkThenContinue)
{
    // Tab itself enters the option group only at the chosen option, as option buttons do; the
    // arrow keys move within the group. The order of the chain is what the window sets; Tab
    // passes over a control that is not shown.
    auto focusOrder = [this] {
        QStringList order;
        QWidget *w = option(1);
        do {
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->window() == &rig.setup &&
                !w->isHidden()) {
                order << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != option(1));
        return order.join(QLatin1Char(' ')).toStdString();
    };
    // The options, each player's name followed by that player's level, then "Ok" and
    // "Continue" while it is shown: no level is left for after "Ok".
    const auto expected = [](bool withContinue) {
        QStringList order;
        for (int k = 1; k <= 4; ++k) {
            order << setup::playerCountOption(k);
        }
        for (int p = 1; p <= 4; ++p) {
            order << setup::nameBox(p) << setup::levelChoice(p);
        }
        order << setup::kOkButton;
        if (withContinue) {
            order << setup::kContinueButton;
        }
        return order.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(focusOrder(), expected(false));
    rig.setup.offerSavedGame(QStringLiteral("Continue: Ann \u2014 round 2, Ann to throw"), 1,
                             {QStringLiteral("Ann")});
    EXPECT_EQ(focusOrder(), expected(true));
    rig.setup.withdrawSavedGame();
    EXPECT_EQ(focusOrder(), expected(false));
}

// The keys themselves: Tab from the first name walks each row's level before the next name, and
// reaches "Ok" only after the last level.
TEST_F(SetupWindowTest, TabFromTheFirstNameVisitsEachLevelBeforeOk)
{
    rig.game.StartGame();
    click(option(4));
    nameBox(1)->setFocus();
    ASSERT_TRUE(waitForFocus(nameBox(1)));
    QStringList expected;
    for (int p = 1; p <= 4; ++p) {
        if (p > 1) {
            expected << setup::nameBox(p);
        }
        expected << setup::levelChoice(p);
    }
    expected << setup::kOkButton;
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                : QStringLiteral("(none)"));
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(),
              expected.join(QLatin1Char(' ')).toStdString());
}

// A saved game on offer: "Continue" under "Ok", across the frame, its caption whole on the
// screen; the window grown by that row and back to its size once the offer is gone.
TEST_F(SetupWindowTest, ContinueStandsUnderOkAndTheWindowGrowsForIt)
{
    const QSize plain = rig.setup.size();
    rig.game.StartGame();
    const QString caption = QStringLiteral("Continue: Annemarie, Bo \u2014 round 17, Bo to throw");
    rig.setup.offerSavedGame(caption, 2, {QStringLiteral("Annemarie"), QStringLiteral("Bo")});
    auto *resume = rig.control<QAbstractButton>(&rig.setup, setup::kContinueButton);
    EXPECT_TRUE(resume->isVisible());
    EXPECT_EQ(resume->text(), caption);
    EXPECT_TRUE(waitForFocus(resume)) << "the saved game is offered first";
    EXPECT_EQ(rig.setup.chosenPlayers(), 2);
    EXPECT_EQ(nameBox(1)->text(), QStringLiteral("Annemarie"));

    const QRect okPlace = ok()->geometry();
    const QRect place = resume->geometry();
    EXPECT_GE(place.top(), okPlace.bottom()) << "below Ok";
    EXPECT_LE(place.left(), okPlace.left());
    EXPECT_GE(place.right(), okPlace.right());
    EXPECT_LE(place.bottom(), resume->parentWidget()->height());
    EXPECT_GT(rig.setup.height(), plain.height());
    // The caption fits: at most two lines of the button's font within its face.
    const QFontMetrics metrics(resume->font());
    const QRect needed = metrics.boundingRect(place.adjusted(4, 4, -4, -4),
                                              Qt::AlignCenter | Qt::TextWordWrap, caption);
    EXPECT_LE(needed.height(), place.height() - 8);
    EXPECT_LE(needed.width(), place.width() - 8);

    rig.setup.withdrawSavedGame();
    EXPECT_FALSE(resume->isVisible());
    EXPECT_EQ(rig.setup.size(), plain);
}

// The title, the credit line, "Ok" and "Continue" stand in the middle of the widened window;
// "Continue" with four long names shows all of its caption, the window growing for it.
TEST_F(SetupWindowTest, TheMiddleControlsAreCentredAndContinueFitsFourLongNames)
{
    QWidget *frame = rig.control(&rig.setup, setup::kFrame);
    const int middle = frame->width() / 2;
    for (const char *name :
         {setup::kTitle, setup::kCredit, setup::kOkButton, setup::kContinueButton}) {
        EXPECT_NEAR(rig.control(&rig.setup, name)->geometry().center().x(), middle, 1) << name;
    }
    rig.game.StartGame();
    const QString caption = QStringLiteral(
        "Continue: Annemarie Lindqvist, Bartholomew Svensson, Cecilia Gustafsson, Dominique "
        "Karlsson \u2014 round 17, Bartholomew Svensson to throw");
    rig.setup.offerSavedGame(caption, 4, {});
    auto *resume = rig.control<QAbstractButton>(&rig.setup, setup::kContinueButton);
    const QRect place = resume->geometry();
    const QFontMetrics metrics(resume->font());
    const QRect needed = metrics.boundingRect(place.adjusted(4, 4, -4, -4),
                                              Qt::AlignCenter | Qt::TextWordWrap, caption);
    EXPECT_LE(needed.height(), place.height() - 6);
    EXPECT_LE(needed.width(), place.width() - 6);
    EXPECT_LE(place.bottom(), frame->height());
    EXPECT_LE(frame->geometry().bottom(), rig.setup.height());
    EXPECT_NEAR(place.center().x(), middle, 1);

    // A long name shows its beginning, the whole of it in the tooltip.
    const QString name = QStringLiteral("Bartholomew Svensson of Upper Snodsbury");
    rig.setup.offerSavedGame(caption, 4, {QStringLiteral("Ann"), name});
    EXPECT_EQ(nameBox(2)->cursorPosition(), 0);
    EXPECT_EQ(nameBox(2)->toolTip(), name);
}

// Return on "Continue" continues; "Ok" drops the offer and starts a new game.
TEST_F(SetupWindowTest, ContinueOrOkEndsTheOffer)
{
    int continued = 0;
    QObject::connect(&rig.setup, &SetupWindow::continueRequested, [&continued] { ++continued; });
    rig.game.StartGame();
    rig.setup.offerSavedGame(QStringLiteral("Continue"), 2, {});
    auto *resume = rig.control<QAbstractButton>(&rig.setup, setup::kContinueButton);
    ASSERT_TRUE(waitForFocus(resume));
    QTest::keyClick(resume, Qt::Key_Return);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(rig.setup.isVisible());
    EXPECT_FALSE(rig.setup.offersSavedGame());

    rig.game.StartGame();
    EXPECT_FALSE(rig.control<QWidget>(&rig.setup, setup::kContinueButton)->isVisible())
        << "no offer on a later new game";
    rig.setup.offerSavedGame(QStringLiteral("Continue"), 2, {});
    click(ok());
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(rig.setup.offersSavedGame());
    EXPECT_EQ(rig.state.PlayerCount, 2);
}

TEST_F(SetupWindowTest, TitleBarCloseAtTheFirstStartEndsTheProgram)
{
    rig.game.StartGame();
    click(option(2));
    closeFromTitleBar(&rig.setup);
    EXPECT_TRUE(noWindowShown());
    EXPECT_EQ(rig.state.PlayerCount, 0);
}

// Ctrl+Q, the board's quit key, ends the program from the setup window too, typed in a name
// box: at the first start, when the setup is the only window, and on a new game over the board.
TEST_F(SetupWindowTest, CtrlQEndsTheProgramFromTheSetup)
{
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "at the first start" : "on a new game");
        WindowsRig fresh;
        fresh.game.StartGame();
        auto *box = fresh.control<QLineEdit>(&fresh.setup, setup::nameBox(1));
        if (!firstStart) {
            click(fresh.control(&fresh.setup, setup::playerCountOption(1)));
            click(fresh.control(&fresh.setup, setup::kOkButton));
            fresh.game.StartGame();
            ASSERT_TRUE(fresh.board()->isVisible());
        }
        ASSERT_TRUE(fresh.setup.isVisible());
        fresh.setup.activateWindow();
        ASSERT_TRUE(waitForFocus(box));

        QTest::keyClick(box, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(noWindowShown());
        EXPECT_EQ(box->text(), QString()) << "the key is not typed into the name";
    }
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
    EXPECT_EQ(rig.state.PlayerName[2], "Two");
    EXPECT_TRUE(waitForFocus(rig.throwButton()));
}

// A new game can be begun while the board is hidden behind the help, about or hi-score
// window; closing the setup then must not take it for the first start.
struct HiddenBoardCase
{
    const char *name;
    void (*hideBoard)(WindowsRig &rig);
};

void PrintTo(const HiddenBoardCase &c, std::ostream *os)
{
    *os << c.name;
}

const HiddenBoardCase kHiddenBoardCases[] = {
    {"help", [](WindowsRig &rig) { rig.openHelp(); }},
    {"about",
     [](WindowsRig &rig) {
         rig.about.open();
         hideWindow(rig.board());
     }},
    {"hiscore", [](WindowsRig &rig) { rig.game.ShowHiscores(); }},
};

class SetupCloseBehindWindowTest : public SetupWindowTest,
                                   public ::testing::WithParamInterface<HiddenBoardCase>
{
};

TEST_P(SetupCloseBehindWindowTest, TitleBarCloseOnANewGameActsAsOk)
{
    rig.game.StartGame();
    typeNames({QStringLiteral("Ann"), QStringLiteral("Bo"), QString(), QString()});
    click(option(2));
    click(ok());
    rig.game.StartGame(); // the new-game button: the setup comes up over the board
    GetParam().hideBoard(rig);
    ASSERT_FALSE(rig.board()->isVisible());

    closeFromTitleBar(&rig.setup);
    EXPECT_FALSE(noWindowShown());
    EXPECT_FALSE(rig.setup.isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
    EXPECT_EQ(rig.state.PlayerCount, 2);
    EXPECT_EQ(rig.state.PlayerName[2], "Bo");
}

INSTANTIATE_TEST_SUITE_P(HiddenBoard, SetupCloseBehindWindowTest,
                         ::testing::ValuesIn(kHiddenBoardCases),
                         [](const ::testing::TestParamInfo<HiddenBoardCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(SetupWindowTest, ReturnPressesOkOnceAChoiceIsMade)
{
    rig.game.StartGame();
    ASSERT_TRUE(waitForFocus(nameBox(1)));
    QTest::keyClicks(nameBox(1), QStringLiteral("Ann"));

    // Without a choice "Ok" is disabled, and so is its key.
    QTest::keyClick(nameBox(1), Qt::Key_Return);
    EXPECT_TRUE(rig.setup.isVisible());
    EXPECT_EQ(rig.state.PlayerCount, 0);

    click(option(1));
    nameBox(1)->setFocus();
    QTest::keyClick(nameBox(1), Qt::Key_Return);
    EXPECT_FALSE(rig.setup.isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
    EXPECT_EQ(rig.state.PlayerCount, 1);
    EXPECT_EQ(rig.state.PlayerName[1], "Ann");
    EXPECT_TRUE(waitForFocus(rig.throwButton()));

    // The number pad's Enter and Return on an option button do the same.
    for (const auto &[from, key] : {std::pair{2, Qt::Key_Enter}, std::pair{3, Qt::Key_Return}}) {
        rig.game.StartGame();
        QWidget *target = from == 2 ? static_cast<QWidget *>(nameBox(2)) : option(1);
        target->setFocus();
        QTest::keyClick(target, key);
        EXPECT_FALSE(rig.setup.isVisible()) << (key == Qt::Key_Enter ? "Enter" : "Return");
        EXPECT_EQ(rig.state.PlayerCount, 1);
    }
}

TEST_F(SetupWindowTest, ArrowKeysOnTheOptionsChooseTheOptionTheyMoveTo)
{
    rig.game.StartGame();
    option(1)->setFocus();
    ASSERT_TRUE(waitForFocus(option(1)));
    ASSERT_EQ(rig.setup.chosenPlayers(), 0);

    const struct
    {
        Qt::Key key;
        int chosen;
    } steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Down, 4}, {Qt::Key_Down, 4},
                 {Qt::Key_Up, 3},   {Qt::Key_Up, 2},   {Qt::Key_Up, 1},   {Qt::Key_Up, 1}};
    int stepNo = 0;
    for (const auto &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        ++stepNo;
        EXPECT_EQ(rig.setup.chosenPlayers(), step.chosen)
            << "step " << stepNo << (step.key == Qt::Key_Down ? ", DOWN" : ", UP");
        EXPECT_TRUE(option(step.chosen)->hasFocus());
    }
    EXPECT_TRUE(ok()->isEnabled());
}

} // namespace
} // namespace hexaroll::testing
