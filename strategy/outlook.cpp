#include "outlook.h"

#include "dice_sets.h"
#include "scoring.h"
#include "state_space.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace hexaroll::strategy {

namespace {

constexpr int kMaxPoints = 255; // above what two entries and the bonus can give
constexpr int kLastThrows = mostThrows(kCategoriesPerPlayer - 1);
constexpr int kPenultimateThrows = mostThrows(kCategoriesPerPlayer - 2);

// The best hold of every throw for another throw, all six dice held excepted, as the engine
// finds it: the highest value, and of holds of the same value the one it lists first (the
// fewest ones, then the fewest twos, ...). Worked out over the multisets from the smaller ones
// up, each the best of itself and of the holds one die smaller.
class BestHolds
{
public:
    BestHolds()
    {
        const DiceSets &dice = DiceSets::instance();
        for (int m = 0; m < kMultisets; ++m) {
            int key = 0;
            for (int face = 1; face <= 6; ++face) {
                key = key * 7 + dice.count[std::size_t(m)][std::size_t(face)];
            }
            m_order[std::size_t(m)] = key;
        }
    }

    // With `left` throws left after the throw from the hold.
    void find(const TurnSolver &solver, int left)
    {
        const DiceSets &dice = DiceSets::instance();
        for (int size = 0; size < kDice; ++size) {
            for (int m = dice.sizeStart[std::size_t(size)]; m < dice.sizeEnd[std::size_t(size)];
                 ++m) {
                float best = solver.value(left, m);
                int arg = m;
                pick(m, best, arg);
                m_value[std::size_t(m)] = best;
                m_hold[std::size_t(m)] = std::int16_t(arg);
            }
        }
        for (int roll = 0; roll < kRolls; ++roll) {
            float best = -std::numeric_limits<float>::infinity();
            int arg = kEmptySet;
            pick(roll, best, arg);
            m_value[std::size_t(roll)] = best;
            m_hold[std::size_t(roll)] = std::int16_t(arg);
        }
    }
    float value(int roll) const { return m_value[std::size_t(roll)]; }
    int hold(int roll) const { return m_hold[std::size_t(roll)]; }

private:
    // The best of `best` (at `arg`) and the best holds of m less one die.
    void pick(int m, float &best, int &arg) const
    {
        const auto &minus = DiceSets::instance().minus[std::size_t(m)];
        for (int f = 0; f < 6; ++f) {
            const int smaller = minus[std::size_t(f)];
            if (smaller < 0) {
                continue;
            }
            const float v = m_value[std::size_t(smaller)];
            const int h = m_hold[std::size_t(smaller)];
            if (v > best || (v == best && m_order[std::size_t(h)] < m_order[std::size_t(arg)])) {
                best = v;
                arg = h;
            }
        }
    }

    std::array<float, kMultisets> m_value{};
    std::array<std::int16_t, kMultisets> m_hold{};
    std::array<int, kMultisets> m_order{};
};

// What the expected-score player does with throw `roll` and `left` throws left after it: the
// category it enters (>= 0), or -1 - h to throw again holding h (`holds` found for left - 1).
// As the engine chooses: the highest value, an entry before a hold of the same value, the
// first category listed.
int decision(const TurnSolver &solver, const TurnEnds &ends, const BestHolds &holds, int left,
             int roll)
{
    float best = -std::numeric_limits<float>::infinity();
    int choice = -1;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        if ((ends.freeMask >> c & 1U) != 0) {
            const float v = solver.entryValue(ends, left, roll, c);
            if (v > best) {
                best = v;
                choice = c;
            }
        }
    }
    if (left > 0 && holds.value(roll) > best) {
        choice = -1 - holds.hold(roll);
    }
    return choice;
}

} // namespace

std::span<const float> Outlook::LastTurn::at(int throws) const
{
    const std::size_t k = points.size();
    const auto t = std::size_t(std::clamp(throws, 1, mostThrows));
    return {chances.data() + (t - 1) * k, k};
}

