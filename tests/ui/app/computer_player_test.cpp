// A person and a computer player through the real windows: the computer is chosen in the setup,
// plays its turns from the event loop through the game's operations, and the game reaches the
// winner's message with the computer's result left out of the hi-score list.
#include "app_rig.h"
#include "board_controls.h"
#include "computer_turns.h"
#include "help_controls.h"
#include "help_window.h"
#include "hiscore_controls.h"
#include "hiscore_store.h"
#include "hiscore_window.h"
#include "score_sheet.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace hexaroll;
using namespace hexaroll::testing;

TEST(ComputerPlayer, PlaysItsTurnsAgainstAPersonToTheWinnersMessage)
{
    AppRig rig;
    std::mt19937 dice(4);
    for (int i = 0; i < 4000; ++i) {
        rig.random.push(int(dice() % 6) + 1);
    }
    rig.app().computerTurns().setPace(std::chrono::milliseconds(1));
    rig.app().computerTurns().setDwell(std::chrono::milliseconds(0)); // a whole game, quickly
    rig.app().start();
    QWidget *setup = &rig.app().setup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup->isVisible(); }));
    auto *level = rig.control<QComboBox>(setup, setup::levelChoice(2));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->itemText(0), QStringLiteral("Person"));
    level->setCurrentIndex(level->findText(QStringLiteral("Hard")));
    rig.control<QLineEdit>(setup, setup::nameBox(1))->setText(QStringLiteral("Ann"));
    rig.control<QLineEdit>(setup, setup::nameBox(2))->setText(QStringLiteral("Hal"));
    rig.click(setup, setup::playerCountOption(2));
    rig.click(setup, setup::kOkButton);
    QWidget *board = &rig.app().board();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->isVisible(); }));
    EXPECT_EQ(rig.state().ComputerLevel[2], 3);

    // Ann throws once and enters the first free category; Hal's turns play themselves.
    const int messagesBefore = rig.closer.count();
    for (int turn = 0; turn < 20; ++turn) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return rig.state().CurrentPlayer == 1 && !rig.game().rolling(); }, 20000))
            << "the computer's turn " << turn << " did not end";
        rig.click(board, board::kThrowButton);
        rig.waitForRoll();
        for (const Category &c : categories()) {
            if (rig.state().UsedTable[1][c.row] == 0) {
                rig.click(board, board::categoryButton(c.row));
                break;
            }
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.closer.count() > messagesBefore; }, 20000));
    EXPECT_TRUE(rig.closer.last().text.endsWith(QStringLiteral(" Wins!")))
        << rig.closer.last().text.toStdString();
    int hal = 0;
    for (int row = 1; row <= 21; ++row) {
        hal += rig.state().UsedTable[2][row];
    }
    EXPECT_EQ(hal, kCategoriesPerPlayer) << "the computer filled its column";
    // The results are stored on a thread of their own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.game().storingResults(); }));
    for (const HiscoreEntry &entry : readHiscoreFile(rig.hiPath)) {
        EXPECT_NE(entry.name, "Hal") << "a computer's result stays out of the list";
    }
}

