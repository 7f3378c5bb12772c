// A game closed in the middle and continued at the next start through the setup window.
#include "app_rig.h"
#include "board_controls.h"
#include "computer_turns.h"
#include "die_picture.h"
#include "game_title.h"
#include "help_controls.h"
#include "help_window.h"
#include "hiscore_store.h"
#include "saved_game.h"
#include "score_cell.h"
#include "score_sheet.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"
#include "ss_command.h"
#include "coach_window.h"
#include "about_window.h"
#include "hiscore_window.h"
#include "review_window.h"
#include "statistics_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

// Everything the board shows of a game: every cell with what the dice would score in it, name
// box and its highlight, "Remain:", each die's face and look, and whether the undo has something
// to take back.
struct BoardPicture
{
    std::vector<std::string> cells;
    std::vector<std::string> previews;
    std::vector<std::string> names;
    std::vector<bool> highlighted;
    std::string remain;
    std::vector<std::pair<int, DieStyle>> dice; // face, style
    std::vector<int> held;
    int undoPlayer = 0;
    bool operator==(const BoardPicture &) const = default;
};

std::ostream &operator<<(std::ostream &out, const BoardPicture &b)
{
    for (std::size_t i = 0; i < b.cells.size(); ++i) {
        out << (i % kCellCount == 0 ? "\n" : "|") << b.cells[i];
        if (!b.previews[i].empty()) {
            out << "(" << b.previews[i] << ")";
        }
    }
    out << "\nnames:";
    for (std::size_t i = 0; i < b.names.size(); ++i) {
        out << " [" << b.names[i] << (b.highlighted[i] ? "*" : "") << "]";
    }
    out << "\nRemain: [" << b.remain << "]\ndice:";
    for (std::size_t i = 0; i < b.dice.size(); ++i) {
        out << " " << b.dice[i].first << "/" << b.dice[i].second << (b.held[i] ? "H" : "");
    }
    return out << "\nundo: " << b.undoPlayer;
}

class Resume : public ::testing::Test
{
protected:
    QWidget *board() { return &rig.app().board(); }
    QWidget *setup() { return &rig.app().setup(); }

    BoardPicture picture()
    {
        BoardPicture b;
        for (int p = 1; p <= kMaxPlayers; ++p) {
            for (int c = 0; c < kCellCount; ++c) {
                auto *cell = rig.control<ScoreCell>(board(), board::cell(p, c));
                b.cells.push_back(cell->property("text").toString().toStdString());
                b.previews.push_back(cell->preview().toStdString());
            }
            auto *name = rig.control<QLineEdit>(board(), board::nameBox(p));
            b.names.push_back(name->text().toStdString());
            b.highlighted.push_back(rig.game().nameHighlighted(p));
        }
        b.remain = rig.control<QWidget>(board(), board::kRemainBox)
                       ->property("text")
                       .toString()
                       .toStdString();
        for (int k = 1; k <= kDice; ++k) {
            auto *die = rig.control<DiePicture>(board(), board::die(k));
            b.dice.emplace_back(die->face(), die->style());
            b.held.push_back(rig.state().DieHeld[k]);
        }
        b.undoPlayer = rig.state().UndoPlayer;
        return b;
    }

    void throwDice(const std::array<int, 6> &dice)
    {
        scriptThrow(rig.random, rig.state(), dice);
        rig.click(board(), board::kThrowButton);
        rig.waitForRoll();
    }
    void choose(int row) { rig.click(board(), board::categoryButton(row)); }

    // Bo is a person, or the computer at `boLevel`.
    void setUpGame(int boLevel = 0)
    {
        rig.app().start();
        EXPECT_EQ(rig.closer.count(), 0) << "no save yet, no message";
        EXPECT_FALSE(rig.control<QWidget>(setup(), setup::kContinueButton)->isVisible());
        rig.confirmSetup(2, {{QStringLiteral("Ann"), 0}, {QStringLiteral("Bo"), boLevel}});
        ASSERT_TRUE(board()->isVisible());
    }

    // Closes the program and starts it again; the setup window offers the game.
    QAbstractButton *restartToOffer()
    {
        rig.restart();
        rig.app().start();
        auto *resume = rig.control<QAbstractButton>(setup(), setup::kContinueButton);
        EXPECT_TRUE(setup()->isVisible());
        EXPECT_FALSE(board()->isVisible());
        EXPECT_TRUE(resume->isVisible());
        return resume;
    }