Outlook::Outlook(const ValueFunction &values) : m_values(values) {}

const Outlook::LastTurn &Outlook::lastTurn(std::uint32_t usedMask, int upperSum, int throws)
{
    const std::uint64_t key = std::uint64_t(usedMask) << 8 | std::uint64_t(upperSum);
    const int wanted = std::clamp(throws, 1, kLastThrows);
    const auto found = m_last.find(key);
    if (found != m_last.end() && found->second.mostThrows >= wanted) {
        return found->second;
    }
    // Each throw counted costs as much as the others: work out a few more than asked for, so
    // that the next state asking for more seldom has to start again.
    const int counted = std::clamp(
        std::max({wanted, 12, found == m_last.end() ? 0 : 2 * found->second.mostThrows}), 1,
        kLastThrows);
    const DiceSets &dice = DiceSets::instance();
    const int c = std::countr_zero(kAllUsed & ~usedMask);
    const int maxLeft = counted - 1;
    fillEnds(m_values, usedMask, upperSum, maxLeft, m_ends, m_buffer);
    m_solver.solve(m_ends, maxLeft);

    LastTurn last;
    std::array<int, kRolls> outcome{};
    std::array<int, kMaxPoints + 1> outcomeOf{};
    outcomeOf.fill(-1);
    for (int roll = 0; roll < kRolls; ++roll) {
        const int score = scoresOfThrow(roll)[std::size_t(c)];
        const int points = score + upperStep(upperSum, kAllUsed, c, score).bonus;
        if (outcomeOf[std::size_t(points)] < 0) {
            outcomeOf[std::size_t(points)] = int(last.points.size());
            last.points.push_back(points);
        }
        outcome[std::size_t(roll)] = outcomeOf[std::size_t(points)];
    }
    const std::size_t k = last.points.size();
    last.mostThrows = counted;
    last.chances.assign(std::size_t(maxLeft + 1) * k, 0.0f);
    // The chances from every multiset of dice with `left` throws left after the throw that
    // completes them, from those with one throw less.
    std::vector<float> before(std::size_t(kMultisets) * k, 0.0f);
    std::vector<float> now(std::size_t(kMultisets) * k, 0.0f);
    BestHolds holds;
    for (int left = 0; left <= maxLeft; ++left) {
        if (left > 0) {
            holds.find(m_solver, left - 1);
        }
        for (int roll = 0; roll < kRolls; ++roll) {
            float *out = now.data() + std::size_t(roll) * k;
            const int choice = decision(m_solver, m_ends, holds, left, roll);
            if (choice >= 0) {
                std::fill(out, out + k, 0.0f);
                out[outcome[std::size_t(roll)]] = 1.0f;
            } else {
                const float *from = before.data() + std::size_t(-1 - choice) * k;
                std::copy(from, from + k, out);
            }
        }
        for (int size = kDice - 1; size >= 0; --size) {
            for (int m = dice.sizeStart[std::size_t(size)]; m < dice.sizeEnd[std::size_t(size)];
                 ++m) {
                const auto &plus = dice.plus[std::size_t(m)];
                std::array<const float *, 6> from{};
                for (std::size_t f = 0; f < 6; ++f) {
                    from[f] = now.data() + std::size_t(plus[f]) * k;
                }
                float *out = now.data() + std::size_t(m) * k;
                for (std::size_t o = 0; o < k; ++o) {
                    out[o] = (from[0][o] + from[1][o] + from[2][o] + from[3][o] + from[4][o] +
                              from[5][o]) *
                             (1.0f / 6.0f);
                }
            }
        }
        const float *start = now.data() + std::size_t(kEmptySet) * k;
        std::copy(start, start + k, last.chances.data() + std::size_t(left) * k);
        std::swap(before, now);
    }
    return m_last.insert_or_assign(key, std::move(last)).first->second;
}

