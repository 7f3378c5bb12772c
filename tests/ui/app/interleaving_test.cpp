// Every command a person can give, in seeded random order through the real windows and the
// composition root, with one to four players of every level and kills at random moments: a
// throw, a hold by click and by key, an entry, the undo, the help window and back, the hi-score
// list and back, the coach, the sound switch, a new game, the setup's Ok, Continue, Return and
// close, a name typed. After every step: the game is never stuck, the board shows the model,
// the save on disk reads back to the game, and hi.dat holds each finished game's persons.
//
// The computers move only when the run says (one step of theirs is a command like any other),
// so a run is one seed's: HEXAROLL_INTERLEAVE_SEED=N replays seed N alone,
// HEXAROLL_INTERLEAVE_STEPS sets the steps of a seed, HEXAROLL_INTERLEAVE_SECONDS runs seeds one
// after another for that long (bench/soak_interleaving.sh).
#include "app_rig.h"
#include "board_controls.h"
#include "computer_turns.h"
#include "die_picture.h"
#include "game_flow.h"
#include "help_controls.h"
#include "help_window.h"
#include "hiscore_controls.h"
#include "hiscore_store.h"
#include "hiscore_window.h"
#include "saved_game.h"
#include "score_sheet.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <gtest/gtest.h>
#include <random>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

std::uint64_t envNumber(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const qulonglong n = qgetenv(name).toULongLong(&ok);
    return ok ? n : fallback;
}

// A save as the game's state has it: the decisions kept for the history are the history's.
std::string gamePart(SavedGame game)
{
    game.decisions.clear();
    return formatSavedGame(game);
}

int entriesInGame(const GameState &s)
{
    int n = 0;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        n += entriesOf(s, p);
    }
    return n;
}

const char *const kNames[] = {"Ann", "Bo", "Tom & Jo", "Cy", "Di", ""};

class Interleaving
{
public:
    explicit Interleaving(std::uint64_t seed) : m_seed(seed), m_pick(seed), m_dice(~seed) {}

    void run(int steps)
    {
        startProgram();
        for (m_step = 0; m_step < steps && !::testing::Test::HasFatalFailure(); ++m_step) {
            feedDice();
            const bool wasInProgress = game().inProgress();
            m_what = act();
            settle();
            if (wasInProgress && !game().inProgress() && gameOver(state())) {
                gameFinished();
            }
            check();
        }
    }

