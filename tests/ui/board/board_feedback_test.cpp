// What the board tells a player on screen besides the cells: why a command did nothing, who
// won, whose turn it is.
#include "board_rig.h"
#include "game_flow.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

const QString kThrow = QStringLiteral("Command3D24");

TEST(BoardStatusLine, ARefusalShowsItsReasonForAWhileThenTheHintBefore)
{
    BoardRig rig(1);
    rig.movePointer(QStringLiteral("Command3D6"));
    const QString hint = rig.statusLine();
    ASSERT_EQ(hint, "Save as many six:s as possible");

    const struct
    {
        const char *what;
        std::function<void(BoardRig &)> command;
        const char *reason;
    } cases[] = {
        {"a category before a throw", [](BoardRig &r) { r.choose("Command3D28"); },
         "Throw the dice first"},
        {"an undo with nothing to undo", [](BoardRig &r) { r.click("Command3D19"); },
         "Nothing to undo"},
        {"a used category",
         [](BoardRig &r) {
             r.throwDice({1, 2, 3, 4, 5, 6});
             r.choose("Command3D28"); // Chance, 21
             r.throwDice({1, 2, 3, 4, 5, 6});
             r.choose("Command3D28");
         },
         "Chance is used"},
        {"a throw with none left",
         [](BoardRig &r) {
             r.throwDice({1, 1, 1, 1, 1, 1});
             r.throwDice({1, 1, 1, 1, 1, 1});
             r.throwDice({1, 1, 1, 1, 1, 1});
             r.throwDice({1, 1, 1, 1, 1, 1});
             r.click(QStringLiteral("Command3D24"));
         },
         "No throws left"},
    };
    for (const auto &c : cases) {
        c.command(rig);
        EXPECT_EQ(rig.statusLine(), c.reason) << c.what;
        EXPECT_TRUE(rig.find<QTimer>(QStringLiteral("StatusTimer"))->isActive()) << c.what;
        rig.tick(QStringLiteral("StatusTimer"));
        EXPECT_EQ(rig.statusLine(), hint) << c.what << ": the hint is back";
    }
}

TEST(BoardStatusLine, AHintReplacesARefusalAndStays)
{
    BoardRig rig(1);
    rig.movePointer(QStringLiteral("Command3D6"));
    rig.choose(QStringLiteral("E"));
    rig.choose(QStringLiteral("E")); // a second refusal while the first is shown
    ASSERT_EQ(rig.statusLine(), "Throw the dice first");
    rig.tick(QStringLiteral("StatusTimer"));
    EXPECT_EQ(rig.statusLine(), "Save as many six:s as possible") << "the text before both";

    rig.choose(QStringLiteral("E"));
    rig.movePointer(kThrow);
    EXPECT_EQ(rig.statusLine(), "Throw dices");
    rig.tick(QStringLiteral("StatusTimer"));
    EXPECT_EQ(rig.statusLine(), "Throw dices");
}

TEST(BoardStatusLine, AComputersTurnIsToldToAPersonWhoClicks)
{
    BoardRig rig(2);
    rig.state.ComputerLevel[2] = 3;
    rig.state.PlayerName[2] = "Hal";
    rig.throwDice({1, 1, 1, 1, 1, 1});
    rig.choose(QStringLiteral("E"));
    ASSERT_TRUE(rig.game.computerToMove());
    rig.click(kThrow);
    EXPECT_EQ(rig.statusLine(), "Hal is playing");
}

TEST(BoardStatusLine, SaysWhoWonAfterTheLastEntry)
{
    BoardRig rig(2);
    for (const Category &category : categories()) {
        rig.throwDice({6, 6, 6, 6, 6, 6}); // Ann
        rig.choose(QLatin1String(category.button));
        rig.throwDice({1, 1, 1, 1, 1, 1}); // Bo
        rig.choose(QLatin1String(category.button));
    }
    ASSERT_FALSE(rig.game.inProgress());
    EXPECT_EQ(rig.statusLine(), QStringLiteral("Ann wins with %1 points. Ctrl+N starts a new game.")
                                    .arg(totalOf(rig.state, 1)));
    rig.tick(QStringLiteral("StatusTimer"));
    EXPECT_TRUE(rig.statusLine().startsWith("Ann wins")) << "no timer takes it away";
}

} // namespace