    AppRig rig;
};

} // namespace

namespace {

// The board has been made (it is made when the program first wants it).
bool boardMade()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        return w->objectName() == QLatin1String(board::kWindow);
    });
}

} // namespace

struct Cut
{
    const char *name;
    // Plays from a set-up two-player game to the moment the program is closed.
    void (*play)(Resume &t);
    const char *caption;
    int boLevel = 0; // Bo a person, or a computer of this level
};

class ResumeAt : public Resume, public ::testing::WithParamInterface<Cut>
{
public:
    using Resume::choose;
    using Resume::throwDice;
    void undo()
    {
        rig.click(board(), board::kUndoButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return rig.closer.count() > 0; }));
    }
    void holdDie(int k) { rig.click(board(), board::die(k)); }
    // F1 and the help window's "<< Back".
    void helpAndBack()
    {
        QTest::keyClick(board(), Qt::Key_F1);
        ASSERT_TRUE(rig.app().help().isVisible());
        rig.click(&rig.app().help(), help::kBackButton);
        ASSERT_TRUE(board()->isVisible());
    }
};

void PrintTo(const Cut &c, std::ostream *out)
{
    *out << c.name;
}

TEST_P(ResumeAt, ContinueShowsTheBoardAsItWas)
{
    // A computer moves only when the test lets it, so the board stays as it was closed.
    constexpr std::chrono::hours kHeld{1};
    rig.app().computerTurns().setPace(kHeld);
    const int boLevel = GetParam().boLevel;
    setUpGame(boLevel);
    auto *self = static_cast<ResumeAt *>(this);
    GetParam().play(*self);
    ASSERT_FALSE(HasFatalFailure());
    const BoardPicture before = picture();
    const int boxesBefore = rig.closer.count();

    QAbstractButton *resume = restartToOffer();
    rig.app().computerTurns().setPace(kHeld);
    EXPECT_EQ(resume->text().toStdString(), GetParam().caption);
    EXPECT_EQ(rig.control<QComboBox>(setup(), setup::levelChoice(2))->currentIndex(), boLevel)
        << "the setup shows who plays for Bo";
    rig.click(setup(), setup::kContinueButton);
    EXPECT_TRUE(board()->isVisible());
    EXPECT_FALSE(setup()->isVisible());
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(rig.state().ComputerLevel[1], 0);
    EXPECT_EQ(rig.state().ComputerLevel[2], boLevel);
    EXPECT_EQ(rig.closer.count(), boxesBefore) << "no message on a good save";

    // The computer goes on with its turn at its own pace, and the turn comes back to Ann.
    if (boLevel != 0) {
        for (int i = 0; i < 200; ++i) {
            rig.random.push(i * 5 % 6 + 1);
        }
        rig.app().computerTurns().setPace(std::chrono::milliseconds(1));
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return rig.state().CurrentPlayer == 1 && entriesOf(rig.state(), 2) == 1; },
            20000))
            << "the computer did not play its turn after the resume";
    } else if (before.undoPlayer >= 1) {
        // The game goes on from there: the undo takes back what it could before the close.
        self->undo();
        EXPECT_EQ(rig.closer.last().text, QStringLiteral("Make a new choice!"));
        EXPECT_EQ(rig.state().CurrentPlayer, before.undoPlayer);
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, ResumeAt,
                         ::testing::Values(Cut{"before the first throw", [](Resume &) {},
                                               "Continue: Ann, Bo \u2014 round 1, Ann to throw"},
                                           Cut{"after a throw with holds",
                                               [](Resume &r) {
                                                   auto &t = static_cast<ResumeAt &>(r);
                                                   t.throwDice({5, 5, 2, 5, 1, 6});
                                                   t.holdDie(1);
                                                   t.holdDie(4);
                                                   t.throwDice({5, 3, 2, 5, 4, 6});
                                               },
                                               "Continue: Ann, Bo \u2014 round 1, Ann to choose"},
                                           Cut{"after the help window, a die held",
                                               [](Resume &r) {
                                                   auto &t = static_cast<ResumeAt &>(r);
                                                   t.throwDice({5, 5, 2, 5, 1, 6});
                                                   t.holdDie(1);
                                                   t.helpAndBack();
                                               },
                                               "Continue: Ann, Bo \u2014 round 1, Ann to choose"},
                                           Cut{"after the help window, no die held",
                                               [](Resume &r) {
                                                   auto &t = static_cast<ResumeAt &>(r);
                                                   t.throwDice({5, 5, 2, 5, 1, 6});
                                                   t.helpAndBack();
                                               },
                                               "Continue: Ann, Bo \u2014 round 1, Ann to choose"},
                                           Cut{"after an entry that can still be undone",
                                               [](Resume &r) {
                                                   auto &t = static_cast<ResumeAt &>(r);
                                                   t.throwDice({6, 6, 6, 6, 2, 2});
                                                   t.choose(6);
                                                   t.throwDice({1, 2, 3, 4, 5, 6});
                                                   t.choose(16);
                                               },
                                               "Continue: Ann, Bo \u2014 round 2, Ann to throw"},
                                           Cut{"after an undo",
                                               [](Resume &r) {
                                                   auto &t = static_cast<ResumeAt &>(r);
                                                   t.throwDice({6, 6, 6, 6, 2, 2});
                                                   t.choose(18);
                                                   t.undo();
                                               },
                                               "Continue: Ann, Bo \u2014 round 1, Ann to choose"},
                                           Cut{"in a computer's turn",
                                               [](Resume &r) {
                                                   auto &t = static_cast<ResumeAt &>(r);
                                                   t.throwDice({6, 6, 6, 6, 2, 2});
                                                   t.choose(6);
                                               },
                                               "Continue: Ann, Bo \u2014 round 1, Bo to throw",
                                               3}));

