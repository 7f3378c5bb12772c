#include "outlook.h"
#include "strategy_fixture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

using namespace hexaroll;
using namespace hexaroll::strategy;
using namespace hexaroll::testing;

namespace {

// Calls `visit` for each of the 6^n ways n dice can fall, faces 1..6.
void everyFall(int n, const std::function<void(const std::vector<int> &)> &visit)
{
    std::vector<int> dice(std::size_t(n), 1);
    while (true) {
        visit(dice);
        int k = 0;
        while (k < n && dice[std::size_t(k)] == 6) {
            dice[std::size_t(k)] = 1;
            ++k;
        }
        if (k == n) {
            return;
        }
        ++dice[std::size_t(k)];
    }
}

// The chances of each number of points from one throw of six dice scored by `points`.
std::vector<double> oneThrow(const std::function<int(const std::vector<int> &)> &points)
{
    std::vector<double> chances(256, 0.0);
    everyFall(6, [&](const std::vector<int> &dice) { chances[std::size_t(points(dice))] += 1.0; });
    for (double &c : chances) {
        c /= 46656.0;
    }
    return chances;
}

// Chance with two throws: a die is worth throwing again when it shows less than the 3.5 a
// new die brings on average.
std::vector<double> chanceTwoThrows()
{
    // The chances of each sum of n dice thrown again.
    std::array<std::vector<double>, 7> sums;
    for (int n = 0; n <= 6; ++n) {
        sums[std::size_t(n)].assign(37, 0.0);
        everyFall(n, [&](const std::vector<int> &dice) {
            sums[std::size_t(n)][std::size_t(std::accumulate(dice.begin(), dice.end(), 0))] +=
                1.0 / std::pow(6.0, n);
        });
    }
    std::vector<double> chances(256, 0.0);
    everyFall(6, [&](const std::vector<int> &first) {
        int kept = 0;
        int again = 0;
        for (int d : first) {
            if (d >= 4) {
                kept += d;
            } else {
                ++again;
            }
        }
        for (std::size_t sum = 0; sum < 37; ++sum) {
            chances[std::size_t(kept) + sum] += sums[std::size_t(again)][sum] / 46656.0;
        }
    });
    return chances;
}

int sixesWithBonusFrom60(const std::vector<int> &dice)
{
    const int sixes = int(std::count(dice.begin(), dice.end(), 6));
    return 6 * sixes + (60 + 6 * sixes > kBonusThreshold ? kBonus : 0);
}

} // namespace

// The last turn's chances against a count of every way the dice fall, with the play a person
// would work out for these cases.
TEST(Outlook, LastTurnChancesAreTheCountedOnes)
{
    struct Case
    {
        const char *what;
        int category;
        int upperSum;
        int throws;
        std::vector<double> chances;
    };
    const std::vector<Case> cases{
        {"Grand, one throw", kGrand, 0, 1, oneThrow([](const std::vector<int> &d) {
             return std::count(d.begin(), d.end(), d[0]) == 6 ? 50 : 0;
         })},
        {"Chance, one throw", kChance, 0, 1, oneThrow([](const std::vector<int> &d) {
             return std::accumulate(d.begin(), d.end(), 0);
         })},
        {"Chance, two throws", kChance, 0, 2, chanceTwoThrows()},
        {"Sixes from 60, the bonus with four", kSixes, 60, 1, oneThrow(sixesWithBonusFrom60)},
    };
    const FittedValues &values = FittedValues::shipped();
    for (const Case &c : cases) {
        Outlook outlook(values);
        const std::span<const double> got =
            outlook.pointsToCome(onlyFree({c.category}), c.upperSum, c.throws);
        ASSERT_EQ(got.size(), c.chances.size()) << c.what;
        for (std::size_t p = 0; p < got.size(); ++p) {
            EXPECT_NEAR(got[p], c.chances[p], 1e-6) << c.what << ", " << p << " points";
        }
    }
}

// With one or two categories free the table holds the exact expected points, so the chances
// must add up to one and average to the table's value: a fault in following the dice, in the
// throws carried into the last turn or in the points added would show here.
TEST(Outlook, ChancesAverageToTheTableValue)
{
    const FittedValues &values = FittedValues::shipped();
    Outlook outlook(values);
    struct State
    {
        std::uint32_t used;
        int upperSum;
    };
    std::vector<State> states;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        states.push_back({onlyFree({c}), c < kUpperCategories ? 70 : kDecided});
    }
    // Pairs of every kind: two lower, an upper and a lower with the bonus open, two upper.
    states.push_back({onlyFree({6, kGrand}), kDecided});
    states.push_back({onlyFree({12, 14}), kDecided});
    states.push_back({onlyFree({kChance, kGrand}), kDecided});
    states.push_back({onlyFree({3, kGrand}), 65});
    states.push_back({onlyFree({0, 10}), 80});
    states.push_back({onlyFree({4, kSixes}), 50});
    for (const State &s : states) {
        const int free = std::popcount(kAllUsed & ~s.used);
        const int sum = canonicalUpper(s.upperSum, s.used);
        for (int throws : {3, 4, 9, mostThrows(kCategoriesPerPlayer - free)}) {
            const std::span<const double> chances = outlook.pointsToCome(s.used, sum, throws);
            double total = 0;
            double mean = 0;
            for (std::size_t p = 0; p < chances.size(); ++p) {
                total += chances[p];
                mean += double(p) * chances[p];
            }
            EXPECT_NEAR(total, 1.0, 1e-5) << s.used << " " << sum << " " << throws;
            EXPECT_NEAR(mean, values.value(s.used, sum, throws), 0.01)
                << s.used << " " << sum << " " << throws;
        }
    }
}
