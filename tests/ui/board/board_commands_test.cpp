// The board's buttons, dice and keys, played with mouse and keyboard events.
#include "board_controls.h"
#include "board_rig.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

using Shown = BoardRig::Shown;

const QString kThrow = board::kThrowButton;
const QString kUndo = board::kUndoButton;

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a != nullptr ? a->text(QAccessible::Name) : QString();
}

TEST(BoardThrow, RefusedWhileItsRollIsPendingAndWithNoThrowsLeft)
{
    BoardRig rig;
    rig.scriptRoll({1, 2, 3, 4, 5, 6});
    rig.click(kThrow);
    rig.click(kThrow); // before the timers have rolled the first
    EXPECT_EQ(rig.text(board::kRemainBox), " 2");
    EXPECT_EQ(rig.state.ThrowsLeft[1], 2);

    rig.tick(board::kSoundTimer);
    rig.tick(board::kRollTimer);
    rig.finishRoll();
    EXPECT_EQ(rig.shown(1), (Shown{1, DieStyle::Free}));
    EXPECT_EQ(rig.shown(6), (Shown{6, DieStyle::Free}));

    rig.throwDice({2, 2, 2, 2, 2, 2});
    rig.throwDice({3, 3, 3, 3, 3, 3});
    EXPECT_EQ(rig.text(board::kRemainBox), " 0");
    EXPECT_EQ(rig.sound.count(Sound::Throw), 3);

    rig.throwDice({4, 4, 4, 4, 4, 4});
    EXPECT_EQ(rig.text(board::kRemainBox), " 0");
    EXPECT_EQ(rig.state.ThrowsLeft[1], 0);
    EXPECT_EQ(rig.sound.count(Sound::Throw), 3);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rig.shown(k), (Shown{3, DieStyle::Free})) << "die " << k;
    }
}

TEST(BoardThrow, InputDuringARollActsOnceTheLastFrameIsOnTheScreen)
{
    BoardRig rig;
    rig.scriptRoll({5, 5, 5, 5, 1, 2});
    rig.click(kThrow);
    rig.tick(board::kSoundTimer);
    rig.tick(board::kRollTimer);
    ASSERT_TRUE(rig.game.rolling());
    const Shown firstFrame = rig.shown(1);

    // A click on a die and a key while the frames go by: neither acts on a face the player has
    // not seen, and neither is lost.
    rig.click(board::die(1));
    rig.type(Qt::Key_2);
    EXPECT_EQ(rig.shown(1), firstFrame);
    for (int refresh = 1; refresh < kRollFrames - 1; ++refresh) {
        ASSERT_TRUE(rig.clock.tick());
        ASSERT_EQ(rig.state.DieHeld[1], 0) << "refresh " << refresh;
        ASSERT_EQ(rig.state.DieHeld[2], 0) << "refresh " << refresh;
    }
    rig.clock.tick(); // the last frame
    QCoreApplication::processEvents();
    EXPECT_FALSE(rig.game.rolling());
    EXPECT_EQ(rig.shown(1), (Shown{5, DieStyle::Held}));
    EXPECT_EQ(rig.shown(2), (Shown{5, DieStyle::Held}));
    EXPECT_EQ(rig.focusName(), kThrow);

    // A category clicked during the next roll enters the dice that roll ends on.
    rig.scriptRoll({0, 0, 5, 5, 1, 2});
    rig.click(kThrow);
    rig.tick(board::kSoundTimer);
    rig.tick(board::kRollTimer);
    rig.click(board::categoryButton(5)); // Five
    EXPECT_EQ(rig.text(board::cell(1, 4)), " ");
    rig.finishRoll();
    EXPECT_EQ(rig.text(board::cell(1, 4)), " 20");
    EXPECT_EQ(rig.state.CurrentPlayer, 2);
}

