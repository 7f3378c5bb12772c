/*
 * Numbers the turn-start states densely, so that a layer's values fit in a plain array. Upper sums
 * that can no longer affect the bonus are merged into kDecided, and UpperStates lists what remains
 * for each set of used upper categories. StateSpace combines those lists with the throw counts
 * into offsets. Both tables are built once, on first use, and are constant afterwards, so threads
 * can share them.
 */
#include "state_space.h"

#include <bit>

namespace hexaroll::strategy {

int canonicalUpper(int upperSum, std::uint32_t usedMask)
{
    if (upperSum >= kBonusLine) {
        return kDecided;
    }
    int stillPossible = 0;
    for (int face = 1; face <= 6; ++face) {
        if ((usedMask >> (face - 1) & 1U) == 0) {
            stillPossible += kDice * face;
        }
    }
    // With only face 6 free, six dice can still add 36; if that falls short of the line, the exact
    // sum no longer matters.
    return upperSum + stillPossible < kBonusLine ? kDecided : upperSum;
}

UpperStep upperStep(int upperSum, std::uint32_t after, int category, int score)
{
    UpperStep step{upperSum, 0};
    if (category < kUpperCategories && upperSum != kDecided) {
        step.sum = upperSum + score;
        // Must precede the canonical step: kDecided also stands for a bonus out of reach, so
        // afterwards the two cases look alike.
        step.bonus = upperBonus(step.sum);
    }
    step.sum = canonicalUpper(step.sum, after);
    return step;
}

UpperStates::UpperStates()
{
    for (std::uint32_t upper = 0; upper < 64; ++upper) {
        // The sums the used upper categories can add up to, each face 0..6 times.
        std::array<bool, 6 * 21 + 1> reach{};
        reach[0] = true;
        for (int face = 1; face <= 6; ++face) {
            if ((upper >> (face - 1) & 1U) == 0) {
                continue;
            }
            // A fresh array keeps a face from being counted twice. Face 5 alone reaches 0, 5, 10
            // and so on up to 30.
            std::array<bool, 6 * 21 + 1> next{};
            for (int s = 0; s < int(reach.size()); ++s) {
                for (int n = 0; n <= kDice && reach[s]; ++n) {
                    next[s + face * n] = true;
                }
            }
            reach = next;
        }
        m_index[upper].fill(-1);
        m_sums[upper].push_back(kDecided);
        m_index[upper][kDecided] = 0;
        for (int s = 0; s < kBonusLine; ++s) {
            // With all six faces used, no open sum passes this test and kDecided is the only
            // entry.
            if (reach[s] && canonicalUpper(s, upper) == s) {
                m_index[upper][s] = static_cast<std::int8_t>(m_sums[upper].size());
                m_sums[upper].push_back(s);
            }
        }
    }
}

const UpperStates &UpperStates::instance()
{
    static const UpperStates states;
    return states;
}

StateSpace::StateSpace()
{
    m_offset.assign(std::size_t{1} << kCategoriesPerPlayer, 0);
    for (std::uint32_t mask = 0; mask <= kAllUsed; ++mask) {
        const int layer = std::popcount(mask);
        m_masks[layer].push_back(mask);
        // The layer's size so far is where this mask's block begins.
        m_offset[mask] = m_layerSize[layer];
        m_layerSize[layer] +=
            std::uint64_t(upperSums(mask).size()) * std::uint64_t(throwCounts(layer));
    }
}

const StateSpace &StateSpace::instance()
{
    static const StateSpace space;
    return space;
}

int StateSpace::layerOf(std::uint32_t usedMask) const
{
    return std::popcount(usedMask);
}

// The sum must be one listed by upperSums for this mask, since others map to -1. With 5 throw
// counts, upper index 2 and one throw above the minimum give offset + 2 * 5 + 1.
std::uint64_t StateSpace::index(std::uint32_t usedMask, int canonicalSum, int throws) const
{
    const int layer = layerOf(usedMask);
    return m_offset[usedMask] +
           std::uint64_t(upperIndex(usedMask, canonicalSum)) * std::uint64_t(throwCounts(layer)) +
           std::uint64_t(throws - minThrows(layer));
}

std::uint64_t StateSpace::totalStates() const
{
    std::uint64_t total = 0;
    for (std::uint64_t size : m_layerSize) {
        total += size;
    }
    return total;
}

} // namespace hexaroll::strategy
