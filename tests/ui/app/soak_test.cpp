// A soak through the real windows: thousands of seeded random events (clicks on every control
// of every window, keys, menu commands, timer ticks, new games, the help window opened and
// closed, message boxes closed) with the game's invariants checked after each one.
// HEXAROLL_SOAK_SEED replays a run; HEXAROLL_SOAK_EVENTS sets its length.
#include "about_window.h"
#include "app_rig.h"
#include "board_controls.h"
#include "help_window.h"
#include "hiscore_store.h"
#include "hiscore_window.h"
#include "score_sheet.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <random>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

std::uint64_t envNumber(const char *name, std::uint64_t fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const qulonglong n = value.toULongLong(&ok);
    return ok ? n : fallback;
}

class Soak
{
public:
    explicit Soak(std::uint64_t seed) : m_random(seed)
    {
        m_dice.seed(seed ^ 0x9e3779b97f4a7c15ULL);
    }

    void run(int events)
    {
        rig.app().start();
        for (m_event = 0; m_event < events && !::testing::Test::HasFatalFailure(); ++m_event) {
            feedDice();
            const std::string what = act();
            if (qEnvironmentVariableIsSet("HEXAROLL_SOAK_TRACE")) {
                std::printf("%d %s\n", m_event, what.c_str());
            }
            checkInvariants(what);
        }
    }

    AppRig rig;
    int choices() const { return m_choices; }
    int winners() const { return m_lastWinners; }

private:
    // What a score cell of the board shows.
    std::string cell(int p, int c)
    {
        const auto *label = rig.app().board().findChild<QLabel *>(board::cell(p, c));
        return label != nullptr ? label->text().toStdString() : std::string("missing");
    }
    std::string boardText(const char *name)
    {
        const auto *box = rig.app().board().findChild<QLineEdit *>(QLatin1String(name));
        return box != nullptr ? box->text().toStdString() : std::string("missing");
    }

