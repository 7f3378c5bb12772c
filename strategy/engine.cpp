#include "engine.h"

#include "scoring.h"

#include <algorithm>
#include <bit>

namespace hexaroll::strategy {

namespace {

constexpr int kUpperCategories = 6;

int categoryIndexOfRow(int row)
{
    return row < kBonusRow ? row - 1 : row - 2;
}

} // namespace

PlayerView viewOf(const GameState &s, int player)
{
    PlayerView v;
    int lower = 0;
    for (const Category &c : categories()) {
        const int k = categoryIndexOfRow(c.row);
        if (s.UsedTable[player][c.row] != 0) {
            v.usedMask |= 1U << k;
        }
        if (k < kUpperCategories) {
            v.upperSum += s.ScoreTable[player][c.row];
        } else {
            lower += s.ScoreTable[player][c.row];
        }
    }
    v.banked = v.upperSum + lower + (v.upperSum > kBonusThreshold ? kBonus : 0);
    v.throwsLeft = s.ThrowsLeft[player];
    v.thrown = s.MayChoose == 1;
    for (int k = 1; k <= kDice; ++k) {
        v.dice[k - 1] = s.DieValue[k];
        v.canHold = v.canHold || s.DieWork[k] != 0;
    }
    return v;
}

void fillEnds(const ValueFunction &values, std::uint32_t usedMask, int upperSum, int maxLeft,
              TurnEnds &ends, std::vector<float> &buffer)
{
    const int span = maxLeft + 1;
    buffer.assign(std::size_t(kCategoriesPerPlayer) * 7 * std::size_t(span), 0.0f);
    ends.freeMask = kAllUsed & ~usedMask;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        if ((ends.freeMask >> c & 1U) == 0) {
            continue;
        }
        const std::uint32_t after = usedMask | (1U << c);
        const int counts = c < kUpperCategories ? kDice : 0;
        for (int n = 0; n <= counts; ++n) {
            int sum = upperSum;
            float bonus = 0;
            if (c < kUpperCategories && upperSum != kDecided) {
                sum = upperSum + (c + 1) * n;
                bonus = sum >= kBonusLine ? float(kBonus) : 0.0f;
            }
            sum = canonicalUpper(sum, after);
            float *out = buffer.data() + (std::size_t(c) * 7 + std::size_t(n)) * std::size_t(span);
            values.values(after, sum, kThrowsPerTurn, span, out);
            ends.bonus[c][n] = bonus;
            ends.value[c][n] = out;
        }
    }
}

Engine::Engine(const ValueFunction &values) : m_values(values) {}

void Engine::prepare(std::uint32_t usedMask, int upperSum, int maxLeft)
{
    if (usedMask == m_mask && upperSum == m_upper && maxLeft <= m_solver.maxLeft()) {
        return;
    }
    fillEnds(m_values, usedMask, upperSum, maxLeft, m_ends, m_buffer);
    m_solver.solve(m_ends, maxLeft);
    m_mask = usedMask;
    m_upper = upperSum;
}

std::vector<Move> Engine::moves(const PlayerView &view)
{
    std::vector<Move> result;
    if ((view.usedMask & kAllUsed) == kAllUsed) {
        return result;
    }
    const int upper = canonicalUpper(view.upperSum, view.usedMask);
    const int left = std::max(view.throwsLeft, 0);
    if (!view.thrown) {
        if (left > 0) {
            prepare(view.usedMask, upper, left - 1);
            Move m;
            m.expected = view.banked + m_solver.startValue(left);
            result.push_back(m);
        }
        return result;
    }
    prepare(view.usedMask, upper, left);
    const DiceSets &sets = DiceSets::instance();
    std::array<std::uint8_t, 7> counts{};
    for (int face : view.dice) {
        if (face >= 1 && face <= 6) {
            ++counts[face];
        }
    }
    const int roll = sets.indexOf(counts);
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        if ((m_ends.freeMask >> c & 1U) != 0) {
            Move m;
            m.kind = Move::Kind::Enter;
            m.category = c;
            m.expected = view.banked + m_solver.entryValue(m_ends, left, roll, c);
            result.push_back(m);
        }
    }
    if (left > 0) {
        // Every distinct multiset the dice on show can keep, each held by the first dice
        // that show its faces. Without the right to hold, only the throw of all six. Holding
        // all six and throwing only spends a throw: a throw in the account is never worth
        // less than none, so that is never a move.
        std::array<std::uint8_t, 7> keep{};
        auto visit = [&](auto &self, int face) -> void {
            if (face > 6) {
                if (keep[1] + keep[2] + keep[3] + keep[4] + keep[5] + keep[6] == kDice) {
                    return;
                }
                Move m;
                std::array<std::uint8_t, 7> still = keep;
                for (int k = 0; k < kDice; ++k) {
                    const int f = view.dice[k];
                    if (f >= 1 && f <= 6 && still[f] > 0) {
                        --still[f];
                        m.hold[k] = true;
                    }
                }
                m.expected = view.banked + m_solver.value(left - 1, sets.indexOf(keep));
                result.push_back(m);
                return;
            }
            const int most = view.canHold ? counts[face] : 0;
            for (int n = 0; n <= most; ++n) {
                keep[face] = static_cast<std::uint8_t>(n);
                self(self, face + 1);
            }
            keep[face] = 0;
        };
        visit(visit, 1);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const Move &a, const Move &b) { return a.expected > b.expected; });
    return result;
}

Move Engine::best(const PlayerView &view)
{
    std::vector<Move> all = moves(view);
    return all.empty() ? Move{} : all.front();
}

} // namespace hexaroll::strategy
