// What the strategy tests share: names for the categories by their place in a player's list
// (the bits of a used mask), the mask of a state where only some are still free, and a player
// looking at a throw.
#pragma once

#include "engine.h"
#include "state_space.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace hexaroll::testing {

inline constexpr int kThrees = 2;
inline constexpr int kSixes = 5;
inline constexpr int kThreefold = 9;
inline constexpr int kFourfold = 10;
inline constexpr int kFivefold = 11;
inline constexpr int kStraight15 = 12;
inline constexpr int kStraight26 = 13;
inline constexpr int kStraight16 = 14;
inline constexpr int kChance = 18;
inline constexpr int kGrand = 19;

// Every category used but those in `free`.
inline std::uint32_t onlyFree(std::initializer_list<int> free)
{
    std::uint32_t used = strategy::kAllUsed;
    for (int c : free) {
        used &= ~(1U << c);
    }
    return used;
}

// A player who has thrown `dice`, may hold them, and has `throwsLeft` throws to come.
inline strategy::PlayerView thrown(std::uint32_t used, std::array<int, 6> dice, int throwsLeft)
{
    strategy::PlayerView v;
    v.usedMask = used;
    v.thrown = true;
    v.canHold = true;
    v.dice = dice;
    v.throwsLeft = throwsLeft;
    return v;
}

} // namespace hexaroll::testing