// "Ok" with a saved game on offer starts a new game; the new game is the one kept from its
// first entry on.
// The board is made only when "Continue" wants it: what the game told it before (the new game
// of the start) is not on it, the resumed game is, as on a board made at the start.
TEST_P(ResumeAt, ContinueShowsTheGameOnABoardMadeOnlyThen)
{
    constexpr std::chrono::hours kHeld{1};
    rig.app().computerTurns().setPace(kHeld);
    setUpGame(GetParam().boLevel);
    GetParam().play(*static_cast<ResumeAt *>(this));
    ASSERT_FALSE(HasFatalFailure());
    const BoardPicture before = picture();

    rig.restartWithoutBoard();
    rig.app().start();
    EXPECT_TRUE(setup()->isVisible());
    EXPECT_FALSE(boardMade()) << "the first window waits for no board";
    rig.click(setup(), setup::kContinueButton);
    ASSERT_TRUE(boardMade());
    EXPECT_TRUE(board()->isVisible());
    EXPECT_EQ(picture(), before);
    rig.app().computerTurns().setPace(kHeld);
}

// The first key in the setup window has the board made a moment later, so that "Ok" finds it
// made; the key itself is answered first.
TEST_F(Resume, TheFirstKeyInTheSetupHasTheBoardMadeAMomentLater)
{
    rig.restartWithoutBoard();
    rig.app().start();
    ASSERT_FALSE(boardMade());
    auto *name = rig.control<QLineEdit>(setup(), setup::nameBox(1));
    name->setFocus();
    QTest::keyClick(name, 'a');
    EXPECT_EQ(name->text().toStdString(), "a");
    EXPECT_TRUE(QTest::qWaitFor(boardMade, 2000));
    EXPECT_FALSE(board()->isVisible());
    EXPECT_TRUE(setup()->isVisible());
}

TEST_F(Resume, OkStartsANewGameKeptFromItsFirstEntry)
{
    setUpGame();
    throwDice({1, 1, 1, 1, 1, 1});
    choose(1);
    restartToOffer();
    rig.click(setup(), setup::kOkButton);
    EXPECT_EQ(picture().cells[0], " ") << "a new game";
    throwDice({2, 2, 2, 2, 2, 2});
    choose(2);
    throwDice({3, 3, 3, 3, 3, 3});
    choose(3);
    const QAbstractButton *resume = restartToOffer();
    EXPECT_EQ(resume->text(), QStringLiteral("Continue: Ann, Bo \u2014 round 2, Ann to throw"));
    EXPECT_EQ(rig.closer.count(), 0);
}

