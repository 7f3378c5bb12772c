// The engine: every move open to a player after a throw, valued by its expected final score.
#pragma once

#include "outlook.h"
#include "turn_solver.h"
#include "value_function.h"

#include <array>
#include <cstdint>
#include <span>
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
    // The holds may be changed: the dice were thrown in this turn and the help window has not
    // been opened since. Without it the next throw keeps exactly the dice held now.
    bool canHold = false;
    std::array<int, 6> dice{};  // the faces on show, die 1 first
    std::array<bool, 6> held{}; // the dice held now, die 1 first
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
    // From Engine::winMoves: what Hard maximises in a game with others, the chance to finish
    // first after this move plus Engine::kPointWorth for every point of expected score.
    double chance = -1;
};

// What a player's final score is likely to be, seen from the start of a turn: around the
// table's expected score (less what the engine's own play falls short of it by), with the
// spread measured in the engine's games for the number of categories free. While the bonus
// is open the score is two such bells 50 points apart, the upper one weighted by the chance
// of the bonus (what the bonus adds to the table's value, over 50). A finished game is its
// total.
struct Forecast
{
    double mean = 0; // of the whole, the bonus's chance included
    double sd = 0;   // of each bell
    double bonusChance = 0;
};
Forecast forecastOf(const ValueFunction &values, std::uint32_t usedMask, int upperSum, int throws,
                    int banked);

class Engine
{
public:
    // What a point of expected score is worth besides the chance to finish first.
    static constexpr double kPointWorth = 0.003;

    explicit Engine(const ValueFunction &values = FittedValues::shipped());

    // Every move open in `view`, best first. Before the turn's first throw the only move is
    // the throw with nothing held; while the holds cannot change, the only throw is the one
    // with the dice held now; with no throw left only entries remain; none once every
    // category is used.
    std::vector<Move> moves(const PlayerView &view);
    Move best(const PlayerView &view);
    // The same moves, each with its chance to finish first ahead of `rivals` (the other
    // players, between turns) in `chance`, the best chance first; among moves of the same
    // chance the higher expected score first.
    std::vector<Move> winMoves(const PlayerView &view, std::span<const PlayerView> rivals);

private:
    // The moves of moves() in the order they are listed, with their chances when `rivals`.
    std::vector<Move> listMoves(const PlayerView &view, const std::span<const PlayerView> *rivals);
    void prepare(std::uint32_t usedMask, int upperSum, int maxLeft);
    void prepareWin(const PlayerView &view, std::span<const PlayerView> rivals, int maxLeft);

    const ValueFunction &m_values;
    TurnSolver m_solver;
    TurnEnds m_ends;
    std::vector<float> m_buffer;
    std::uint32_t m_mask = ~0U;
    int m_upper = -1;
    // The turn solved for the chance to finish first, and what it was solved for.
    TurnSolver m_winSolver;
    TurnEnds m_winEnds;
    std::vector<float> m_winBuffer;
    std::vector<int> m_winKey;
    Outlook m_outlook;
};

} // namespace hexaroll::strategy