TEST(BoardDice, HoldableOnlyAfterAThrowAndHeldUntilTheTurnEnds)
{
    BoardRig rig;
    rig.click(board::die(1));
    EXPECT_EQ(rig.shown(1), (Shown{1, DieStyle::Neutral}));
    EXPECT_EQ(rig.state.DieHeld[1], 0);

    rig.throwDice({1, 2, 3, 4, 5, 6});
    rig.click(board::die(2));
    rig.click(board::die(5));
    EXPECT_EQ(rig.shown(2), (Shown{2, DieStyle::Held}));
    EXPECT_EQ(rig.shown(5), (Shown{5, DieStyle::Held}));
    EXPECT_EQ(accessibleName(rig.die(5)), "Die 5: five, held");

    rig.throwDice({6, 0, 6, 6, 0, 6});
    rig.throwDice({4, 0, 4, 4, 0, 4});
    EXPECT_EQ(rig.shown(1), (Shown{4, DieStyle::Free}));
    EXPECT_EQ(rig.shown(2), (Shown{2, DieStyle::Held}));
    EXPECT_EQ(rig.shown(5), (Shown{5, DieStyle::Held}));
    EXPECT_EQ(accessibleName(rig.die(1)), "Die 1: four, free");

    rig.click(board::die(2));
    EXPECT_EQ(rig.shown(2), (Shown{2, DieStyle::Free}));

    rig.choose(board::categoryButton(20)); // Chance ends the turn
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rig.shown(k), (Shown{k, DieStyle::Neutral})) << "die " << k;
        EXPECT_EQ(rig.state.DieHeld[k], 0) << "die " << k;
    }
    rig.click(board::die(5));
    EXPECT_EQ(rig.shown(5), (Shown{5, DieStyle::Neutral}));
}

TEST(BoardKeys, DigitKeysToggleTheirDieAndLeaveTheFocusOnTheThrowButton)
{
    const struct
    {
        Qt::Key key;
        int toggled; // 0: no die
    } cases[] = {{Qt::Key_3, 3}, {Qt::Key_6, 6}, {Qt::Key_7, 0}, {Qt::Key_A, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QTest::keyToAscii(c.key));
        BoardRig rig;
        rig.throwDice({1, 2, 3, 4, 5, 6});
        rig.type(c.key);
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(rig.shown(k), (Shown{k, k == c.toggled ? DieStyle::Held : DieStyle::Free}))
                << "die " << k;
        }
        EXPECT_EQ(rig.focusName(), kThrow);
        // A key that selects no die leaves the selection armed for the next die focus.
        EXPECT_EQ(rig.game.flags().KeySelect, c.toggled == 0 ? 1 : 0);
    }
}

TEST(BoardKeys, ADieClickedRightAfterAKeyTogglesOnce)
{
    BoardRig rig;
    rig.throwDice({1, 2, 3, 4, 5, 6});
    rig.type(Qt::Key_A);
    rig.click(board::die(4));
    EXPECT_EQ(rig.shown(4), (Shown{4, DieStyle::Held}));
    EXPECT_EQ(rig.focusName(), kThrow);

    rig.type(Qt::Key_4); // releases die 4 again
    rig.click(board::die(4));
    EXPECT_EQ(rig.shown(4), (Shown{4, DieStyle::Held}));
    rig.click(board::die(4));
    EXPECT_EQ(rig.shown(4), (Shown{4, DieStyle::Free}));
    EXPECT_EQ(rig.focusName(), kThrow);
}