TEST_F(Resume, ABadSaveIsSetAsideAndToldOnce)
{
    const std::string path = rig.app().savePath();
    std::ofstream(path) << "{\"version\": 1, \"playerCount\": 0}";
    rig.app().start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return rig.closer.count() > 0; }));
    EXPECT_EQ(
        rig.closer.last().text,
        QStringLiteral("The saved game could not be read and was set aside as game.json.bad."));
    EXPECT_FALSE(rig.control<QWidget>(setup(), setup::kContinueButton)->isVisible());
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
    EXPECT_FALSE(std::filesystem::exists(path));
    rig.restart();
    rig.app().start();
    QTest::qWait(50);
    EXPECT_EQ(rig.closer.count(), 1) << "said once";

    // A second bad save is kept beside the first, and the message names it.
    std::ofstream(path) << "not a save";
    rig.restart();
    rig.app().start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return rig.closer.count() > 1; }));
    EXPECT_EQ(rig.closer.last().text, QStringLiteral("The saved game could not be read and was "
                                                     "set aside as game.json.bad.2."));
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
}

// A second program on a folder that another one holds opens it read-only: it offers no saved
// game (the other program's) and writes nothing there, neither a save nor hi.dat.
TEST_F(Resume, AProgramOpenedReadOnlyOffersNothingAndWritesNothing)
{
    setUpGame();
    throwDice({1, 2, 3, 4, 5, 6});
    choose(1);
    rig.app().finish();
    const std::string path = rig.app().savePath();
    const auto bytes = [](const std::string &file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    const std::string save = bytes(path);
    ASSERT_FALSE(save.empty());
    const auto folderBefore =
        std::distance(std::filesystem::directory_iterator(rig.dir.path().toStdString()),
                      std::filesystem::directory_iterator());

    rig.restart(true);
    rig.app().start();
    EXPECT_FALSE(rig.control<QWidget>(setup(), setup::kContinueButton)->isVisible())
        << "the other program's game is not offered";
    rig.click(setup(), setup::kOkButton);
    throwDice({6, 6, 6, 6, 6, 6});
    choose(21);
    rig.game().ResetHiscores();
    ASSERT_TRUE(QTest::qWaitFor([this] { return rig.closer.count() > 0; }));
    EXPECT_EQ(rig.closer.last().text.toStdString(), kHiscoreResetReadOnlyMessage);
    rig.app().finish();
    EXPECT_EQ(bytes(path), save);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rig.dir.path().toStdString()),
                            std::filesystem::directory_iterator()),
              folderBefore);
}

// A program opened read-only says so in the title of every window it shows, so that a player
// with both programs on the screen can tell them apart (they stand in the same places); the
// screen reader hears the title with the window. The program that owns the folder says nothing.
TEST_F(Resume, AProgramOpenedReadOnlySaysSoInEveryWindowsTitle)
{
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "the folder's own program");
        rig.restart(readOnly);
        rig.app().start();
        rig.app().buildAllWindows();
        const QList<QWidget *> windows{setup(),
                                       board(),
                                       &rig.app().hiscores(),
                                       &rig.app().help(),
                                       &rig.app().about(),
                                       &rig.app().coach(),
                                       &rig.app().statistics(),
                                       &rig.app().review()};
        for (QWidget *window : windows) {
            SCOPED_TRACE(window->objectName().toStdString());
            const QString title = window->windowTitle();
            EXPECT_EQ(title.endsWith(QStringLiteral(" (read-only)")), readOnly)
                << title.toStdString();
            EXPECT_FALSE(title.trimmed().isEmpty());
        }
    }
    EXPECT_EQ(setup()->windowTitle(), versionedTitle() + QStringLiteral(" (read-only)"));
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(board());
    ASSERT_NE(spoken, nullptr);
    EXPECT_TRUE(spoken->text(QAccessible::Name).endsWith(QStringLiteral(" (read-only)")));
}