    int games() const { return m_games; }
    int entries() const { return m_entries; }
    int kills() const { return m_kills; }

private:
    Composition &app() { return m_rig.app(); }
    Game &game() { return m_rig.game(); }
    GameState &state() { return m_rig.state(); }
    QWidget *board() { return &app().board(); }
    QWidget *setup() { return &app().setup(); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_pick); }
    bool chance(int percent) { return pick(100) < percent; }

    void feedDice()
    {
        while (m_rig.random.left() < 100) {
            m_rig.random.push(std::uniform_int_distribution<int>(1, 6)(m_dice));
        }
    }

    void startProgram()
    {
        // The computers move when the run gives them a step, and enter at once.
        app().computerTurns().setPace(std::chrono::hours(1));
        app().computerTurns().setDwell(std::chrono::milliseconds(0));
        const std::optional<std::string> onDisk = readTextIfAny(app().savePath());
        app().start();
        m_setUp = false;
        auto *resume = m_rig.control<QWidget>(setup(), setup::kContinueButton);
        if (onDisk && parseSavedGame(*onDisk)) {
            ASSERT_TRUE(resume->isVisible()) << "a good save is not offered";
            m_offered = *onDisk;
        } else {
            m_offered.reset();
        }
    }

    // Lets the event loop run until a throw the board accepted has rolled onto the screen.
    void settle()
    {
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        while ((game().flags().RollPending != 0 || game().rolling()) && clock.elapsed() < 3000) {
            QTest::qWait(1);
        }
        QCoreApplication::processEvents();
    }

    QAction *action(const char *name) { return board()->findChild<QAction *>(QLatin1String(name)); }
    std::string trigger(const char *name)
    {
        action(name)->trigger();
        return std::string("action ") + name;
    }
    std::string click(QWidget *window, const QString &name)
    {
        QWidget *w = m_rig.control<QWidget>(window, name);
        if (w == nullptr || !w->isVisible()) {
            return "no " + name.toStdString();
        }
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        return "click " + window->objectName().toStdString() + "." + name.toStdString();
    }
    std::string key(QWidget *target, Qt::Key k, const char *what)
    {
        QTest::keyClick(target, k);
        return std::string("key ") + what + " on " + target->objectName().toStdString();
    }
    std::string closeFromTitleBar(QWidget *window)
    {
        QCloseEvent event;
        QCoreApplication::sendEvent(window->windowHandle(), &event);
        return "close " + window->objectName().toStdString();
    }

    std::string act()
    {
        if (chance(1)) {
            ++m_kills;
            if (chance(70)) {
                m_rig.kill();
            } else {
                m_rig.restart();
            }
            startProgram();
            return "kill and start again";
        }
        if (setup()->isVisible()) {
            return actInSetup();
        }
        if (app().help().isVisible()) {
            return actInHelp();
        }
        if (app().hiscores().isVisible()) {
            return click(&app().hiscores(), hiscore::kBackButton);
        }
        return actOnBoard();
    }

    std::string actInSetup()
    {
        const int kind = pick(100);
        auto *resume = m_rig.control<QWidget>(setup(), setup::kContinueButton);
        if (kind < 30) {
            // Who plays: the number of players, a name and a level for each.
            const int players = 1 + pick(4);
            click(setup(), setup::playerCountOption(players));
            for (int k = 1; k <= 4; ++k) {
                m_rig.control<QLineEdit>(setup(), setup::nameBox(k))
                    ->setText(QString::fromUtf8(kNames[pick(int(std::size(kNames)))]));
                m_rig.control<QComboBox>(setup(), setup::levelChoice(k))->setCurrentIndex(pick(4));
            }
            return "choose " + std::to_string(players) + " players";
        }
        if (kind < 55) {
            m_setUp = m_setUp || m_rig.control<QWidget>(setup(), setup::kOkButton)->isEnabled();
            return click(setup(), setup::kOkButton);
        }
        if (kind < 75 && resume->isVisible()) {
            m_setUp = true;
            return click(setup(), setup::kContinueButton);
        }
        if (kind < 87) {
            auto *name = m_rig.control<QLineEdit>(setup(), setup::nameBox(1 + pick(4)));
            name->setFocus();
            m_setUp = m_setUp || resume->isVisible() ||
                      m_rig.control<QWidget>(setup(), setup::kOkButton)->isEnabled();
            return key(name, Qt::Key_Return, "Return");
        }
        if (kind < 93 && m_setUp) {
            // Closing at the first start ends the program, which a run cannot start again.
            return closeFromTitleBar(setup());
        }
        auto *name = m_rig.control<QLineEdit>(setup(), setup::nameBox(1 + pick(4)));
        QTest::keyClicks(name, QStringLiteral("a&"));
        return "type into setup " + name->objectName().toStdString();
    }

    std::string actInHelp()
    {
        if (chance(40)) {
            return click(&app().help(), help::kBackButton);
        }
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *b : app().help().findChildren<QAbstractButton *>()) {
            if (b->isVisible() && b->objectName() != help::kBackButton) {
                buttons << b;
            }
        }
        if (buttons.isEmpty()) {
            return click(&app().help(), help::kBackButton);
        }
        return click(&app().help(), buttons[pick(int(buttons.size()))]->objectName());
    }

    std::string actOnBoard()
    {
        const int kind = pick(100);
        if (kind < 25) {
            return computerSteps(1 + pick(6));
        }
        if (kind < 37) {
            return click(board(), board::kThrowButton);
        }
        if (kind < 40) {
            return key(m_rig.control<QWidget>(board(), board::kThrowButton), Qt::Key_Space,
                       "SPACE");
        }
        if (kind < 47) {
            return click(board(), board::die(1 + pick(6)));
        }
        if (kind < 52) {
            QWidget *target = board()->focusWidget() ? board()->focusWidget() : board();
            return key(target, Qt::Key(Qt::Key_1 + pick(6)), "digit");
        }
        if (kind < 68) {
            // Mostly a free category of the player whose turn it is.
            std::vector<const Category *> free;
            for (const Category &c : categories()) {
                const int p = state().CurrentPlayer;
                if (p >= 1 && p <= kMaxPlayers && state().UsedTable[p][c.row] == 0) {
                    free.push_back(&c);
                }
            }
            const Category *c = !free.empty() && chance(80)
                                    ? free[std::size_t(pick(int(free.size())))]
                                    : &categories()[std::size_t(pick(int(categories().size())))];
            return click(board(), board::categoryButton(c->row));
        }
        if (kind < 72) {
            return chance(50) ? click(board(), board::kUndoButton) : trigger(board::kUndoItem);
        }
        if (kind < 77 && m_withHelp) {
            return trigger(board::kHelpItem);
        }
        if (kind < 80) {
            return trigger(board::kHiscoreItem);
        }
        if (kind < 83) {
            return trigger(board::kCoachItem);
        }
        if (kind < 87) {
            return chance(70) ? trigger(board::kSoundItem) : click(board(), board::kSoundSwitch);
        }
        if (kind < 89) {
            return chance(50) ? trigger(board::kRestartItem)
                              : click(board(), board::kNewGameButton);
        }
        if (kind < 92) {
            auto *name = m_rig.control<QLineEdit>(board(), board::nameBox(1 + pick(4)));
            if (!name->isVisible() || name->isReadOnly()) {
                return "no name box";
            }
            QTest::keyClicks(name, QStringLiteral("x"));
            return "type into board " + name->objectName().toStdString();
        }
        return computerSteps(20);
    }

    // Steps of the computer players, each with the time a roll needs to reach the screen.
    std::string computerSteps(int n)
    {
        for (int i = 0; i < n; ++i) {
            if (!game().computerToMove()) {
                break;
            }
            app().computerTurns().step();
            ++m_computerSteps;
            settle();
        }
        return "computer steps " + std::to_string(n);
    }

    void gameFinished()
    {
        ++m_games;
        std::vector<HiscoreEntry> persons;
        for (int k = 1; k <= state().PlayerCount; ++k) {
            if (state().ComputerLevel[k] == 0) {
                persons.push_back({state().PlayerName[k], totalOf(state(), k)});
            }
        }
        if (!m_hiscores) {
            m_hiscores = resetHiscoreList();
        }
        mergeResults(*m_hiscores, persons);
    }

    std::string trace() const
    {
        return "seed " + std::to_string(m_seed) + ", step " + std::to_string(m_step) + ": " +
               m_what;
    }

    void check()
    {
        SCOPED_TRACE(trace());
        const GameState &s = state();
        const bool someWindow = board()->isVisible() || setup()->isVisible() ||
                                app().help().isVisible() || app().hiscores().isVisible();
        ASSERT_TRUE(someWindow) << "no window of the game is shown";

        // The board is a view of the model.
        for (int p = 1; p <= kMaxPlayers; ++p) {
            for (int c = 0; c < kCellCount; ++c) {
                const auto *cell = board()->findChild<QLabel *>(board::cell(p, c));
                ASSERT_EQ(cell->text().toStdString(), cellText(s, p, c))
                    << "player " << p << " cell " << c;
            }
            ASSERT_EQ(m_rig.control<QLineEdit>(board(), board::nameBox(p))->text().toStdString(),
                      s.PlayerName[p]);
        }
        ASSERT_EQ(m_rig.control<QWidget>(board(), board::kRemainBox)
                      ->property("text")
                      .toString()
                      .toStdString(),
                  throwsText(s));
        ASSERT_EQ(action(board::kSoundItem)->isChecked(), s.SoundOff == 0)
            << "the menu's sound check mark";
        ASSERT_EQ(m_rig.control<QAbstractButton>(board(), board::kSoundSwitch)->isChecked(),
                  s.SoundOff != 0)
            << "the sound button";
        const bool settled = game().flags().RollPending == 0 && !game().rolling();
        if (settled) {
            for (int k = 1; k <= kDice; ++k) {
                const auto *die = m_rig.control<DiePicture>(board(), board::die(k));
                if (s.DieShown[k].face != 0) {
                    ASSERT_EQ(die->face(), s.DieShown[k].face) << "die " << k;
                    ASSERT_EQ(die->style(), s.DieShown[k].style) << "die " << k;
                }
            }
        }

        // Never stuck: a person has a legal move, a computer ends its turn.
        const bool inGame = game().inProgress() && board()->isVisible() && settled;
        const int p = s.CurrentPlayer;
        if (inGame && !game().computerToMove()) {
            bool freeRow = false;
            for (const Category &c : categories()) {
                freeRow = freeRow || s.UsedTable[p][c.row] == 0;
            }
            ASSERT_TRUE(s.ThrowsLeft[p] > 0 || (s.MayChoose != 0 && freeRow))
                << "a person with no legal move";
        }
        const std::string turn = std::to_string(p) + "/" + std::to_string(entriesInGame(s)) + "/" +
                                 std::to_string(game().inProgress());
        if (turn != m_turn) {
            m_turn = turn;
            m_computerSteps = 0;
        }
        ASSERT_LT(m_computerSteps, 120) << "a computer's turn does not end";

        // The save on disk is the game: it reads back to what the board shows.
        if (inGame && m_entries < entriesInGame(s)) {
            m_entries = entriesInGame(s);
        }
        if (game().inProgress() && settled) {
            const std::string expected = formatSavedGame(captureGame(s));
            // The saves are written on the keeper's thread: every one the step asked for is on
            // disk once the keeper is idle, however long the disk takes.
            app().waitForSaves();
            const std::optional<std::string> disk = readTextIfAny(app().savePath());
            std::string why;
            const std::optional<SavedGame> read = disk ? parseSavedGame(*disk, &why) : std::nullopt;
            if (disk) {
                ASSERT_TRUE(read) << "the save cannot be read: " << why << "\n" << *disk;
            }
            // A new game before its first entry keeps the game it left behind on disk.
            if (entriesInGame(s) > 0) {
                ASSERT_TRUE(read.has_value()) << "no save of a game with entries";
                ASSERT_EQ(gamePart(*read), expected) << "the save on disk is not the game";
            }
        }

        // hi.dat holds the persons of every finished game, once, from the moment the game has
        // stored them (on a thread of its own).
        if (m_hiscores) {
            QElapsedTimer clock;
            clock.start();
            while (game().storingResults() && clock.elapsed() < 5000) {
                QTest::qWait(1);
            }
            ASSERT_FALSE(game().storingResults()) << "a finished game's results are not stored";
            const std::optional<std::string> hi = readTextIfAny(m_rig.hiPath);
            ASSERT_TRUE(hi.has_value()) << "a finished game left no hi.dat";
            ASSERT_EQ(*hi, formatHiscores(*m_hiscores));
        }
    }

    std::uint64_t m_seed;
    std::mt19937_64 m_pick;
    std::mt19937_64 m_dice;
    AppRig m_rig;
    int m_step = 0;
    std::string m_what;
    bool m_setUp = false; // a game was set up in this run of the program
    // The help window during a game, F1 and its Back (HEXAROLL_INTERLEAVE_HELP=0 leaves it
    // out, to tell its faults from the others').
    bool m_withHelp = envNumber("HEXAROLL_INTERLEAVE_HELP", 1) != 0;
    std::optional<std::string> m_offered;
    std::optional<HiscoreList> m_hiscores; // what hi.dat must hold, once a game has finished
    std::string m_turn;
    int m_computerSteps = 0;
    int m_games = 0;
    int m_entries = 0;
    int m_kills = 0;
};

} // namespace

