// A game on the core's state and scoring, with no view: what self-play, the tests and the
// solver's measurements play through. One player by default; with more, the turns go round
// from player 1 as in the game.
#pragma once

#include "computer_player.h"
#include "dice.h"
#include "game_state.h"

#include <functional>

namespace hexaroll::strategy {

class SoloGame
{
public:
    explicit SoloGame(DiceRandom &random, int players = 1);

    GameState &state() { return m_s; }
    const GameState &state() const { return m_s; }
    // The view of the player whose turn it is, and of every player.
    PlayerView view() const { return viewOf(m_s, m_s.CurrentPlayer); }
    PlayerView view(int player) const { return viewOf(m_s, player); }
    int current() const { return m_s.CurrentPlayer; }
    int players() const { return m_s.PlayerCount; }
    bool over() const;

    // The game's rules for a move: false (and nothing changes) when it is not allowed.
    bool throwDice(const std::array<bool, 6> &hold);
    bool enter(int category);
    bool play(const Move &move);
    // The final total with the bonus, or the banked total so far, of player 1 or `player`.
    int total(int player = 1) const;

private:
    GameState m_s;
    DiceRandom &m_random;
};

} // namespace hexaroll::strategy