// However the focus came where it is, a click on a die hands it to the throw button, so SPACE
// throws next.
TEST(BoardDice, AClickOnADieHandsTheFocusToTheThrowButton)
{
    const struct
    {
        const char *from;
        void (*focus)(BoardRig &rig);
    } cases[] = {
        {"the top category, marked by TAB", [](BoardRig &rig) { rig.type(Qt::Key_Tab); }},
        {"a category further down, reached by TAB and DOWN",
         [](BoardRig &rig) {
             rig.type(Qt::Key_Tab);
             rig.type(Qt::Key_Down);
         }},
        {"a name box, clicked", [](BoardRig &rig) { rig.click(board::nameBox(1)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        BoardRig rig;
        rig.throwDice({1, 2, 3, 4, 5, 6});
        c.focus(rig);
        ASSERT_NE(rig.focusName(), kThrow);

        rig.click(board::die(3));
        EXPECT_EQ(rig.shown(3), (Shown{3, DieStyle::Held}));
        EXPECT_EQ(rig.focusName(), kThrow);

        rig.type(Qt::Key_Space);
        EXPECT_EQ(rig.text(board::kRemainBox), " 1") << "SPACE throws";
        EXPECT_EQ(rig.state.CurrentPlayer, 1) << "no category was chosen";
        EXPECT_EQ(rig.text(board::cell(1, 0)), " ");
        EXPECT_EQ(rig.text(board::nameBox(1)), "Ann") << "no blank typed into the name";
    }
}

// A click that the game refuses leaves the focus where it was, on the throw button: the next
// SPACE throws instead of pressing the refused button again.
TEST(BoardFocus, ARefusedClickLeavesTheFocusOnTheThrowButton)
{
    const struct
    {
        const char *what;
        bool thrown;   // the dice were thrown in this turn before the click
        int usedRow;   // a category of player 1 entered before the turn, 0 for none
        QString clicked;
    } cases[] = {
        {"a category before the first throw", false, 0, board::categoryButton(1)},
        {"a category further down before the first throw", false, 0, board::categoryButton(21)},
        {"a used category after a throw", true, 2, board::categoryButton(2)},
        {"undo with nothing to undo", true, 0, kUndo},
        {"undo before the first throw", false, 0, kUndo},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BoardRig rig(1);
        if (c.usedRow != 0) {
            rig.throwDice({2, 2, 1, 1, 1, 1});
            rig.choose(board::categoryButton(c.usedRow));
            // The undo chance of that entry ends with the next throw.
        }
        if (c.thrown) {
            rig.throwDice({1, 2, 3, 4, 5, 6});
        }
        ASSERT_EQ(rig.focusName(), kThrow);
        const int throwsBefore = rig.state.ThrowsLeft[1];

        rig.click(c.clicked);
        EXPECT_EQ(rig.focusName(), kThrow);

        rig.scriptRoll({6, 6, 6, 6, 6, 6});
        rig.type(Qt::Key_Space);
        EXPECT_EQ(rig.state.ThrowsLeft[1], throwsBefore - 1) << "SPACE throws";
        EXPECT_EQ(rig.state.CurrentPlayer, 1);
    }
}

TEST(BoardKeys, TheKeyboardAloneThrowsAndChoosesACategory)
{
    BoardRig rig;
    ASSERT_EQ(rig.focusName(), kThrow);
    rig.scriptRoll({3, 3, 1, 3, 5, 6});
    rig.type(Qt::Key_Space);
    rig.tick(board::kSoundTimer);
    rig.tick(board::kRollTimer);
    rig.finishRoll();
    EXPECT_EQ(rig.text(board::kRemainBox), " 2");

    rig.type(Qt::Key_Tab);
    EXPECT_EQ(rig.focusName(), board::categoryButton(1));
    rig.type(Qt::Key_Down);
    rig.type(Qt::Key_Down);
    EXPECT_EQ(rig.focusName(), board::categoryButton(3));
    rig.type(Qt::Key_Space);

    EXPECT_EQ(rig.text(board::cell(1, 2)), " 9");
    EXPECT_EQ(rig.state.CurrentPlayer, 2);
    EXPECT_EQ(rig.focusName(), kThrow);
}

TEST(BoardKeys, DownWalksTheCategoryButtonsInBoardOrder)
{
    BoardRig rig;
    rig.type(Qt::Key_Tab);
    for (const Category &category : categories()) {
        EXPECT_EQ(rig.focusName(), board::categoryButton(category.row));
        rig.type(Qt::Key_Down);
    }
    EXPECT_EQ(rig.focusName(), board::categoryButton(1)); // round again from the top
}

TEST(BoardKeys, ArrowKeysWalkTheCategoryButtonsOnly)
{
    BoardRig rig;
    const struct
    {
        const char *from;
        Qt::Key key;
        const char *to;
    } cases[] = {
        // Within the column, round at its ends.
        {board::categoryButton(1), Qt::Key_Up, board::categoryButton(21)},
        {board::categoryButton(1), Qt::Key_Right, board::categoryButton(2)},
        {board::categoryButton(2), Qt::Key_Left, board::categoryButton(1)},
        {board::categoryButton(21), Qt::Key_Down, board::categoryButton(1)},
        {board::categoryButton(21), Qt::Key_Right, board::categoryButton(1)},
        {board::categoryButton(18), Qt::Key_Up, board::categoryButton(17)},
        // The other buttons keep the focus: DOWN on the throw button must not mark the new-game
        // button, where SPACE would drop the game in play.
        {board::kThrowButton, Qt::Key_Down, board::kThrowButton},
        {board::kThrowButton, Qt::Key_Up, board::kThrowButton},
        {board::kThrowButton, Qt::Key_Left, board::kThrowButton},
        {board::kThrowButton, Qt::Key_Right, board::kThrowButton},
        {board::kNewGameButton, Qt::Key_Down, board::kNewGameButton},
        {board::kNewGameButton, Qt::Key_Left, board::kNewGameButton},
        {board::kHelpButton, Qt::Key_Up, board::kHelpButton},
        {board::kUndoButton, Qt::Key_Right, board::kUndoButton},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " key " << QTest::keyToAscii(c.key));
        rig.find(QLatin1String(c.from))->setFocus();
        ASSERT_EQ(rig.focusName(), c.from);
        rig.type(c.key);
        EXPECT_EQ(rig.focusName(), c.to);
    }
    EXPECT_EQ(rig.state.CurrentPlayer, 1);
}

TEST(BoardCategories, AChoiceFillsTheCellAndPassesTheTurn)
{
    BoardRig rig;
    rig.choose(board::categoryButton(2)); // before the first throw: nothing
    EXPECT_EQ(rig.text(board::cell(1, 1)), " ");
    EXPECT_EQ(rig.state.CurrentPlayer, 1);

    rig.throwDice({2, 2, 3, 4, 5, 2});
    rig.click(board::die(1));
    rig.choose(board::categoryButton(2));
    EXPECT_EQ(rig.text(board::cell(1, 1)), " 6");
    EXPECT_EQ(rig.text(board::cell(1, 6)), " 6");  // Sum
    EXPECT_EQ(rig.text(board::cell(1, 22)), " 6"); // Total
    EXPECT_EQ(rig.text(board::cell(2, 22)), " 0");
    EXPECT_EQ(rig.state.CurrentPlayer, 2);
    EXPECT_EQ(rig.text(board::kRemainBox), " 3");
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rig.shown(k), (Shown{k, DieStyle::Neutral})) << "die " << k;
    }
    EXPECT_EQ(rig.focusName(), kThrow);

    rig.throwDice({4, 4, 4, 4, 1, 2});
    rig.choose(board::categoryButton(12));
    EXPECT_EQ(rig.text(board::cell(2, 12)), " 16");
    EXPECT_EQ(accessibleName(rig.find(board::cell(2, 12))), "Bo, Fourfold: 16");
    EXPECT_EQ(rig.text(board::kRemainBox), " 5"); // player 1's two unused throws carried over
}

