// The states between two turns of a solitaire game: the categories used, the upper sum as far as
// it still matters for the bonus, and the throws in the account.
#pragma once

#include "game_state.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hexaroll::strategy {

inline constexpr int kBonusLine = kBonusThreshold + 1; // the upper sum that earns the bonus
inline constexpr int kDecided = kBonusLine; // upper sum of a state whose bonus is settled
inline constexpr int kMaxThrows = mostThrows(kCategoriesPerPlayer - 1); // 41
inline constexpr std::uint32_t kAllUsed = (1U << kCategoriesPerPlayer) - 1;

// Throws in the account at the start of a turn with `used` categories entered: at least 3,
// at most mostThrows(used).
constexpr int minThrows(int /*used*/)
{
    return kThrowsPerTurn;
}
constexpr int throwCounts(int used)
{
    return mostThrows(used) - minThrows(used) + 1;
}

// The upper sum as it matters: kDecided once the bonus is earned or out of reach with the
// upper categories still free (bit c of `usedMask`: category c used, the upper ones 0..5).
int canonicalUpper(int upperSum, std::uint32_t usedMask);

// An entry of `score` points in category `category` from the state upper sum `upperSum`
// (canonical), leaving the categories `after` used: the state upper sum it leads to and the
// bonus it earns (an upper entry can earn it while the bonus is still open).
struct UpperStep
{
    int sum = 0;   // canonical
    int bonus = 0; // 0 or kBonus
};
UpperStep upperStep(int upperSum, std::uint32_t after, int category, int score);

// The upper sums a state can have with the given upper categories used: index 0 is kDecided,
// the others the sums below the line that they can make and the free ones can still lift.
class UpperStates
{
public:
    static const UpperStates &instance();
    const std::vector<int> &sums(std::uint32_t usedMask) const { return m_sums[usedMask & 63]; }
    int index(std::uint32_t usedMask, int canonicalSum) const
    {
        return m_index[usedMask & 63][canonicalSum];
    }

private:
    UpperStates();
    std::array<std::vector<int>, 64> m_sums;
    std::array<std::array<std::int8_t, kBonusLine + 1>, 64> m_index{};
};

// Every turn-start state, layer by layer (a layer: the states with the same number of used
// categories), numbered densely: state = layer offset of the used mask + upper index * throw
// counts + (throws - 3). Only upper sums that the used upper categories can make are counted.
class StateSpace
{
public:
    static const StateSpace &instance();

    const std::vector<int> &upperSums(std::uint32_t usedMask) const
    {
        return UpperStates::instance().sums(usedMask);
    }
    int upperIndex(std::uint32_t usedMask, int canonicalSum) const
    {
        return UpperStates::instance().index(usedMask, canonicalSum);
    }

    int layerOf(std::uint32_t usedMask) const;
    const std::vector<std::uint32_t> &masks(int layer) const { return m_masks[layer]; }
    std::uint64_t layerSize(int layer) const { return m_layerSize[layer]; }
    std::uint64_t offset(std::uint32_t usedMask) const { return m_offset[usedMask]; }
    std::uint64_t index(std::uint32_t usedMask, int canonicalSum, int throws) const;
    std::uint64_t totalStates() const;

private:
    StateSpace();
    std::array<std::vector<std::uint32_t>, kCategoriesPerPlayer + 1> m_masks;
    std::array<std::uint64_t, kCategoriesPerPlayer + 1> m_layerSize{};
    std::vector<std::uint64_t> m_offset; // by used mask, within its layer
};

} // namespace hexaroll::strategy
