// The computer players of the three levels, each choosing one move at a time.
#pragma once

#include "engine.h"

#include <optional>
#include <random>
#include <span>
#include <string_view>

namespace hexaroll::strategy {

// Easy, Medium and Hard are the game's levels. Expectation is Hard without the play to win:
// it always maximises its own expected score, the measure Hard is compared with.
enum class Level { Easy, Medium, Hard, Expectation };

// "easy", "medium", "hard", "expectation"
std::optional<Level> levelOfName(std::string_view name);
const char *levelName(Level level);

// The views of every player but `player` in a game's state, in the order of play after it.
std::vector<PlayerView> rivalsOf(const GameState &s, int player);

class ComputerPlayer
{
public:
    // Medium never plays a move that gives away more expected points than this against the
    // best.
    static constexpr double kMediumBound = 4.0;

    // `seed` drives the choices of the levels that draw among moves.
    ComputerPlayer(Level level, std::uint64_t seed,
                   const ValueFunction &values = FittedValues::shipped());

    // The move for `view`; the view must have a move (a category free). `rivals` are the
    // other players of the game (none in solitaire), each between turns. Asked again in the
    // same state, Hard gives the same move and Easy the same throw.
    Move choose(const PlayerView &view, std::span<const PlayerView> rivals = {});
    Level level() const { return m_level; }

private:
    Move chooseEasy(const PlayerView &view);
    Move chooseMedium(const PlayerView &view);

    Level m_level;
    Engine m_engine;
    std::mt19937_64 m_random;
    // Easy's turn: the categories used when it began (which no other turn of the game has),
    // the throws in the account before its first throw, and the throws it means to make.
    std::uint32_t m_turnUsed = ~0U;
    int m_turnThrows = 0;
    int m_easyBudget = 0;
};

} // namespace hexaroll::strategy
