// The engine: every move open to a player after a throw, valued by its expected final score.
#pragma once

#include "turn_solver.h"
#include "value_function.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hexaroll::strategy {

// One player's side of the game, as far as a decision depends on it.
struct PlayerView
{
    std::uint32_t usedMask = 0; // bit c: category c (board order, "One" = 0) entered
    int upperSum = 0;           // the sum of rows 1..6
    int banked = 0;             // the player's total so far, the bonus included once earned
    int throwsLeft = 0;         // throws in the account
    bool thrown = false;        // the dice were thrown in this turn: entries are open
    bool canHold = false;       // the dice may be held (they were thrown in this turn)
    std::array<int, 6> dice{};  // the faces on show, die 1 first
};

// The view of `player` (1..4) in a game's state.
PlayerView viewOf(const GameState &s, int player);

struct Move
{
    enum class Kind { Throw, Enter };
    Kind kind = Kind::Throw;
    std::array<bool, 6> hold{}; // Throw: the dice kept, die 1 first
    int category = -1;          // Enter: board order 0..19
    double expected = 0;        // expected final score of the player after this move
};

// Fills `ends` with the values of `values` for every entry of a turn begun in (usedMask,
// upperSum): the bonus an upper entry earns and the value of the state it leaves, for
// 0..maxLeft throws left. `buffer` holds those values.
void fillEnds(const ValueFunction &values, std::uint32_t usedMask, int upperSum, int maxLeft,
              TurnEnds &ends, std::vector<float> &buffer);

class Engine
{
public:
    explicit Engine(const ValueFunction &values = FittedValues::shipped());

    // Every move open in `view`, best first. Before the turn's first throw the only move is
    // the throw with nothing held; with no throw left only entries remain; none once every
    // category is used.
    std::vector<Move> moves(const PlayerView &view);
    Move best(const PlayerView &view);

private:
    void prepare(std::uint32_t usedMask, int upperSum, int maxLeft);

    const ValueFunction &m_values;
    TurnSolver m_solver;
    TurnEnds m_ends;
    std::vector<float> m_buffer;
    std::uint32_t m_mask = ~0U;
    int m_upper = -1;
};

} // namespace hexaroll::strategy
