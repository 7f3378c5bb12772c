// A whole two-player game played through the real windows with clicks and keys.
#include "app_rig.h"
#include "board_controls.h"
#include "help_window.h"
#include "hiscore_controls.h"
#include "hiscore_store.h"
#include "hiscore_window.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

using Dice = std::array<int, 6>;

// Drives the application through its real windows and checks what the player sees against the game
// state behind it. The helpers share one `rig`, which owns the application, the scripted random
// source, the recorded messages and sounds and the hiscore path. A turn is a throw followed by a
// choice: the dice are scripted, the button is clicked, the roll is waited for, and then a
// category is entered. The steps build on each other, so the order matters: the names typed in the
// setup return in the winner's message and the hiscore list.
class WholeGame : public ::testing::Test
{
protected:
    QWidget *board() { return &rig.app().board(); }
    QWidget *focused() { return QApplication::focusWidget(); }
    std::string cell(int p, int c)
    {
        // A cell that isn't found yields "<missing>", so the comparison fails with readable text
        // instead of a null dereference.
        auto *label = rig.control<QWidget>(board(), board::cell(p, c));
        return label ? label->property("text").toString().toStdString() : "<missing>";
    }
    void key(Qt::Key k, const QString &text = {})
    {
        // Keys go to whatever holds the focus, as for a real player, so a caller must first wait
        // until the focus has settled.
        QWidget *target = focused() ? focused() : board();
        QTest::keyClick(target, k, Qt::NoModifier);
        (void)text;
    }
    // A throw with the mouse, the dice ending on `dice` for the free ones.
    void throwByMouse(const Dice &dice)
    {
        // Scripted before the click, and from the present state, so dice must be held before this
        // call; a held die gets 0 in `dice`.
        scriptThrow(rig.random, rig.state(), dice);
        rig.click(board(), board::kThrowButton);
        rig.waitForRoll();
    }
    void choose(const Category &c)
    {
        // Read before the click, because an accepted choice marks the row used and passes the
        // turn, after which `CurrentPlayer` names someone else.
        const int used = rig.state().UsedTable[rig.state().CurrentPlayer][c.row];
        rig.click(board(), board::categoryButton(c.row));
        ASSERT_EQ(used, 0);
    }

    AppRig rig;
};

} // namespace

