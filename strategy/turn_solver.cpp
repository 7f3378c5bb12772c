/*
 * Works out the best expected worth of a turn by backward induction on the throws left. The
 * constructor fills lookup tables of scores and face counts once. solve() then builds one layer of
 * m_w per number of throws left, starting from 0, and hands the best holds of each layer to the
 * next through m_max. value() and startValue() read those layers, so they need a solve() that
 * reached the number asked for.
 */
#include "turn_solver.h"

#include <algorithm>
#include <limits>

namespace hexaroll::strategy {

TurnSolver::TurnSolver()
{
    const DiceSets &sets = DiceSets::instance();
    for (int roll = 0; roll < kRolls; ++roll) {
        const CategoryScores &scores = scoresOfThrow(roll);
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            m_score[c][roll] = scores[c];
        }
        for (int face = 1; face <= 6; ++face) {
            m_faceCount[face][roll] = sets.count[roll][face];
        }
    }
}

// Needs only the constructor's tables and `ends`, not a solve(). It doesn't test freeMask, so the
// caller must pass a free category.
float TurnSolver::entryValue(const TurnEnds &ends, int left, int roll, int c) const
{
    if (ends.byScore[c] != nullptr) {
        // With span 40, a score of 25 and 3 left, the index is 25 * 40 + 3 = 1003. `left` must
        // stay below span or the read runs into the next score's row.
        return ends.byScore[c][std::size_t(m_score[c][roll]) * std::size_t(ends.span) +
                               std::size_t(left)];
    }
    const int n = c < kUpperCategories ? m_faceCount[c + 1][roll] : 0;
    return m_score[c][roll] + ends.bonus[c][n] + ends.value[c][n][left];
}

void TurnSolver::solve(const TurnEnds &ends, int maxLeft)
{
    const DiceSets &sets = DiceSets::instance();
    m_maxLeft = maxLeft;
    m_w.resize(static_cast<std::size_t>(maxLeft + 1) * kMultisets);
    for (int left = 0; left <= maxLeft; ++left) {
        float *w = m_w.data() + static_cast<std::size_t>(left) * kMultisets;
        // The best entry of every throw...
        std::fill(m_best.begin(), m_best.begin() + kRolls, -std::numeric_limits<float>::infinity());
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            // At least one category must be free, or every throw keeps minus infinity.
            if ((ends.freeMask >> c & 1U) == 0) {
                continue;
            }
            if (ends.byScore[c] != nullptr) {
                const float *worth = ends.byScore[c] + left;
                const float *score = m_score[c].data();
                const auto span = std::size_t(ends.span);
                for (int roll = 0; roll < kRolls; ++roll) {
                    m_best[roll] =
                        std::max(m_best[roll], worth[std::size_t(score[roll]) * span]);
                }
            } else if (c < kUpperCategories) {
                const int face = c + 1;
                // An upper entry depends on the throw only through its count of the face, so seven
                // sums serve every throw. For face 4 and n = 3 the sum is 12 + bonus[3][3] +
                // value[3][3][left].
                std::array<float, 7> entry{};
                for (int n = 0; n <= kDice; ++n) {
                    entry[n] = float(face * n) + ends.bonus[c][n] + ends.value[c][n][left];
                }
                const std::uint8_t *counts = m_faceCount[face].data();
                for (int roll = 0; roll < kRolls; ++roll) {
                    m_best[roll] = std::max(m_best[roll], entry[counts[roll]]);
                }
            } else {
                const float end = ends.bonus[c][0] + ends.value[c][0][left];
                const float *score = m_score[c].data();
                for (int roll = 0; roll < kRolls; ++roll) {
                    m_best[roll] = std::max(m_best[roll], score[roll] + end);
                }
            }
        }
        // ... or the best hold for another throw, when one is left.
        if (left > 0) {
            for (int roll = 0; roll < kRolls; ++roll) {
                // m_max still holds the layer for left - 1, written at the end of the previous
                // pass.
                m_best[roll] = std::max(m_best[roll], m_max[roll]);
            }
        }
        std::copy(m_best.begin(), m_best.begin() + kRolls, w);
        // A hold of fewer dice is worth the mean over the face of one more die.
        for (int size = 5; size >= 0; --size) {
            for (int m = sets.sizeStart[size]; m < sets.sizeEnd[size]; ++m) {
                const auto &plus = sets.plus[m];
                w[m] =
                    (w[plus[0]] + w[plus[1]] + w[plus[2]] + w[plus[3]] + w[plus[4]] + w[plus[5]]) *
                    (1.0f / 6.0f);
            }
        }
        if (left == maxLeft) {
            break;
        }
        // The best hold within each multiset, for the next number of throws left.
        m_max[kEmptySet] = w[kEmptySet];
        // Sizes go up here: m_max of each set one die smaller already covers all its own subsets,
        // so comparing at most six neighbours finds the best of every hold.
        for (int size = 1; size <= 6; ++size) {
            for (int m = sets.sizeStart[size]; m < sets.sizeEnd[size]; ++m) {
                float best = w[m];
                const auto &minus = sets.minus[m];
                for (int f = 0; f < 6; ++f) {
                    if (minus[f] >= 0) {
                        best = std::max(best, m_max[minus[f]]);
                    }
                }
                m_max[m] = best;
            }
        }
    }
}

} // namespace hexaroll::strategy