TEST(BoardCategories, AUsedCategoryIsRefusedAndTheTurnGoesOn)
{
    BoardRig rig(1);
    rig.throwDice({2, 2, 1, 1, 1, 1});
    rig.choose(board::categoryButton(2));
    ASSERT_EQ(rig.text(board::cell(1, 1)), " 4");

    rig.throwDice({2, 2, 2, 2, 2, 2});
    rig.choose(board::categoryButton(2));
    EXPECT_EQ(rig.text(board::cell(1, 1)), " 4");
    EXPECT_EQ(rig.state.MayChoose, 1);
    EXPECT_EQ(rig.shown(1), (Shown{2, DieStyle::Free}));

    rig.choose(board::categoryButton(21)); // Grand
    EXPECT_EQ(rig.text(board::cell(1, 21)), " 50");
}

TEST(BoardUndo, GivesTheTurnBackAndASecondUndoOnlyPlaysItsSound)
{
    BoardRig rig;
    rig.throwDice({6, 6, 6, 1, 2, 3});
    rig.throwDice({6, 6, 6, 6, 2, 3});
    rig.choose(board::categoryButton(6));
    ASSERT_EQ(rig.text(board::cell(1, 5)), " 24");
    ASSERT_EQ(rig.state.CurrentPlayer, 2);

    ASSERT_EQ(rig.text(board::cell(1, 22)), " 24");
    ASSERT_EQ(rig.text(board::kRemainBox), " 3");

    rig.click(kUndo);
    EXPECT_EQ(rig.state.CurrentPlayer, 1);
    EXPECT_EQ(rig.text(board::cell(1, 5)), " ");
    EXPECT_EQ(rig.state.ThrowsLeft[1], 1);
    // The whole board shows the state as it now is: with the game's only entry taken back the
    // sums are blank again, as before the first entry, and Text5 has player 1's throws.
    EXPECT_EQ(rig.text(board::cell(1, 6)), " ");
    EXPECT_EQ(rig.text(board::cell(1, 22)), " ");
    EXPECT_EQ(rig.text(board::cell(2, 22)), " ");
    EXPECT_EQ(rig.text(board::kRemainBox), " 1");
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rig.shown(k).style, DieStyle::Held) << "die " << k;
    }
    EXPECT_EQ(rig.shown(4).face, 6);
    EXPECT_EQ(rig.focusName(), board::categoryButton(1));
    EXPECT_EQ(rig.windows.messages, std::vector<std::string>{kNewChoiceMessage});
    EXPECT_EQ(rig.sound.count(Sound::Undo), 1);

    rig.click(kUndo);
    EXPECT_EQ(rig.sound.count(Sound::Undo), 2);
    EXPECT_EQ(rig.windows.messages.size(), 1u);
    EXPECT_EQ(rig.state.CurrentPlayer, 1);

    rig.choose(board::categoryButton(4)); // the new choice
    EXPECT_EQ(rig.text(board::cell(1, 3)), " 0");
    EXPECT_EQ(rig.state.CurrentPlayer, 2);
}

