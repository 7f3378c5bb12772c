// A person and a computer player through the real windows: the computer is chosen in the setup,
// plays its turns from the event loop through the game's operations, and the game reaches the
// winner's message with the computer's result left out of the hi-score list.
#include "app_rig.h"
#include "computer_turns.h"
#include "hiscore_store.h"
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
