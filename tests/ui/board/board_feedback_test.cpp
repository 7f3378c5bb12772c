// What the board tells a player on screen besides the cells: why a command did nothing, who
// won, whose turn it is.
#include "bevel.h"
#include "board_controls.h"
#include "board_layout.h"
#include "board_rig.h"
#include "game_flow.h"
#include "saved_game.h"
#include "score_cell.h"
#include "score_sheet.h"
#include "ss_panel.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

const QString kThrow = board::kThrowButton;

TEST(BoardStatusLine, ARefusalShowsItsReasonForAWhileThenTheHintBefore)
{
    BoardRig rig(1);
    rig.movePointer(board::categoryButton(6));
    const QString hint = rig.statusLine();
    ASSERT_EQ(hint, "Save as many six:s as possible");

    const struct
    {
        const char *what;
        std::function<void(BoardRig &)> command;
        const char *reason;
    } cases[] = {
        {"a category before a throw", [](BoardRig &r) { r.choose(board::categoryButton(20)); },
         "Throw the dice first"},
        {"an undo with nothing to undo", [](BoardRig &r) { r.click(board::kUndoButton); },
         "Nothing to undo"},
        {"a used category",
         [](BoardRig &r) {
             r.throwDice({1, 2, 3, 4, 5, 6});
             r.choose(board::categoryButton(20)); // Chance, 21
             r.throwDice({1, 2, 3, 4, 5, 6});
             r.choose(board::categoryButton(20));
         },
         "Chance is used"},
        {"a throw with none left",
         [](BoardRig &r) {
             r.throwDice({1, 1, 1, 1, 1, 1});
             r.throwDice({1, 1, 1, 1, 1, 1});
             r.throwDice({1, 1, 1, 1, 1, 1});
             r.throwDice({1, 1, 1, 1, 1, 1});
             r.click(board::kThrowButton);
         },
         "No throws left"},
    };
    for (const auto &c : cases) {
        c.command(rig);
        EXPECT_EQ(rig.statusLine(), c.reason) << c.what;
        EXPECT_TRUE(rig.find<QTimer>(board::kStatusTimer)->isActive()) << c.what;
        rig.tick(board::kStatusTimer);
        EXPECT_EQ(rig.statusLine(), hint) << c.what << ": the hint is back";
    }
}

TEST(BoardStatusLine, AHintReplacesARefusalAndStays)
{
    BoardRig rig(1);
    rig.movePointer(board::categoryButton(6));
    rig.choose(board::categoryButton(1));
    rig.choose(board::categoryButton(1)); // a second refusal while the first is shown
    ASSERT_EQ(rig.statusLine(), "Throw the dice first");
    rig.tick(board::kStatusTimer);
    EXPECT_EQ(rig.statusLine(), "Save as many six:s as possible") << "the text before both";

    rig.choose(board::categoryButton(1));
    rig.movePointer(kThrow);
    EXPECT_EQ(rig.statusLine(), "Throw dices");
    rig.tick(board::kStatusTimer);
    EXPECT_EQ(rig.statusLine(), "Throw dices");
}

TEST(BoardStatusLine, AComputersTurnIsToldToAPersonWhoClicks)
{
    BoardRig rig(2);
    rig.state.ComputerLevel[2] = 3;
    rig.state.PlayerName[2] = "Hal";
    rig.throwDice({1, 1, 1, 1, 1, 1});
    rig.choose(board::categoryButton(1));
    ASSERT_TRUE(rig.game.computerToMove());
    rig.click(kThrow);
    EXPECT_EQ(rig.statusLine(), "Hal is playing");
}