void Outlook::twoTurns(std::uint32_t usedMask, int upperSum, int throws)
{
    const DiceSets &dice = DiceSets::instance();
    const int maxLeft = std::clamp(throws, 1, kPenultimateThrows) - 1;
    const int span = maxLeft + 1;
    fillEnds(m_values, usedMask, upperSum, maxLeft, m_ends, m_buffer);
    m_solver.solve(m_ends, maxLeft);

    // The chance of ending this turn by an entry of each score in each category with each
    // number of throws left: the dice followed throw by throw under the player's choices.
    std::vector<double> ended(std::size_t(kCategoriesPerPlayer) * (kBonus + 1) * std::size_t(span));
    auto endOf = [&](int c, int score, int left) -> double & {
        return ended[(std::size_t(c) * (kBonus + 1) + std::size_t(score)) * std::size_t(span) +
                     std::size_t(left)];
    };
    std::vector<double> mass(kMultisets, 0.0);
    std::vector<double> held(kMultisets, 0.0);
    mass[kEmptySet] = 1.0;
    BestHolds holds;
    for (int left = maxLeft; left >= 0; --left) {
        // The dice not held fall one by one.
        for (int size = 0; size < kDice; ++size) {
            for (int m = dice.sizeStart[std::size_t(size)]; m < dice.sizeEnd[std::size_t(size)];
                 ++m) {
                const double share = mass[std::size_t(m)] / 6.0;
                if (share == 0.0) {
                    continue;
                }
                for (int f = 0; f < 6; ++f) {
                    mass[std::size_t(dice.plus[std::size_t(m)][std::size_t(f)])] += share;
                }
                mass[std::size_t(m)] = 0.0;
            }
        }
        std::fill(held.begin(), held.end(), 0.0);
        if (left > 0) {
            holds.find(m_solver, left - 1);
        }
        for (int roll = 0; roll < kRolls; ++roll) {
            const double p = mass[std::size_t(roll)];
            if (p == 0.0) {
                continue;
            }
            mass[std::size_t(roll)] = 0.0;
            const int choice = decision(m_solver, m_ends, holds, left, roll);
            if (choice >= 0) {
                endOf(choice, scoresOfThrow(roll)[std::size_t(choice)], left) += p;
            } else {
                held[std::size_t(-1 - choice)] += p;
            }
        }
        std::swap(mass, held);
    }

    // Each end followed by the last turn from the state it leaves.
    m_result.assign(kMaxPoints + 1, 0.0);
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        if ((kAllUsed & ~usedMask) >> c & 1U) {
            const std::uint32_t after = usedMask | 1U << c;
            for (int score = 0; score <= kBonus; ++score) {
                const UpperStep step = upperStep(upperSum, after, c, score);
                const LastTurn *last = nullptr;
                for (int left = 0; left < span; ++left) {
                    const double p = endOf(c, score, left);
                    if (p == 0.0) {
                        continue;
                    }
                    if (last == nullptr) {
                        last = &lastTurn(after, step.sum, span + kThrowsPerTurn - 1);
                    }
                    const std::span<const float> chances = last->at(left + kThrowsPerTurn);
                    for (std::size_t o = 0; o < chances.size(); ++o) {
                        m_result[std::size_t(score + step.bonus + last->points[o])] +=
                            p * chances[o];
                    }
                }
            }
        }
    }
}

std::span<const double> Outlook::pointsToCome(std::uint32_t usedMask, int upperSum, int throws)
{
    const int sum = canonicalUpper(upperSum, usedMask);
    const int free = std::popcount(kAllUsed & ~usedMask);
    if (free == 1) {
        const LastTurn &last = lastTurn(usedMask, sum, throws);
        m_result.assign(kMaxPoints + 1, 0.0);
        const std::span<const float> chances = last.at(throws);
        for (std::size_t o = 0; o < chances.size(); ++o) {
            m_result[std::size_t(last.points[o])] += chances[o];
        }
    } else if (free == 2) {
        twoTurns(usedMask, sum, throws);
    } else {
        m_result.assign(1, 1.0);
    }
    return m_result;
}

} // namespace hexaroll::strategy