// The seeds that run in the test command; each takes a few seconds.
TEST(Interleaving, EveryCommandAgainstEveryOtherKeepsTheGameWhole)
{
    std::vector<std::uint64_t> seeds{1, 2, 3};
    if (qEnvironmentVariableIsSet("HEXAROLL_INTERLEAVE_SEED")) {
        seeds = {envNumber("HEXAROLL_INTERLEAVE_SEED", 1)};
    }
    const int steps = int(envNumber("HEXAROLL_INTERLEAVE_STEPS", 1500));
    const auto seconds = std::chrono::seconds(envNumber("HEXAROLL_INTERLEAVE_SECONDS", 0));
    const auto end = std::chrono::steady_clock::now() + seconds;
    std::uint64_t next = envNumber("HEXAROLL_INTERLEAVE_FIRST_SEED", 1000);
    for (std::size_t i = 0; i < seeds.size() || std::chrono::steady_clock::now() < end; ++i) {
        const std::uint64_t seed = i < seeds.size() ? seeds[i] : next++;
        Interleaving run(seed);
        run.run(steps);
        std::printf("interleaving: seed %llu, %d steps, %d games finished, %d kills%s\n",
                    static_cast<unsigned long long>(seed), steps, run.games(), run.kills(),
                    HasFailure() ? " FAILED" : "");
        std::fflush(stdout);
        if (HasFailure()) {
            std::printf("replay with HEXAROLL_INTERLEAVE_SEED=%llu\n",
                        static_cast<unsigned long long>(seed));
            break;
        }
    }
}
