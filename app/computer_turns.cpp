#include "computer_turns.h"

#include "game_flow.h"

#include <QApplication>
#include <random>

namespace hexaroll {

ComputerTurns::ComputerTurns(Game &game, QWidget *board, std::chrono::milliseconds pace)
    : m_game(game), m_board(board)
{
    m_timer.setObjectName(QStringLiteral("ComputerTimer"));
    m_timer.setInterval(pace);
    connect(&m_timer, &QTimer::timeout, this, &ComputerTurns::step);
    m_timer.start();
}

ComputerTurns::~ComputerTurns() = default;

void ComputerTurns::setPace(std::chrono::milliseconds pace)
{
    m_timer.setInterval(pace);
}

bool ComputerTurns::undoChanceOpen()
{
    const GameState &s = m_game.state();
    const int undo = s.UndoPlayer;
    if (s.MayChoose != 0 || undo < 1 || undo > kMaxPlayers || s.ComputerLevel[undo] != 0) {
        return false;
    }
    // A new entry, or the same state come back another way (a resumed game), starts the
    // chance afresh.
    const std::string now = decisionSnapshot(s);
    if (!m_chanceClock.isValid() || m_chanceEntry != m_game.entriesMade() || m_chanceState != now) {
        m_chanceEntry = m_game.entriesMade();
        m_chanceState = now;
        m_chanceClock.start();
    }
    return m_chanceClock.elapsed() < m_undoChance.count();
}

bool ComputerTurns::paused() const
{
    if (!m_board || !m_board->isVisible() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget()) {
        return true;
    }
    // Another of the game's windows on the screen (setup, hi-scores, help, about) has the
    // player's attention; the coach, a tool window beside the board, does not.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != m_board && w->isVisible() && w->windowType() != Qt::Tool &&
            w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) {
            return true;
        }
    }
    return false;
}

strategy::ComputerPlayer &ComputerTurns::playerFor(int player)
{
    const int level = m_game.state().ComputerLevel[player];
    if (!m_players[player] || m_levels[player] != level) {
        const auto kind = level == 1   ? strategy::Level::Easy
                          : level == 2 ? strategy::Level::Medium
                                       : strategy::Level::Hard;
        m_players[player] =
            std::make_unique<strategy::ComputerPlayer>(kind, std::random_device{}());
        m_levels[player] = level;
    }
    return *m_players[player];
}

void ComputerTurns::step()
{
    const GameState &s = m_game.state();
    const int p = s.CurrentPlayer;
    const bool rolling = m_game.rolling() || m_game.flags().RollPending != 0;
    if (rolling) {
        m_sawRoll = true;
    } else if (m_sawRoll || !m_diceShown.isValid()) {
        // The first step that finds the roll on the screen: the dice have been there since
        // about now.
        m_sawRoll = false;
        m_diceShown.start();
    }
    if (!m_game.computerToMove()) {
        m_plan.reset();
        m_chanceClock.invalidate();
        return;
    }
    // The plan is kept through a pause: asked again, Medium would draw another move.
    if (paused()) {
        // A person's time is time with the board on the screen: back from the pause, the dice
        // the computer enters are shown a whole dwell, and a person's entry may be taken back
        // for a whole undo chance, however long the pause was.
        m_diceShown.invalidate();
        if (m_chanceClock.isValid()) {
            m_chanceClock.start();
        }
        return;
    }
    if (rolling || undoChanceOpen()) {
        return;
    }
    const strategy::PlayerView view = strategy::viewOf(s, p);
    if ((view.usedMask & strategy::kAllUsed) == strategy::kAllUsed) {
        return;
    }
    const std::string now = decisionSnapshot(s);
    if (!m_plan || now != m_planFor) {
        m_plan = playerFor(p).choose(view, strategy::rivalsOf(s, p));
        m_planFor = now;
    }
    if (m_plan->kind == strategy::Move::Kind::Enter) {
        // A person sees the dice the computer enters before they go.
        if (m_diceShown.isValid() && m_diceShown.elapsed() < m_dwell.count()) {
            return;
        }
        const int category = m_plan->category;
        m_plan.reset();
        m_game.ChooseCategory(categories()[static_cast<std::size_t>(category)].row,
                              Mover::Computer);
        return;
    }
    // The holds one die a step, so that they are on the screen before the throw. A hold the
    // game refuses stays as it is, and the throw follows: the turn never waits for a step
    // that cannot be made.
    for (int k = 1; k <= kDice; ++k) {
        if ((s.DieHeld[k] != 0) != m_plan->hold[k - 1] && m_game.ToggleHold(k, Mover::Computer)) {
            return;
        }
    }
    m_plan.reset();
    if (m_game.ThrowCommand(Mover::Computer)) {
        m_sawRoll = true; // the dwell starts again when this roll is on the screen
    }
}

} // namespace hexaroll
