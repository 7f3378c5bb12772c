// A person and a computer player through the real windows: the computer is chosen in the setup,
// plays its turns from the event loop through the game's operations, and the game reaches the
// winner's message with the computer's result left out of the hi-score list.
#include "app_rig.h"
#include "computer_turns.h"
#include "hiscore_store.h"
#include "score_sheet.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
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
    auto *level = rig.control<QComboBox>(setup, QStringLiteral("Level2"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->itemText(0), QStringLiteral("Person"));
    level->setCurrentIndex(level->findText(QStringLiteral("Hard")));
    rig.control<QLineEdit>(setup, QStringLiteral("Text1"))->setText(QStringLiteral("Ann"));
    rig.control<QLineEdit>(setup, QStringLiteral("Text2"))->setText(QStringLiteral("Hal"));
    rig.click(setup, QStringLiteral("Option3D2"));
    rig.click(setup, QStringLiteral("Command3D1"));
    QWidget *board = &rig.app().board();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->isVisible(); }));
    EXPECT_EQ(rig.state().ComputerLevel[2], 3);

    // Ann throws once and enters the first free category; Hal's turns play themselves.
    const int messagesBefore = rig.closer.count();
    for (int turn = 0; turn < 20; ++turn) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return rig.state().CurrentPlayer == 1 && !rig.game().rolling(); }, 20000))
            << "the computer's turn " << turn << " did not end";
        rig.click(board, QStringLiteral("Command3D24"));
        rig.waitForRoll();
        for (const Category &c : categories()) {
            if (rig.state().UsedTable[1][c.row] == 0) {
                rig.click(board, QString::fromLatin1(c.button));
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
    QWidget *setup = &rig.app().setup();
    rig.control<QComboBox>(setup, QStringLiteral("Level2"))->setCurrentIndex(2);
    rig.control<QLineEdit>(setup, QStringLiteral("Text2"))->setText(QStringLiteral("Hal"));
    rig.click(setup, QStringLiteral("Option3D2"));
    rig.click(setup, QStringLiteral("Command3D1"));
    QWidget *board = &rig.app().board();
    ASSERT_TRUE(board->isVisible());
    rig.click(board, QStringLiteral("Command3D24"));
    rig.waitForRoll();
    rig.click(board, QStringLiteral("Command3D28")); // Ann's Chance
    ASSERT_EQ(rig.state().CurrentPlayer, 2);

    const auto personClicksChangeNothing = [&](const char *when) {
        const GameState before = rig.state();
        const QString remain =
            rig.control<QWidget>(board, QStringLiteral("Text5"))->property("text").toString();
        rig.click(board, QStringLiteral("Die2"));
        rig.click(board, QStringLiteral("Command3D11")); // Hal's Fourfold
        rig.click(board, QStringLiteral("Command3D28")); // Hal's Chance
        rig.click(board, QStringLiteral("Command3D24"));
        QTest::keyClick(board->focusWidget() ? board->focusWidget() : board, '3');
        QTest::qWait(20); // the throw timers would have rolled an accepted throw
        const GameState &now = rig.state();
        EXPECT_EQ(now.DieHeld, before.DieHeld) << when;
        EXPECT_EQ(now.DieValue, before.DieValue) << when;
        EXPECT_EQ(now.UsedTable, before.UsedTable) << when;
        EXPECT_EQ(now.ThrowsLeft, before.ThrowsLeft) << when;
        EXPECT_EQ(now.CurrentPlayer, 2) << when;
        EXPECT_EQ(rig.game().flags().RollPending, 0) << when;
        EXPECT_EQ(rig.control<QWidget>(board, QStringLiteral("Text5"))->property("text").toString(),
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