TEST(BoardTimers, TheNameBoxOfTheCurrentPlayerIsMarked)
{
    const QColor yellow(255, 255, 0);
    const QColor grey(128, 128, 128);
    const auto colourOf = [](BoardRig &rig, int k) {
        QWidget *box = rig.find(board::nameBox(k));
        return drawnColour(box, QPoint(box->width() - 5, box->height() / 2));
    };

    BoardRig single(1);
    single.tick(board::kPlayerMarkTimer);
    EXPECT_EQ(colourOf(single, 1), yellow);
    single.throwDice({1, 1, 1, 1, 1, 1});
    single.choose(board::categoryButton(1));
    single.tick(board::kPlayerMarkTimer);
    EXPECT_EQ(colourOf(single, 1), yellow);
    EXPECT_EQ(colourOf(single, 2), grey);

    BoardRig three(3);
    three.tick(board::kPlayerMarkTimer);
    const std::array<QColor, 4> first{yellow, grey, grey, grey};
    const std::array<QColor, 4> second{grey, yellow, grey, grey};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(colourOf(three, k), first[k - 1]) << "Text" << k;
    }
    three.throwDice({1, 1, 1, 1, 1, 1});
    three.choose(board::categoryButton(1));
    // At once, not at Timer3's next tick.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(colourOf(three, k), second[k - 1]) << "Text" << k;
    }
    three.click(kUndo);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(colourOf(three, k), first[k - 1]) << "Text" << k << " after the undo";
    }
}

// The mark follows `CurrentPlayer` also past the last entry: the last player's box (or a lone
// player's) stays marked through the end, an undo with nothing to undo and the next tick, and a
// new game marks its first player.
TEST(BoardTimers, TheLastPlayersBoxStaysMarkedOnceTheGameIsOver)
{
    const QColor yellow(255, 255, 0);
    const QColor grey(128, 128, 128);
    for (const int players : {1, 4}) {
        BoardRig rig(players);
        const auto colourOf = [&rig](int k) {
            QWidget *box = rig.find(board::nameBox(k));
            return drawnColour(box, QPoint(box->width() - 5, box->height() / 2));
        };
        for (const Category &category : categories()) {
            for (int p = 1; p <= players; ++p) {
                rig.throwDice({p, p, p, p, p, p});
                rig.choose(board::categoryButton(category.row));
            }
        }
        ASSERT_FALSE(rig.game.inProgress()) << players << " players";
        const auto expectLastMarked = [&](const char *when) {
            for (int k = 1; k <= 4; ++k) {
                EXPECT_EQ(colourOf(k), k == players ? yellow : grey)
                    << players << " players, Text" << k << " " << when;
            }
        };
        expectLastMarked("at the end");
        rig.click(kUndo); // nothing to undo: the game stays over
        rig.tick(board::kPlayerMarkTimer);
        expectLastMarked("at the tick");
        rig.game.StartGame();
        rig.game.ConfirmSetup(players, {"Ann", "Bo", "Cy", "Di"});
        rig.tick(board::kPlayerMarkTimer);
        EXPECT_EQ(colourOf(1), yellow) << players << " players, a new game";
    }
}

} // namespace