// A refusal is shown for a while, but not past the turn it was about: once the turn has passed
// to another player its reason ("Hal is playing", "No throws left") is no longer so.
TEST(BoardStatusLine, ARefusalGoesWhenTheTurnPasses)
{
    const struct
    {
        const char *what;
        std::function<void(BoardRig &)> refused; // the refused command, and what led to it
        const char *reason;
        std::function<void(BoardRig &)> then;
        bool stays; // the refusal is still shown after `then`
    } cases[] = {
        {"a person's click in a computer's turn, the computer's entry",
         [](BoardRig &r) {
             r.state.ComputerLevel[2] = 3;
             r.throwDice({1, 1, 1, 1, 1, 1});
             r.choose(board::categoryButton(1));
             r.click(kThrow);
         },
         "Bo is playing",
         [](BoardRig &r) {
             r.scriptRoll({2, 2, 1, 3, 4, 5});
             ASSERT_TRUE(r.game.ThrowCommand(Mover::Computer));
             r.tick(board::kSoundTimer);
             r.tick(board::kRollTimer);
             r.finishRoll();
             EXPECT_EQ(r.statusLine(), "Bo is playing") << "the computer's turn goes on";
             ASSERT_TRUE(r.game.ChooseCategory(8, Mover::Computer));
         },
         false},
        {"no throws left, the entry",
         [](BoardRig &r) {
             for (int k = 0; k < 3; ++k) {
                 r.throwDice({1, 1, 1, 1, 1, 1});
             }
             r.click(kThrow);
         },
         "No throws left", [](BoardRig &r) { r.choose(board::categoryButton(1)); }, false},
        {"a category before a throw, the throw",
         [](BoardRig &r) { r.choose(board::categoryButton(1)); }, "Throw the dice first",
         [](BoardRig &r) {
             r.throwDice({1, 1, 1, 1, 1, 1});
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BoardRig rig(2);
        c.refused(rig);
        ASSERT_EQ(rig.statusLine(), c.reason);
        c.then(rig);
        if (c.stays) {
            EXPECT_EQ(rig.statusLine(), c.reason) << "the same turn";
            EXPECT_TRUE(rig.find<QTimer>(board::kStatusTimer)->isActive());
        } else {
            EXPECT_EQ(rig.statusLine(), QString()) << "the line before the refusal";
            EXPECT_FALSE(rig.find<QTimer>(board::kStatusTimer)->isActive());
        }
    }
}

TEST(BoardStatusLine, SaysWhoWonAfterTheLastEntry)
{
    BoardRig rig(2);
    for (const Category &category : categories()) {
        rig.throwDice({6, 6, 6, 6, 6, 6}); // Ann
        rig.choose(board::categoryButton(category.row));
        rig.throwDice({1, 1, 1, 1, 1, 1}); // Bo
        rig.choose(board::categoryButton(category.row));
    }
    ASSERT_FALSE(rig.game.inProgress());
    EXPECT_EQ(rig.statusLine(), QStringLiteral("Ann wins with %1 points. Ctrl+N starts a new game.")
                                    .arg(totalOf(rig.state, 1)));
    rig.tick(board::kStatusTimer);
    EXPECT_TRUE(rig.statusLine().startsWith("Ann wins")) << "no timer takes it away";
}

// Plays a two-player game to its end: six sixes for the first player at every throw, six ones
// for the second.
void playToTheEnd(BoardRig &rig)
{
    for (const Category &category : categories()) {
        rig.throwDice({6, 6, 6, 6, 6, 6});
        rig.choose(board::categoryButton(category.row));
        rig.throwDice({1, 1, 1, 1, 1, 1});
        rig.choose(board::categoryButton(category.row));
    }
}

// Once the last entry is made nobody has a turn: the throw button, which a screen reader reads
// with the focus, tells the outcome, not "Bo's turn, no throws".
TEST(BoardReader, AfterTheLastEntryTheThrowButtonTellsTheOutcomeAndNoTurn)
{
    BoardRig rig(2);
    playToTheEnd(rig);
    ASSERT_FALSE(rig.game.inProgress());
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(rig.find(board::kThrowButton));
    ASSERT_NE(a, nullptr);
    const QString told = a->text(QAccessible::Description);
    EXPECT_FALSE(told.contains(QStringLiteral("'s turn"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Ann wins"))) << told.toStdString();
}

// The rightmost column of the status line's grab that holds a dark pixel of its caption.
int rightmostInk(SSPanel *panel)
{
    const QImage image = panel->grab().toImage();
    int right = -1;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (qGray(image.pixel(x, y)) < 60) {
                right = std::max(right, x);
            }
        }
    }
    return right;
}

TEST(BoardStatusLine, TheOutcomeIsShownWholeOrCutWithTheWholeInTheTooltip)
{
    const struct
    {
        const char *winner;
        bool whole; // short enough to be shown whole, in a smaller font if need be
    } cases[] = {
        {"Ann", true},
        {"Ann & Bo", true},
        {"Bartholomew", false},
        {"Anna-Karin Bartholomew-Lindqvist of the Northern Isles", false},
    };
    for (const auto &c : cases) {
        BoardRig rig(2);
        rig.game.SetPlayerName(1, c.winner);
        playToTheEnd(rig);
        auto *line = rig.find<SSPanel>(board::kStatusLine);
        const QString outcome = rig.statusLine();
        ASSERT_TRUE(outcome.startsWith(QString::fromUtf8(c.winner))) << c.winner;
        EXPECT_EQ(line->property("text").toString(), outcome) << c.winner << ": all of it";
        // The caption ends two pixels inside the bevel; a text clipped there leaves ink at its
        // very edge, an ellipsis or a whole text ends short of it.
        EXPECT_LT(rightmostInk(line), line->width() - 4) << c.winner;
        if (c.whole) {
            EXPECT_EQ(line->toolTip(), QString()) << c.winner;
        } else {
            EXPECT_TRUE(line->toolTip().isEmpty() || line->toolTip() == outcome) << c.winner;
        }
    }
    // A caption that cannot be shown whole is told whole in the tooltip.
    BoardRig rig(2);
    rig.game.SetPlayerName(1, std::string(64, 'W'));
    playToTheEnd(rig);
    EXPECT_EQ(rig.find<SSPanel>(board::kStatusLine)->toolTip(), rig.statusLine());
}

TEST(BoardStatusLine, ANewGameTakesTheLastOutcomeAway)
{
    BoardRig rig(2);
    playToTheEnd(rig);
    ASSERT_TRUE(rig.statusLine().startsWith("Ann wins"));
    rig.game.StartGame();
    EXPECT_EQ(rig.statusLine(), QString()) << "the board behind the setup is blank";
    rig.choose(board::categoryButton(1)); // a refusal, and its time runs out
    rig.tick(board::kStatusTimer);
    EXPECT_EQ(rig.statusLine(), QString()) << "not the finished game's winner again";
    rig.game.ConfirmSetup(2, {"Ann", "Bo", "Cy", "Di"});
    EXPECT_EQ(rig.statusLine(), QString());
}

} // namespace

namespace {

ScoreCell *cell(BoardRig &rig, int player, int c)
{
    return rig.find<ScoreCell>(board::cell(player, c));
}

QString descriptionOf(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a != nullptr ? a->text(QAccessible::Description) : QString();
}

// The cells of `player` that show a preview, as "cell=figure".
QStringList previews(BoardRig &rig, int player)
{
    QStringList shown;
    for (int c = 0; c < kCellCount; ++c) {
        if (!cell(rig, player, c)->preview().isEmpty()) {
            shown << QStringLiteral("%1=%2").arg(c).arg(cell(rig, player, c)->preview());
        }
    }
    return shown;
}

TEST(BoardPreviews, TheFreeCellsOfTheCurrentPlayerShowWhatTheDiceWouldScore)
{
    BoardRig rig(2);
    EXPECT_TRUE(previews(rig, 1).isEmpty()) << "nothing before a throw";
    rig.throwDice({3, 3, 3, 5, 5, 1});
    // One 1, Three 9, Five 10; 1 Pair 10, 2 Pair 16, Threefold 9, Cottage 19, Chance 20; the
    // patterns the dice do not fit score 0.
    EXPECT_EQ(previews(rig, 1),
              QStringList({"0=1",  "1=0",  "2=9",  "3=0",   "4=10",  "5=0",  "8=10",
                           "9=16", "10=0", "11=9", "12=0",  "13=0",  "14=0", "15=0",
                           "16=0", "17=0", "18=0", "19=19", "20=20", "21=0"}));
    EXPECT_TRUE(previews(rig, 2).isEmpty()) << "only the current player's column";
    EXPECT_EQ(rig.text(board::cell(1, 2)), " ") << "drawn, never written into the cell";
    EXPECT_EQ(descriptionOf(rig.find(board::categoryButton(8))),
              "1 Pair: would score 10; Two of a kind");

    // The preview is drawn in the otherwise blank cell, lighter than an entry: its darkest
    // ink is the preview's colour, not an entry's black.
    const auto darkest = [](QWidget *w) {
        const QImage drawn = w->grab().toImage();
        int least = 255;
        for (int y = 2; y < drawn.height() - 2; ++y) {
            for (int x = 2; x < drawn.width() - 2; ++x) {
                least = std::min(least, qGray(drawn.pixel(x, y)));
            }
        }
        return least;
    };
    const int previewGrey = qGray(ScoreCell::previewColour().rgb());
    EXPECT_GE(darkest(cell(rig, 1, 2)), previewGrey - 8);
    EXPECT_LE(darkest(cell(rig, 1, 2)), previewGrey + 40) << "something is drawn";
    EXPECT_GT(darkest(cell(rig, 2, 2)), previewGrey + 40) << "Bo's cell stays blank";

    rig.choose(board::categoryButton(3)); // Three, 9
    EXPECT_TRUE(previews(rig, 1).isEmpty()) << "gone with the entry";
    EXPECT_TRUE(previews(rig, 2).isEmpty()) << "Bo has not thrown";
    EXPECT_EQ(descriptionOf(rig.find(board::categoryButton(8))), "Two of a kind; free");

    rig.scriptRoll({6, 6, 6, 6, 6, 6});
    rig.click(kThrow);
    EXPECT_TRUE(previews(rig, 2).isEmpty()) << "not while the throw is on its way";
    rig.tick(board::kSoundTimer);
    rig.tick(board::kRollTimer);
    EXPECT_TRUE(previews(rig, 2).isEmpty()) << "not while the dice roll";
    rig.finishRoll();
    EXPECT_EQ(cell(rig, 2, 21)->preview(), "50"); // Grand
    EXPECT_EQ(cell(rig, 2, 5)->preview(), "36");
}

TEST(BoardPreviews, UsedCellsShowNoneAndTheOptionSwitchesThemOff)
{
    BoardRig rig(1);
    rig.throwDice({2, 2, 2, 2, 2, 2});
    rig.choose(board::categoryButton(2)); // Two, 12
    rig.throwDice({2, 2, 1, 1, 1, 1});
    EXPECT_TRUE(cell(rig, 1, 1)->preview().isEmpty()) << "Two is used";
    EXPECT_EQ(cell(rig, 1, 0)->preview(), "4");

    auto *item = rig.window.findChild<QAction *>(board::kPossibleScoresItem);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Show &possible scores");
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked()) << "on by default";
    EXPECT_TRUE(rig.find<QMenu>(board::kOptionsMenu)->actions().contains(item));
    item->trigger();
    EXPECT_TRUE(previews(rig, 1).isEmpty());
    EXPECT_EQ(descriptionOf(rig.find(board::categoryButton(1))),
              "Save as many one:s as possible; free");
    item->trigger();
    EXPECT_EQ(cell(rig, 1, 0)->preview(), "4");
}

TEST(BoardPreviews, AClickOnAFreeCellOfTheCurrentPlayerEntersTheDice)
{
    BoardRig rig(2);
    rig.click(board::cell(1, 11)); // before a throw: refused, as the button is
    EXPECT_EQ(entriesOf(rig.state, 1), 0);
    EXPECT_EQ(rig.statusLine(), "Throw the dice first");

    rig.throwDice({4, 4, 4, 1, 2, 3});
    rig.click(board::cell(2, 11)); // Bo's Threefold: not Bo's turn
    EXPECT_EQ(rig.state.CurrentPlayer, 1);
    rig.click(board::cell(1, 6)); // the Sum
    EXPECT_EQ(rig.state.CurrentPlayer, 1);
    rig.click(board::cell(1, 11)); // Ann's Threefold
    EXPECT_EQ(rig.text(board::cell(1, 11)), " 12");
    EXPECT_EQ(rig.state.CurrentPlayer, 2);

    rig.throwDice({4, 4, 4, 1, 2, 3});
    rig.click(board::cell(2, 11));
    EXPECT_EQ(rig.text(board::cell(2, 11)), " 12");
    rig.throwDice({4, 4, 4, 1, 2, 3});
    rig.click(board::cell(1, 11)); // used: nothing happens, the turn goes on
    EXPECT_EQ(rig.state.CurrentPlayer, 1);
    EXPECT_EQ(rig.state.MayChoose, 1);
}

TEST(BoardNameBoxes, TellEachPlayersThrowsAndWhoPlays)
{
    BoardRig rig(3);
    rig.state.ComputerLevel[3] = 2;
    rig.throwDice({1, 1, 1, 1, 1, 1});
    const auto told = [&](int p) {
        QWidget *box = rig.find(board::nameBox(p));
        EXPECT_EQ(box->toolTip(), descriptionOf(box)) << "Text" << p;
        return box->toolTip();
    };
    EXPECT_EQ(told(1), "Ann, 2 throws");
    EXPECT_EQ(told(2), "Bo, 3 throws");
    EXPECT_EQ(told(3), "Cy, computer (Medium), 3 throws");
    EXPECT_EQ(told(4), "") << "not in the game";
    rig.choose(board::categoryButton(1));
    EXPECT_EQ(told(1), "Ann, 5 throws") << "the throws carried over";
    rig.throwDice({1, 1, 1, 1, 1, 1});
    rig.throwDice({1, 1, 1, 1, 1, 1});
    EXPECT_EQ(told(2), "Bo, 1 throw");
}

TEST(BoardNameBoxes, TellEachPlayersTotalOnceTheGameIsOver)
{
    BoardRig rig(2);
    playToTheEnd(rig);
    ASSERT_TRUE(gameOver(rig.state));
    const char *names[] = {"Ann", "Bo"};
    for (int p = 1; p <= 2; ++p) {
        QWidget *box = rig.find(board::nameBox(p));
        EXPECT_EQ(box->toolTip(), descriptionOf(box)) << "Text" << p;
        EXPECT_EQ(box->toolTip(), QStringLiteral("%1, %2 points")
                                      .arg(QLatin1String(names[p - 1]))
                                      .arg(totalOf(rig.state, p)));
    }
}

// The throw button tells whose turn it is and the throws left first, then the latest news, and
// says the turn once: also when the news tells it as well (an entry's, a resumed game's).
TEST(BoardReader, TheThrowButtonSaysTheTurnOnceAndThenTheNews)
{
    const auto throwFor = [](BoardRig &rig, const std::array<int, 6> &dice) {
        rig.scriptRoll(dice);
        ASSERT_TRUE(rig.game.ThrowCommand(Mover::Computer));
        rig.tick(board::kSoundTimer);
        rig.tick(board::kRollTimer);
        rig.finishRoll();
    };
    const auto resume = [](BoardRig &rig) {
        const SavedGame saved = captureGame(rig.state);
        rig.game.StartGame();
        rig.game.ResumeGame(saved);
    };
    const struct
    {
        const char *what;
        std::function<void(BoardRig &)> steps;
        const char *told;
    } cases[] = {
        {"a new game", [](BoardRig &) {}, "Ann's turn, 3 throws"},
        {"a throw",
         [](BoardRig &r) {
             r.throwDice({6, 6, 3, 6, 6, 5});
         },
         "Ann's turn, 2 throws. Ann: 6, 6, 3, 6, 6, 5; 2 throws left"},
        {"an entry",
         [](BoardRig &r) {
             r.throwDice({6, 6, 3, 6, 6, 5});
             r.choose(board::categoryButton(8)); // 1 Pair
         },
         "Bo's turn, 3 throws. Ann entered 12 in 1 Pair. Ann 12, Bo 0"},
        {"a computer's entry",
         [throwFor](BoardRig &r) {
             r.throwDice({6, 6, 3, 6, 6, 5});
             r.choose(board::categoryButton(8));
             r.state.ComputerLevel[2] = 3;
             throwFor(r, {2, 2, 1, 3, 4, 5});
             ASSERT_TRUE(r.game.ChooseCategory(8, Mover::Computer));
         },
         "Ann's turn, 5 throws. Bo threw once and entered 4 in 1 Pair. Ann 12, Bo 4"},
        {"a game resumed before a throw", resume, "Ann's turn, 3 throws"},
        {"a game resumed after a throw",
         [resume](BoardRig &r) {
             r.throwDice({6, 6, 3, 6, 1, 2});
             r.click(board::die(1));
             resume(r);
         },
         "Ann's turn, 2 throws; the dice: 6 held, 6, 3, 6, 1, 2"},
    };
    for (const auto &c : cases) {
        BoardRig rig(2);
        c.steps(rig);
        EXPECT_EQ(descriptionOf(rig.find(board::kThrowButton)), QString::fromLatin1(c.told))
            << c.what;
    }
}

TEST(BoardNameBoxes, ALongNameShowsItsBeginning)
{
    BoardRig rig(2);
    const QString name = QStringLiteral("Bartholomew the Magnificent of Upper Snodsbury");
    rig.game.ConfirmSetup(2, {"Ann", name.toStdString(), "", ""});
    auto *box = rig.find<QLineEdit>(board::nameBox(2));
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_TRUE(box->toolTip().startsWith(name));
}

} // namespace

namespace {

// A focused category button shows its focus as plainly as the throw button: beyond the ring,
// its face behind the caption is lit, so most of the button changes colour.
TEST(BoardFocus, AFocusedCategoryButtonIsLitUp)
{
    BoardRig rig(1);
    QWidget *one = rig.find(board::categoryButton(1));
    const QImage before = one->grab().toImage();
    rig.type(Qt::Key_Tab);
    ASSERT_EQ(rig.focusName(), board::categoryButton(1));
    const QImage after = one->grab().toImage();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            changed += after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(changed, after.width() * after.height() / 2);
    EXPECT_EQ(after.pixelColor(6, after.height() / 2), kFocusFace);
}

} // namespace

namespace {

// A category button is lower than a line of its font: the descenders of its caption are drawn
// all the same, so the ink of "Cottage" reaches lower than that of "Four".
TEST(BoardCaptions, DescendersAreDrawn)
{
    BoardRig rig(1);
    const auto lowestInk = [&](const char *name) {
        QWidget *button = rig.find(QLatin1String(name));
        const QImage drawn = button->grab().toImage();
        int lowest = -1;
        // Inside the bevel and the focus ring, where only the caption is black.
        for (int y = 2; y < drawn.height() - 2; ++y) {
            for (int x = 3; x < drawn.width() - 3; ++x) {
                if (qGray(drawn.pixel(x, y)) < 60) {
                    lowest = y;
                }
            }
        }
        return lowest;
    };
    const int four = lowestInk(board::categoryButton(4));
    ASSERT_GT(four, 0);
    EXPECT_GE(lowestInk(board::categoryButton(19)), four + 2) << "the g of Cottage";
}

} // namespace