// A save the folder refuses: the game goes on, the old save stays whole, and the player hears
// of it once in the run.
TEST_F(Resume, ASaveThatCannotBeWrittenIsToldOnce)
{
    setUpGame();
    throwDice({1, 2, 3, 4, 5, 6});
    rig.app().finish();
    const std::string path = rig.app().savePath();
    std::ifstream before(path, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(before)), {});
    ASSERT_FALSE(old.empty());
    {
        // No byte can be written, as on a full disk, whoever runs the test.
        hexaroll::testing::RefusedWrites full;
        choose(1);
        ASSERT_TRUE(QTest::qWaitFor([this] { return rig.closer.count() > 0; }));
        EXPECT_EQ(rig.closer.last().text.toStdString(), kSaveFailedMessage);
        throwDice({6, 6, 6, 6, 6, 6});
        choose(21);
        rig.app().finish();
        QTest::qWait(50);
    }
    EXPECT_EQ(rig.closer.count(), 1) << "told once per run";
    EXPECT_EQ(rig.state().UsedTable[2][21], 1) << "the game goes on: Bo entered too";
    std::ifstream after(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), old);
}

namespace {

// What a 3-D button shows of its caption: "&&" is one '&', a single '&' only underlines the
// letter after it.
QString shownCaption(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

// The title-bar close of a window, as the window system sends it.
void closeFromTitleBar(QWidget *window)
{
    QCloseEvent event;
    QCoreApplication::sendEvent(window->windowHandle(), &event);
    QCoreApplication::processEvents();
}

} // namespace

// The game left behind by a new game stays the one to go on with until the new game has its
// first entry: Return in a name box presses the default "Continue", "Ok" and a new game that
// is never confirmed leave the save alone, and the new game's first entry replaces it.
TEST_F(Resume, NoSingleKeyOrClickThrowsAwayTheGameInProgress)
{
    setUpGame();
    throwDice({6, 6, 6, 6, 2, 2});
    choose(6);
    const QString annEntered = QStringLiteral("Continue: Ann, Bo \u2014 round 1, Bo to throw");

    // Return in a name box, with the saved game on offer: it goes on.
    restartToOffer();
    auto *name = rig.control<QLineEdit>(setup(), setup::nameBox(1));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(board()->isVisible());
    EXPECT_EQ(rig.state().UsedTable[1][6], 1) << "Return continued the saved game";
    EXPECT_EQ(rig.state().CurrentPlayer, 2);

    // "Ok" starts a new game; until its first entry the old one is kept and offered.
    QAbstractButton *resume = restartToOffer();
    rig.click(setup(), setup::kOkButton);
    ASSERT_TRUE(board()->isVisible());
    EXPECT_EQ(rig.state().UsedTable[1][6], 0) << "a new game";
    throwDice({1, 2, 3, 4, 5, 5});
    resume = restartToOffer();
    EXPECT_EQ(resume->text().toStdString(), annEntered.toStdString())
        << "a throw of the new game does not replace the save";

    // The new-game button mid-game offers the game it leaves; closing the setup goes back to it.
    rig.click(setup(), setup::kContinueButton);
    ASSERT_EQ(rig.state().UsedTable[1][6], 1);
    rig.click(board(), board::kNewGameButton);
    ASSERT_TRUE(setup()->isVisible());
    EXPECT_TRUE(resume->isVisible()) << "the game just left is on offer";
    EXPECT_EQ(resume->text().toStdString(), annEntered.toStdString());
    EXPECT_EQ(setup()->focusWidget(), resume);
    closeFromTitleBar(setup());
    EXPECT_FALSE(setup()->isVisible());
    EXPECT_TRUE(board()->isVisible());
    EXPECT_EQ(rig.state().UsedTable[1][6], 1) << "closing the setup went back to the game";
    EXPECT_EQ(rig.state().CurrentPlayer, 2);

    // A new game confirmed from there; the program ends before its first entry.
    rig.click(board(), board::kNewGameButton);
    rig.click(setup(), setup::kOkButton);
    ASSERT_TRUE(board()->isVisible());
    rig.click(board(), board::kNewGameButton);
    EXPECT_TRUE(resume->isVisible()) << "still on offer before the new game's first entry";
    rig.click(setup(), setup::kOkButton);
    resume = restartToOffer();
    EXPECT_EQ(resume->text().toStdString(), annEntered.toStdString());

    // The new game's first entry is its first save: from then on it is the game kept.
    rig.click(setup(), setup::kOkButton);
    throwDice({3, 3, 3, 1, 2, 4});
    choose(3);
    rig.click(board(), board::kNewGameButton);
    EXPECT_TRUE(resume->isVisible());
    EXPECT_EQ(resume->text().toStdString(), annEntered.toStdString())
        << "the new game, now kept, is the one left behind";
    rig.click(setup(), setup::kOkButton);
    resume = restartToOffer();
    EXPECT_EQ(resume->text().toStdString(), annEntered.toStdString());
    rig.click(setup(), setup::kContinueButton);
    EXPECT_EQ(rig.state().UsedTable[1][3], 1) << "the new game's entry is the one kept";
    EXPECT_EQ(rig.state().UsedTable[1][6], 0);
    EXPECT_EQ(rig.closer.count(), 0);
}

// Sound off, the program closed, the game continued: the menu's check mark and the button say
// so, and the first switch turns the sound on.
TEST_F(Resume, TheSoundSwitchShowsTheResumedGamesSound)
{
    setUpGame();
    auto *item = board()->findChild<QAction *>(board::kSoundItem);
    auto *button = rig.control<QAbstractButton>(board(), board::kSoundSwitch);
    item->trigger();
    ASSERT_EQ(rig.state().SoundOff, 1);
    throwDice({1, 2, 3, 4, 5, 6});
    restartToOffer();
    rig.click(setup(), setup::kContinueButton);
    ASSERT_EQ(rig.state().SoundOff, 1);
    item = board()->findChild<QAction *>(board::kSoundItem);
    button = rig.control<QAbstractButton>(board(), board::kSoundSwitch);
    EXPECT_FALSE(item->isChecked()) << "no check mark while the sound is off";
    EXPECT_TRUE(button->isChecked()) << "the button pressed while the sound is off";
    item->trigger();
    EXPECT_EQ(rig.state().SoundOff, 0);
    EXPECT_TRUE(item->isChecked());
    EXPECT_FALSE(button->isChecked());
}

// A name shows as it was typed, on the Continue button too, and makes no access key there.
TEST_F(Resume, AnAmpersandInANameShowsAsTyped)
{
    rig.app().start();
    rig.control<QLineEdit>(setup(), setup::nameBox(1))->setText(QStringLiteral("Tom & Jo"));
    rig.click(setup(), setup::playerCountOption(1));
    rig.click(setup(), setup::kOkButton);
    throwDice({1, 2, 3, 4, 5, 6});
    restartToOffer();
    auto *resume = rig.control<SSCommand>(setup(), setup::kContinueButton);
    const QString caption = QStringLiteral("Continue: Tom & Jo \u2014 round 1, Tom & Jo to choose");
    EXPECT_EQ(shownCaption(resume->text()).toStdString(), caption.toStdString());
    EXPECT_TRUE(resume->shortcut().isEmpty()) << "no access key from the name";
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(resume);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), caption.toStdString());
    EXPECT_EQ(rig.control<QLineEdit>(setup(), setup::nameBox(1))->text(),
              QStringLiteral("Tom & Jo"));
    rig.click(setup(), setup::kContinueButton);
    EXPECT_EQ(rig.control<QLineEdit>(board(), board::nameBox(1))->text(),
              QStringLiteral("Tom & Jo"));
}

