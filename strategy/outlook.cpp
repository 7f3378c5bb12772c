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

// For every throw, the distinct holds of its dice but all six, in the order the engine lists
// its moves, so that a tie between two holds is broken the same way.
struct Holds
{
    std::array<int, kRolls + 1> start{};
    std::vector<std::int16_t> sets;

    Holds()
    {
        const DiceSets &dice = DiceSets::instance();
        for (int roll = 0; roll < kRolls; ++roll) {
            start[std::size_t(roll)] = int(sets.size());
            const auto &counts = dice.count[std::size_t(roll)];
            std::array<std::uint8_t, 7> keep{};
            auto visit = [&](auto &self, int face) -> void {
                if (face > 6) {
                    if (keep[1] + keep[2] + keep[3] + keep[4] + keep[5] + keep[6] < kDice) {
                        sets.push_back(std::int16_t(dice.indexOf(keep)));
                    }
                    return;
                }
                for (int n = 0; n <= counts[std::size_t(face)]; ++n) {
                    keep[std::size_t(face)] = std::uint8_t(n);
                    self(self, face + 1);
                }
                keep[std::size_t(face)] = 0;
            };
            visit(visit, 1);
        }
        start[kRolls] = int(sets.size());
    }

    static const Holds &instance()
    {
        static const Holds holds;
        return holds;
    }
};

// What the expected-score player does with throw `roll` and `left` throws left after it: the
// category it enters (>= 0), or -1 - h to throw again holding h. As the engine chooses: the
// highest value, an entry before a hold of the same value, the first category or hold listed.
int decision(const TurnSolver &solver, const TurnEnds &ends, int left, int roll)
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
    if (left > 0) {
        const Holds &holds = Holds::instance();
        for (int k = holds.start[std::size_t(roll)]; k < holds.start[std::size_t(roll) + 1]; ++k) {
            const int h = holds.sets[std::size_t(k)];
            const float v = solver.value(left - 1, h);
            if (v > best) {
                best = v;
                choice = -1 - h;
            }
        }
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
    for (int left = 0; left <= maxLeft; ++left) {
        for (int roll = 0; roll < kRolls; ++roll) {
            float *out = now.data() + std::size_t(roll) * k;
            const int choice = decision(m_solver, m_ends, left, roll);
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
                float *out = now.data() + std::size_t(m) * k;
                std::fill(out, out + k, 0.0f);
                for (int f = 0; f < 6; ++f) {
                    const float *from = now.data() + std::size_t(dice.plus[std::size_t(m)][std::size_t(f)]) * k;
                    for (std::size_t o = 0; o < k; ++o) {
                        out[o] += from[o];
                    }
                }
                for (std::size_t o = 0; o < k; ++o) {
                    out[o] *= 1.0f / 6.0f;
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
        for (int roll = 0; roll < kRolls; ++roll) {
            const double p = mass[std::size_t(roll)];
            if (p == 0.0) {
                continue;
            }
            mass[std::size_t(roll)] = 0.0;
            const int choice = decision(m_solver, m_ends, left, roll);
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
