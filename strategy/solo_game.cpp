/*
 * Plays a whole game on a plain GameState with no board, for one or more players in turn. Each
 * turn is one or more throws followed by an entry, which scores, credits the next throws and
 * passes the turn on. A move that is not allowed returns false before anything changes.
 */
#include "solo_game.h"

#include "scoring.h"

namespace hexaroll::strategy {

SoloGame::SoloGame(DiceRandom &random, int players) : m_random(random)
{
    m_s.PlayerCount = players;
    m_s.CurrentPlayer = 1;
    m_s.UndoPlayer = -1;
    m_s.ThrowsLeft.fill(kThrowsPerTurn);
}

bool SoloGame::over() const
{
    // Player 1 begins and turns go round in order, so the last player fills its categories last;
    // when that one is done, all are.
    return (view(m_s.PlayerCount).usedMask & kAllUsed) == kAllUsed;
}

bool SoloGame::throwDice(const std::array<bool, 6> &hold)
{
    const int p = m_s.CurrentPlayer;
    if (over() || m_s.ThrowsLeft[p] <= 0) {
        return false;
    }
    bool thrownThisTurn = false;
    for (int k = 1; k <= kDice; ++k) {
        // `enter` zeroes DieWork, so a die that is not 0 was thrown in this turn.
        thrownThisTurn = thrownThisTurn || m_s.DieWork[k] != 0;
    }
    for (int k = 1; k <= kDice; ++k) {
        // As on the board, no hold changes before the turn's first throw, nor after the help
        // window until the next throw.
        if (hold[k - 1] != (m_s.DieHeld[k] != 0) && !thrownThisTurn) {
            return false;
        }
    }
    for (int k = 1; k <= kDice; ++k) {
        m_s.DieHeld[k] = hold[k - 1] ? 1 : 0;
        if (m_s.DieHeld[k] == 0) {
            m_s.DieValue[k] = m_random.nextDie();
            m_s.DieWork[k] = m_s.DieValue[k];
        }
    }
    --m_s.ThrowsLeft[p];
    m_s.MayChoose = 1;
    return true;
}

bool SoloGame::enter(int category)
{
    if (category < 0 || category >= kCategoriesPerPlayer || m_s.MayChoose == 0) {
        return false;
    }
    const Category &c = categories()[static_cast<std::size_t>(category)];
    const int p = m_s.CurrentPlayer;
    if (m_s.UsedTable[p][c.row] != 0) {
        return false;
    }
    m_s.UsedTable[p][c.row] = 1;
    applyRule(m_s, c);
    // Added to what is left, so unused throws carry over to later turns.
    m_s.ThrowsLeft[p] += kThrowsPerTurn;
    if (p < m_s.PlayerCount || !over()) {
        m_s.CurrentPlayer = p % m_s.PlayerCount + 1;
    }
    m_s.MayChoose = 0;
    for (int k = 1; k <= kDice; ++k) {
        m_s.DieHeld[k] = 0;
        m_s.DieWork[k] = 0;
    }
    return true;
}

bool SoloGame::play(const Move &move)
{
    return move.kind == Move::Kind::Enter ? enter(move.category) : throwDice(move.hold);
}

int SoloGame::total(int player) const
{
    return view(player).banked;
}

} // namespace hexaroll::strategy