// The name boxes of the setup and of the board take a name of kMaxNameLength characters at
// most, so that the game with the longest names a person can type is offered at the next start.
TEST_F(Resume, ANameAsLongAsTheBoxesTakeStillResumes)
{
    rig.app().start();
    const QString longName(30000, QLatin1Char('m'));
    for (int p = 1; p <= kMaxPlayers; ++p) {
        auto *box = rig.control<QLineEdit>(setup(), setup::nameBox(p));
        box->setText(longName);
        EXPECT_EQ(box->text().size(), kMaxNameLength) << "setup box " << p;
    }
    rig.click(setup(), setup::playerCountOption(4));
    rig.click(setup(), setup::kOkButton);
    ASSERT_TRUE(board()->isVisible());
    for (int p = 1; p <= kMaxPlayers; ++p) {
        auto *box = rig.control<QLineEdit>(board(), board::nameBox(p));
        EXPECT_EQ(box->maxLength(), kMaxNameLength) << "board box " << p;
        EXPECT_EQ(rig.state().PlayerName[p], std::string(kMaxNameLength, 'm'));
    }
    throwDice({1, 2, 3, 4, 5, 6});
    choose(20);
    QAbstractButton *resume = restartToOffer();
    ASSERT_TRUE(resume->isVisible());
    EXPECT_EQ(rig.closer.count(), 0) << "no save set aside";
}