// In the computer's turn a person's clicks on the dice, the categories and the throw button and
// a digit key change nothing, before and after its throw; the computer's turn still completes.
TEST(ComputerPlayer, APersonsInputInTheComputersTurnChangesNothing)
{
    AppRig rig;
    for (int i = 0; i < 200; ++i) {
        rig.random.push(i * 5 % 6 + 1);
    }
    // The computer moves only when the test steps it.
    ComputerTurns &computer = rig.app().computerTurns();
    computer.setPace(std::chrono::hours(1));
    computer.setDwell(std::chrono::milliseconds(0));
    rig.app().start();
    rig.confirmSetup(2, {{QString(), 0}, {QStringLiteral("Hal"), 2}});
    QWidget *board = &rig.app().board();
    ASSERT_TRUE(board->isVisible());
    rig.click(board, board::kThrowButton);
    rig.waitForRoll();
    rig.click(board, board::categoryButton(20)); // Ann's Chance
    ASSERT_EQ(rig.state().CurrentPlayer, 2);

    const auto personClicksChangeNothing = [&](const char *when) {
        const GameState before = rig.state();
        const QString remain =
            rig.control<QWidget>(board, board::kRemainBox)->property("text").toString();
        rig.click(board, board::die(2));
        rig.click(board, board::categoryButton(12)); // Hal's Fourfold
        rig.click(board, board::categoryButton(20)); // Hal's Chance
        rig.click(board, board::kThrowButton);
        QTest::keyClick(board->focusWidget() ? board->focusWidget() : board, '3');
        QTest::qWait(20); // the throw timers would have rolled an accepted throw
        const GameState &now = rig.state();
        EXPECT_EQ(now.DieHeld, before.DieHeld) << when;
        EXPECT_EQ(now.DieValue, before.DieValue) << when;
        EXPECT_EQ(now.UsedTable, before.UsedTable) << when;
        EXPECT_EQ(now.ThrowsLeft, before.ThrowsLeft) << when;
        EXPECT_EQ(now.CurrentPlayer, 2) << when;
        EXPECT_EQ(rig.game().flags().RollPending, 0) << when;
        EXPECT_EQ(rig.control<QWidget>(board, board::kRemainBox)->property("text").toString(),
                  remain)
            << when;
    };
    personClicksChangeNothing("before the computer's throw");
    computer.step(); // its first step is a throw: nothing can be held before one
    ASSERT_EQ(rig.game().flags().RollPending, 1);
    rig.waitForRoll();
    personClicksChangeNothing("after the computer's throw");

    for (int steps = 0; steps < 100 && rig.state().CurrentPlayer == 2; ++steps) {
        computer.step();
        rig.waitForRoll();
    }
    EXPECT_EQ(rig.state().CurrentPlayer, 1) << "the computer's turn completed";
    EXPECT_EQ(entriesOf(rig.state(), 2), 1);
    EXPECT_EQ(entriesOf(rig.state(), 1), 1);
}

namespace {

// Ann against a computer named Hal of `level` (1 easy .. 3 hard), which moves only when the
// test steps it. Ann's first turn is played: a throw and her Chance.
void setUpAgainstHal(AppRig &rig, int level)
{
    // Ann's throw, then throws of a pair of sixes that every level keeps.
    for (int face : {1, 2, 3, 4, 5, 6}) {
        rig.random.push(face);
    }
    for (int i = 0; i < 60; ++i) {
        for (int face : {6, 6, 3, 1, 2, 4}) {
            rig.random.push(face);
        }
    }
    rig.app().computerTurns().setPace(std::chrono::hours(1));
    rig.app().computerTurns().setDwell(std::chrono::milliseconds(0));
    rig.app().start();
    rig.confirmSetup(2, {{QStringLiteral("Ann"), 0}, {QStringLiteral("Hal"), level}});
    QWidget *board = &rig.app().board();
    ASSERT_TRUE(board->isVisible());
    rig.click(board, board::kThrowButton);
    rig.waitForRoll();
    rig.click(board, board::categoryButton(20));
    ASSERT_EQ(rig.state().CurrentPlayer, 2);
}

// Steps the computer until its turn is over; false when it is still Hal's after `steps`.
bool stepHalsTurn(AppRig &rig, int steps = 100)
{
    for (int i = 0; i < steps && rig.state().CurrentPlayer == 2; ++i) {
        rig.app().computerTurns().step();
        rig.waitForRoll();
    }
    return rig.state().CurrentPlayer == 1;
}

} // namespace

