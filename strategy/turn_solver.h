// The exact values of one turn: every throw, every hold and every entry, for every number of
// throws left in the account, given the value of each state the turn can end in.
#pragma once

#include "dice_sets.h"
#include "game_state.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hexaroll::strategy {

// What each entry leads to. For category c (board order 0..19) that is free, the value of the
// state after entering it is bonus[c][n] + value[c][n][r], where r is the number of throws
// left after the throw entered and n the count of the category's face in that throw (upper
// categories; the lower ones use n = 0 only). The entry's own score comes from the table.
//
// A category may instead give the whole worth of its entries by their score: byScore[c]
// [score * span + r] is then the worth of entering a throw that scores `score` in c with r
// throws left, and the score is not added (the worth need not be points: it can be a chance
// to win).
struct TurnEnds
{
    std::uint32_t freeMask = 0; // bit c: category c is free
    std::array<std::array<const float *, 7>, kCategoriesPerPlayer> value{};
    std::array<std::array<float, 7>, kCategoriesPerPlayer> bonus{};
    std::array<const float *, kCategoriesPerPlayer> byScore{};
    int span = 0;
};

class TurnSolver
{
public:
    TurnSolver();

    // Values for 0..maxLeft throws left after a throw. Afterwards holdValue(r, h) is the
    // expected value of throwing the dice not in h with r throws left after that throw, and
    // startValue(t) the value of a turn begun with t throws in the account (1..maxLeft+1).
    void solve(const TurnEnds &ends, int maxLeft);

    // Value of the dice `m` (a multiset of six: the throw; fewer: held, the rest to throw)
    // with `left` throws left after the throw that completes them.
    float value(int left, int m) const
    {
        return m_w[static_cast<std::size_t>(left) * kMultisets + m];
    }
    float startValue(int throws) const { return value(throws - 1, kEmptySet); }
    // Value of entering throw `roll` into category c with `left` throws left.
    float entryValue(const TurnEnds &ends, int left, int roll, int c) const;
    int maxLeft() const { return m_maxLeft; }

private:
    std::vector<float> m_w;
    std::array<float, kMultisets> m_best{};
    std::array<float, kMultisets> m_max{};
    std::array<std::array<float, kRolls>, kCategoriesPerPlayer> m_score{};
    std::array<std::array<std::uint8_t, kRolls>, 7> m_faceCount{};
    int m_maxLeft = -1;
};

} // namespace hexaroll::strategy