TEST_F(WholeGame, TwoPlayersFromSetupToTheWinnerAndTheHiscoreList)
{
    rig.app().start();
    QWidget *setup = &rig.app().setup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup->isVisible(); }));
    EXPECT_FALSE(board()->isVisible()) << "the board is created hidden";
    // The typing below goes to `focused()`, which may be null or another widget until the name box
    // has the focus.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return focused() == rig.control<QWidget>(setup, setup::nameBox(1)); }));

    QTest::keyClicks(focused(), QStringLiteral("Ann"));
    QTest::mouseClick(rig.control<QLineEdit>(setup, setup::nameBox(2)), Qt::LeftButton);
    rig.control<QLineEdit>(setup, setup::nameBox(2))->setFocus();
    QTest::keyClicks(rig.control<QLineEdit>(setup, setup::nameBox(2)), QStringLiteral("Bob"));
    rig.click(setup, setup::playerCountOption(2));
    rig.click(setup, setup::kOkButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board()->isVisible(); }));
    EXPECT_FALSE(setup->isVisible());
    EXPECT_EQ(rig.state().PlayerCount, 2);
    QWidget *throwButton = rig.control<QWidget>(board(), board::kThrowButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == throwButton; }));

    const auto &cats = categories();
    // Ann's first turn: a throw, a die held by the mouse and one by its key, a throw with
    // SPACE, and "Six" chosen with the keyboard alone.
    throwByMouse({6, 6, 6, 1, 2, 3});
    rig.click(board(), board::die(4));
    key(Qt::Key_5);
    // SPACE presses the focused button, so the throw below needs the focus back here after the die
    // was toggled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == throwButton; }));
    // Index 0 is unused: the ones stand for dice 4 and 5.
    EXPECT_EQ(rig.state().DieHeld, (std::array<int, 7>{0, 0, 0, 0, 1, 1, 0}));
    scriptThrow(rig.random, rig.state(), {6, 6, 6, 0, 0, 6});
    key(Qt::Key_Space);
    rig.waitForRoll();
    EXPECT_EQ(rig.state().DieValue, (std::array<int, 7>{0, 6, 6, 6, 1, 2, 6}));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused()->objectName(), board::categoryButton(1));
    for (int i = 0; i < 5; ++i) {
        key(Qt::Key_Down);
    }
    EXPECT_EQ(focused()->objectName(), board::categoryButton(6));
    key(Qt::Key_Space);
    // Row 6 is cell 5. The held 1 and 2 leave four sixes, 4 * 6 = 24.
    EXPECT_EQ(cell(1, 5), " 24");
    EXPECT_EQ(rig.state().CurrentPlayer, 2);

    // Bob's first choice is taken back and made again.
    throwByMouse({1, 2, 3, 4, 5, 6});
    choose(cats[0]);
    EXPECT_EQ(cell(2, 0), " 1");
    // Counted before the click, so the wait ends on the undo's own message and not on an earlier
    // one.
    const int messagesBefore = rig.closer.count();
    rig.click(board(), board::kUndoButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.closer.count() > messagesBefore; }));
    EXPECT_EQ(rig.closer.last().text, "Make a new choice!");
    EXPECT_EQ(rig.closer.last().title, "HEXAROLL");
    EXPECT_EQ(cell(2, 0), " ");
    EXPECT_EQ(rig.state().CurrentPlayer, 2);
    choose(cats[0]);

    // The rest of the game: Ann throws six sixes into every row, Bob a straight.
    std::size_t annNext = 0;
    // Bob starts at 1 since `cats[0]` is entered already. Ann starts at 0 and skips row 6 on the
    // way, so both have equally many entries left and finish in the same round.
    std::size_t bobNext = 1;
    while (bobNext < cats.size()) {
        if (cats[annNext].row == 6) {
            ++annNext;
        }
        if (annNext < cats.size()) {
            throwByMouse({6, 6, 6, 6, 6, 6});
            choose(cats[annNext++]);
        }
        // Only the undo message may have come so far: Bob still has an entry to make, so the game
        // can't be over after Ann's.
        ASSERT_EQ(rig.closer.count(), messagesBefore + 1) << "the game ended early";
        throwByMouse({1, 2, 3, 4, 5, 6});
        choose(cats[bobNext++]);
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.closer.count() == messagesBefore + 2; }));
    EXPECT_EQ(rig.closer.last().text, "Ann Wins!");
    // Includes the 24 entered by keyboard; six sixes would have made that row 36, but the loop
    // leaves it alone.
    EXPECT_EQ(cell(1, kTotalCell), " 194");
    EXPECT_EQ(cell(2, kTotalCell), " 102");

    QWidget *hiscores = &rig.app().hiscores();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hiscores->isVisible(); }));
    EXPECT_FALSE(board()->isVisible());
    EXPECT_EQ(
        readText(rig.hiPath),
        "\"Ann\"\r\n194\r\n\"Bob\"\r\n102\r\n\"ABC\"\r\n0\r\n\"ABC\"\r\n0\r\n\"ABC\"\r\n0\r\n");
    // The list is sorted by score, and the places nobody has earned keep "ABC" with 0.
    const std::array<const char *, 5> rows{"194  Ann", "102  Bob", "0  ABC", "0  ABC", "0  ABC"};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(rig.app().hiscores().row(j).toStdString(), rows[j]);
    }
    EXPECT_EQ(rig.sound.played.back(), Sound::Hiscore);

    rig.click(hiscores, hiscore::kResetButton);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(rig.app().hiscores().row(j).toStdString(), "0  ABC");
    }
    // The reset must reach the file too, not just the rows on screen.
    EXPECT_EQ(readHiscoreFile(rig.hiPath)[0].name, "ABC");

    rig.click(hiscores, hiscore::kBackButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board()->isVisible(); }));
    EXPECT_FALSE(hiscores->isVisible());
    EXPECT_EQ(cell(1, kTotalCell), " 194") << "the board is untouched";
    EXPECT_EQ(cell(2, 0), " 1");
}