// The help window opened in the computer's turn, after the computer held a die: back on the
// board the dice cannot be held or released before the next throw, and the computer goes on
// from there to its entry, at every level.
TEST(ComputerPlayer, HelpInTheComputersTurnDoesNotStopIt)
{
    for (int level = 1; level <= kComputerLevels; ++level) {
        SCOPED_TRACE(level);
        AppRig rig;
        setUpAgainstHal(rig, level);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ComputerTurns &computer = rig.app().computerTurns();
        QWidget *board = &rig.app().board();
        const auto &held = rig.state().DieHeld;
        const auto holds = [&held] { return std::count(held.begin(), held.end(), 1); };
        // Medium draws its moves: a turn of its may hold nothing, and then Ann plays again.
        bool helped = false;
        for (int turn = 1; turn < 10 && !helped; ++turn) {
            for (int i = 0; i < 20 && rig.state().CurrentPlayer == 2 && holds() == 0; ++i) {
                computer.step();
                rig.waitForRoll();
            }
            if (rig.state().CurrentPlayer == 2) {
                QTest::keyClick(board, Qt::Key_F1);
                QWidget *help = &rig.app().help();
                ASSERT_TRUE(help->isVisible());
                rig.click(help, help::kBackButton);
                ASSERT_TRUE(board->isVisible());
                EXPECT_TRUE(stepHalsTurn(rig)) << "the computer's turn did not end after the help";
                helped = true;
            }
            ASSERT_EQ(rig.state().CurrentPlayer, 1);
            EXPECT_EQ(entriesOf(rig.state(), 2), turn);
            rig.click(board, board::kThrowButton);
            rig.waitForRoll();
            rig.click(board, board::categoryButton(categories()[std::size_t(turn)].row));
            ASSERT_EQ(rig.state().CurrentPlayer, 2);
        }
        EXPECT_TRUE(helped) << "the computer never held a die";
    }
}

// A pause in the middle of Easy's holds (the hi-score list shown and closed) costs it no throw:
// it throws three times in the turn and its account stays at 3.
TEST(ComputerPlayer, APauseInTheComputersTurnChangesNothingOfIt)
{
    AppRig rig;
    setUpAgainstHal(rig, 1);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ComputerTurns &computer = rig.app().computerTurns();
    QWidget *board = &rig.app().board();
    QWidget *hiscores = &rig.app().hiscores();
    for (int i = 0; i < 100 && rig.state().CurrentPlayer == 2; ++i) {
        computer.step();
        rig.waitForRoll();
        // Every other step in the middle of its turn, the list comes up and goes.
        if (i % 2 == 1 && rig.state().MayChoose == 1) {
            rig.game().ShowHiscores();
            ASSERT_TRUE(hiscores->isVisible());
            computer.step();
            rig.click(hiscores, hiscore::kBackButton);
            ASSERT_TRUE(board->isVisible());
        }
    }
    ASSERT_EQ(rig.state().CurrentPlayer, 1);
    EXPECT_EQ(rig.state().ThrowsLeft[2], 3) << "Easy used its three throws";
}

