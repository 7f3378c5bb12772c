// Every multiset of zero to six dice, as the computer players hold and throw them.
#pragma once

#include "scoring.h"

#include <array>
#include <cstdint>

namespace hexaroll::strategy {

// 924 multisets of 0..6 dice over the faces 1..6. Indexes 0..461 are the throws of six dice in
// the order of the core's throwIndex, so their scores come straight from scoresOfThrow; the
// smaller multisets follow, five dice first and the empty hold last.
inline constexpr int kMultisets = 924;
inline constexpr int kRolls = kDistinctThrows; // 462
inline constexpr int kEmptySet = kMultisets - 1;

struct DiceSets
{
    std::array<std::array<std::uint8_t, 7>, kMultisets> count{}; // count[m][face 1..6]
    std::array<std::uint8_t, kMultisets> size{};
    std::array<std::array<std::int16_t, 6>, kMultisets> plus{};  // m + face f+1, -1 if 6 dice
    std::array<std::array<std::int16_t, 6>, kMultisets> minus{}; // m - face f+1, -1 if none
    std::array<int, 8> sizeStart{}; // multisets of size s are [sizeStart[s], sizeStart[s]+n)
    std::array<int, 8> sizeEnd{};

    // The multiset of the given counts (count[1..6], total at most six).
    int indexOf(const std::array<std::uint8_t, 7> &counts) const;

    static const DiceSets &instance();

private:
    DiceSets();
    std::array<std::int16_t, 117649> m_indexOfKey{};
};

} // namespace hexaroll::strategy
