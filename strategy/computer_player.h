// The computer players of the three levels, each choosing one move at a time.
#pragma once

#include "engine.h"

#include <optional>
#include <random>
#include <string_view>

namespace hexaroll::strategy {

enum class Level { Easy, Medium, Hard };

std::optional<Level> levelOfName(std::string_view name); // "easy", "medium", "hard"
const char *levelName(Level level);

class ComputerPlayer
{
public:
    // `seed` drives the choices of the levels that draw among moves.
    ComputerPlayer(Level level, std::uint64_t seed,
                   const ValueFunction &values = FittedValues::shipped());

    // The move for `view`; the view must have a move (a category free).
    Move choose(const PlayerView &view);
    Level level() const { return m_level; }

private:
    Move chooseEasy(const PlayerView &view);
    Move chooseMedium(const PlayerView &view);

    Level m_level;
    Engine m_engine;
    std::mt19937_64 m_random;
    int m_throwsThisTurn = 0;
};

} // namespace hexaroll::strategy