    // The scripted random source gives every roll and demonstration uniform random dice.
    void feedDice()
    {
        while (rig.random.left() < 200) {
            rig.random.push({std::uniform_int_distribution<int>(1, 6)(m_dice)});
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    QList<QWidget *> visibleWindows()
    {
        QList<QWidget *> shown;
        Composition &app = rig.app();
        const std::array<QWidget *, 5> all{&app.board(), &app.setup(), &app.hiscores(), &app.help(),
                                           &app.about()};
        for (QWidget *w : all) {
            if (w->isVisible()) {
                shown << w;
            }
        }
        return shown;
    }

    std::string clickSomething(QWidget *window)
    {
        QList<QWidget *> controls;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // New games have an event of their own, so that games get played to their end.
            const bool newGame = w->objectName() == board::kNewGameButton;
            if (w->isVisible() && w->isEnabled() && !w->objectName().isEmpty() && !newGame &&
                w->objectName() != QLatin1String("qt_scrollarea_viewport")) {
                controls << w;
            }
        }
        if (controls.isEmpty()) {
            return "nothing to click";
        }
        QWidget *target = controls[pick(int(controls.size()))];
        const std::string name =
            window->objectName().toStdString() + "." + target->objectName().toStdString();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        return "click " + name;
    }

    std::string clickOnBoard(const char *name)
    {
        QWidget *w = rig.app().board().findChild<QWidget *>(QString::fromLatin1(name));
        if (!w || !w->isVisible()) {
            return "board hidden";
        }
        QTest::mouseClick(w, Qt::LeftButton);
        return std::string("click SPELPL.") + name;
    }

    std::string triggerMenu(const char *name)
    {
        if (!rig.app().board().isVisible()) {
            return "menu unreachable";
        }
        if (auto *action = rig.app().board().findChild<QAction *>(QString::fromLatin1(name))) {
            action->trigger();
        }
        return std::string("menu ") + name;
    }

    std::string act()
    {
        const QList<QWidget *> windows = visibleWindows();
        EXPECT_FALSE(windows.isEmpty()) << "no window is shown";
        if (windows.isEmpty()) {
            return "none";
        }
        if (pick(400) == 0) {
            return pick(2) == 0 ? clickOnBoard(board::kNewGameButton)
                                : triggerMenu(board::kRestartItem);
        }
        const int kind = pick(100);
        if (!rig.app().board().isVisible() && kind < 70) {
            return clickSomething(windows[pick(int(windows.size()))]);
        }
        if (kind < 20) {
            // A throw, and mostly time for the timers to roll it.
            const std::string what = clickOnBoard(board::kThrowButton);
            QTest::qWait(pick(4) == 0 ? 0 : 8);
            return what;
        }
        if (kind < 40) {
            const auto &cats = categories();
            return clickOnBoard(board::categoryButton(cats[pick(int(cats.size()))].row));
        }
        if (kind < 48) {
            return clickOnBoard(board::die(1 + pick(6)));
        }
        if (kind < 70) {
            return clickSomething(windows[pick(int(windows.size()))]);
        }
        if (kind < 85) {
            static const Qt::Key keys[] = {Qt::Key_1,     Qt::Key_2,   Qt::Key_3,   Qt::Key_4,
                                           Qt::Key_5,     Qt::Key_6,   Qt::Key_7,   Qt::Key_A,
                                           Qt::Key_Space, Qt::Key_Tab, Qt::Key_Down};
            const Qt::Key key = keys[pick(int(std::size(keys)))];
            QWidget *target = QApplication::focusWidget();
            if (!target || !target->isVisible()) {
                target = windows.front();
            }
            QTest::keyClick(target, key);
            return "key " + std::to_string(key) + " on " + target->objectName().toStdString();
        }
        if (kind < 92) {
            // Menu commands, "&Exit" excepted: it ends the program.
            static const char *actions[] = {board::kHiscoreItem, board::kSoundItem,
                                            board::kHelpItem, board::kAboutItem};
            return triggerMenu(actions[pick(int(std::size(actions)))]);
        }
        if (kind < 95) {
            // The title-bar close of the help window goes back to the board; the others end the
            // program, so the soak leaves them alone.
            QWidget *help = &rig.app().help();
            if (help->isVisible()) {
                QCloseEvent event;
                QCoreApplication::sendEvent(help->windowHandle(), &event);
                QCoreApplication::processEvents();
                return "close HELP";
            }
        }
        QTest::qWait(pick(6));
        return "timer ticks";
    }

    void checkInvariants(const std::string &what)
    {
        SCOPED_TRACE("seed " + std::to_string(seedValue()) + ", event " + std::to_string(m_event) +
                     ": " + what);
        const GameState &s = rig.state();
        int totalUsed = 0;
        std::array<int, 5> usedBy{};
        for (int p = 1; p <= 4; ++p) {
            ASSERT_GE(s.ThrowsLeft[p], 0) << "player " << p;
        }
        if (s.PlayerCount >= 1) {
            ASSERT_GE(s.CurrentPlayer, 1);
            ASSERT_LE(s.CurrentPlayer, s.PlayerCount);
        }
        // The board is a view of the state after every event, undo included.
        for (int p = 1; p <= 4; ++p) {
            for (int c = 0; c < kCellCount; ++c) {
                ASSERT_EQ(cell(p, c), cellText(s, p, c)) << "player " << p << " cell " << c;
            }
            ASSERT_EQ(boardText(("Text" + std::to_string(p)).c_str()), s.PlayerName[p]);
        }
        ASSERT_EQ(boardText(board::kRemainBox), throwsText(s));
        for (int p = 1; p <= 4; ++p) {
            int used = 0;
            for (const Category &c : categories()) {
                const std::string text = cell(p, c.cell);
                ASSERT_EQ(s.UsedTable[p][c.row] == 1, text != " ")
                    << "player " << p << " " << c.caption << " cell \"" << text << "\"";
                if (s.UsedTable[p][c.row] == 1) {
                    ASSERT_EQ(s.ScoreTable[p][c.row], cellValue(text)) << c.caption;
                }
                used += s.UsedTable[p][c.row];
            }
            ASSERT_LE(used, 20);
            usedBy[p] = used;
            totalUsed += used;
        }

        const int winners = countWinnerMessages();
        if (totalUsed > m_lastUsed) {
            ++m_choices;
            for (int p = 1; p <= 4; ++p) {
                int upper = 0;
                for (int row = 1; row <= 6; ++row) {
                    upper += s.ScoreTable[p][row];
                }
                ASSERT_EQ(cell(p, kSumCell), numberText(upper)) << "player " << p;
                ASSERT_EQ(cell(p, kBonusCell), upper > 83 ? "50" : " ") << "player " << p;
                int total = upper + (upper > 83 ? 50 : 0);
                for (const Category &c : categories()) {
                    total += c.row > 7 ? s.ScoreTable[p][c.row] : 0;
                }
                ASSERT_EQ(cell(p, kTotalCell), numberText(total)) << "player " << p;
            }
            bool full = s.PlayerCount >= 1;
            for (int p = 1; p <= s.PlayerCount; ++p) {
                full = full && usedBy[p] == 20;
            }
            ASSERT_EQ(winners > m_lastWinners, full)
                << "the game must end exactly with the last player's 20th choice";
        } else if (winners != m_lastWinners) {
            // Commands given while a roll plays wait for its end and then run in one go, so one
            // event can carry a game's last entry and a new game that clears the table after
            // it: the winner still needs an entry made in this event.
            ASSERT_GT(rig.game().entriesMade(), m_lastEntriesMade) << "a winner without a choice";
        }
        m_lastUsed = totalUsed;
        m_lastWinners = winners;
        m_lastEntriesMade = rig.game().entriesMade();

        const std::string file = readText(rig.hiPath);
        if (!file.empty()) {
            ASSERT_EQ(file, formatHiscores(parseHiscores(file))) << "hi.dat is not whole";
            // While a game's results are being stored (on a thread of their own), hi.dat may
            // hold them before the list in memory does.
            if (!rig.game().storingResults()) {
                ASSERT_EQ(file, formatHiscores(hiscoresOf(s))) << "hi.dat and the list differ";
            }
        }
    }

    int countWinnerMessages() const
    {
        int n = 0;
        for (const ModalCloser::Seen &seen : rig.closer.seen()) {
            n += seen.text.endsWith(QLatin1String(" Wins!")) ? 1 : 0;
        }
        return n;
    }

    static std::uint64_t seedValue() { return envNumber("HEXAROLL_SOAK_SEED", 20261222); }

    std::mt19937_64 m_random;
    std::mt19937_64 m_dice;
    int m_event = 0;
    int m_lastUsed = 0;
    int m_lastWinners = 0;
    unsigned m_lastEntriesMade = 0; // the game's count of entries made, undone ones included
    int m_choices = 0;
};

} // namespace

TEST(Soak, RandomEventsKeepTheGameWhole)
{
    const std::uint64_t seed = envNumber("HEXAROLL_SOAK_SEED", 20261222);
    const int events = int(envNumber("HEXAROLL_SOAK_EVENTS", 6000));
    Soak soak(seed);
    soak.run(events);
    std::printf("soak: seed %llu, %d events, %d choices entered, %d games won\n",
                static_cast<unsigned long long>(seed), events, soak.choices(), soak.winners());
    if (HasFailure()) {
        std::printf("soak failed; replay with HEXAROLL_SOAK_SEED=%llu\n",
                    static_cast<unsigned long long>(seed));
    }
    RecordProperty("seed", std::to_string(seed));
}