// The time a person is given is time on the screen: back from the hi-score list, Ann may still
// take her entry back for a whole undo chance before the computer throws, and the dice the
// computer enters stay on the board a whole dwell before it enters them, however long the list
// was up.
TEST(ComputerPlayer, BackFromAPauseThePersonGetsTheWholeTimeAgain)
{
    constexpr std::chrono::milliseconds kTime{300};
    AppRig rig;
    setUpAgainstHal(rig, 3);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ComputerTurns &computer = rig.app().computerTurns();
    computer.setUndoChance(kTime);
    computer.setDwell(kTime);
    QWidget *board = &rig.app().board();
    QWidget *hiscores = &rig.app().hiscores();
    const auto pause = [&] {
        rig.game().ShowHiscores();
        ASSERT_TRUE(hiscores->isVisible());
        computer.step();
        QTest::qWait(int(kTime.count()) * 2);
        computer.step();
        rig.click(hiscores, hiscore::kBackButton);
        ASSERT_TRUE(board->isVisible());
    };

    computer.step(); // Ann's chance begins
    pause();
    computer.step();
    EXPECT_EQ(rig.state().MayChoose, 0) << "Hal threw at once after the pause";
    EXPECT_EQ(rig.state().UndoPlayer, 1) << "Ann's entry could no longer be taken back";

    int pausedAt = -1; // the throws Hal had left when the list came up last
    for (int i = 0; i < 400 && rig.state().CurrentPlayer == 2; ++i) {
        computer.step();
        rig.waitForRoll();
        if (rig.state().MayChoose == 1 && rig.state().ThrowsLeft[2] != pausedAt) {
            pausedAt = rig.state().ThrowsLeft[2];
            pause();
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            computer.step();
            EXPECT_EQ(entriesOf(rig.state(), 2), 0) << "Hal entered at once after the pause";
        }
        QTest::qWait(20);
    }
    EXPECT_EQ(rig.state().CurrentPlayer, 1) << "Hal's turn came to its end";
    EXPECT_EQ(entriesOf(rig.state(), 2), 1);
}

// The undo takes back Ann's own entry, and the computer's first throw waits long enough for it;
// the computer's entry cannot be taken back, and the board says so.
TEST(ComputerPlayer, OnlyAPersonsOwnEntryCanBeUndoneAndTheComputerWaitsForIt)
{
    AppRig rig;
    setUpAgainstHal(rig, 2);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ComputerTurns &computer = rig.app().computerTurns();
    computer.setUndoChance(ComputerTurns::kUndoChance);
    ASSERT_GE(ComputerTurns::kUndoChance, std::chrono::milliseconds(1500));
    QWidget *board = &rig.app().board();
    rig.game().UndoChoice(); // Ann's Chance, at once: her turn again
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.closer.count() > 0; }));
    ASSERT_EQ(rig.state().CurrentPlayer, 1);

    computer.setPace(std::chrono::milliseconds(1));
    rig.click(board, board::categoryButton(21)); // Grand instead
    QElapsedTimer sinceEntry;
    sinceEntry.start();
    ASSERT_EQ(rig.state().CurrentPlayer, 2);
    // Most of the chance gone, the computer has not thrown, and the undo still works.
    QTest::qWait(1200);
    EXPECT_EQ(rig.state().ThrowsLeft[2], 3);
    EXPECT_EQ(rig.state().MayChoose, 0);
    const int boxes = rig.closer.count();
    rig.click(board, board::kUndoButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.closer.count() > boxes; }));
    EXPECT_EQ(rig.closer.last().text, QStringLiteral("Make a new choice!"));
    ASSERT_EQ(rig.state().CurrentPlayer, 1);

    rig.click(board, board::categoryButton(11)); // Threefold instead
    sinceEntry.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.state().ThrowsLeft[2] < 3; }, 5000));
    EXPECT_GE(sinceEntry.elapsed(), 1500) << "the computer's first throw came too soon";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rig.state().CurrentPlayer == 1 && !rig.game().rolling(); }, 20000));
    computer.setPace(std::chrono::hours(1));

    // Hal's entry stands: the undo says why, on the board and to a screen reader.
    const GameState before = rig.state();
    const int boxesBefore = rig.closer.count();
    rig.click(board, board::kUndoButton);
    EXPECT_EQ(rig.state().CurrentPlayer, 1);
    EXPECT_EQ(rig.state().UsedTable, before.UsedTable);
    EXPECT_EQ(rig.state().ThrowsLeft, before.ThrowsLeft);
    EXPECT_EQ(rig.state().MayChoose, 0);
    QTest::qWait(20);
    EXPECT_EQ(rig.closer.count(), boxesBefore) << "no \"Make a new choice!\"";
    EXPECT_EQ(rig.control<QWidget>(board, board::kStatusLine)->property("text").toString(),
              QStringLiteral("Hal's entry cannot be taken back"));
}
