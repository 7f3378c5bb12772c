// One player's game on the core's state and scoring, with no view: what self-play, the tests
// and the solver's measurements play through.
#pragma once

#include "computer_player.h"
#include "dice.h"
#include "game_state.h"

#include <functional>

namespace hexaroll::strategy {

class SoloGame
{
public:
    explicit SoloGame(DiceRandom &random);

    GameState &state() { return m_s; }
    const GameState &state() const { return m_s; }
    PlayerView view() const { return viewOf(m_s, 1); }
    bool over() const;

    // The game's rules for a move: false (and nothing changes) when it is not allowed.
    bool throwDice(const std::array<bool, 6> &hold);
    bool enter(int category);
    bool play(const Move &move);
    int total() const; // the final total with the bonus, or the banked total so far

private:
    GameState m_s;
    DiceRandom &m_random;
};

} // namespace hexaroll::strategy
