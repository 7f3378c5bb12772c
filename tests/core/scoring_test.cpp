#include "scoring.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

using namespace hexaroll;

namespace {

using Dice = std::array<int, 6>;

int score(const Dice &dice, int row)
{
    GameState s;
    s.CurrentPlayer = 2;
    for (int k = 1; k <= 6; ++k) {
        s.DieValue[k] = dice[k - 1];
    }
    return applyRule(s, *categoryOfRow(row));
}

// The rules in plain terms, from the counts of each value, written apart from the filter
// procedures the game uses.
int expected(const Dice &dice, int row)
{
    std::array<int, 7> count{};
    for (int v : dice) {
        ++count[v];
    }
    const int sum = std::accumulate(dice.begin(), dice.end(), 0);
    auto highestWithCount = [&](int atLeast, int skip = 0) {
        for (int v = 6; v >= 1; --v) {
            if (v != skip && count[v] >= atLeast) {
                return v;
            }
        }
        return 0;
    };
    int groups2 = 0;
    int groups3 = 0;
    bool four = false;
    bool two = false;
    for (int v = 1; v <= 6; ++v) {
        groups2 += count[v] >= 2;
        groups3 += count[v] >= 3;
        four = four || count[v] == 4;
        two = two || count[v] == 2;
    }
    const bool all5 = count[1] && count[2] && count[3] && count[4] && count[5];
    switch (row) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return row * count[row];
    case 8:
        return 2 * highestWithCount(2);
    case 9: {
        const int first = highestWithCount(2);
        const int second = first ? highestWithCount(2, first) : 0;
        return second ? 2 * first + 2 * second : 0;
    }
    case 10:
        return groups2 == 3 ? sum : 0;
    case 11:
        return 3 * highestWithCount(3);
    case 12:
        return 4 * highestWithCount(4);
    case 13:
        return 5 * highestWithCount(5);
    case 14:
        return all5 ? 15 : 0;
    case 15:
        return (count[2] && count[3] && count[4] && count[5] && count[6]) ? 20 : 0;
    case 16:
        return (all5 && count[6]) ? 25 : 0;
    case 17:
        return groups3 == 2 ? sum : 0;
    case 18:
        return (four && two) ? sum : 0;
    case 19: {
        std::vector<int> list;
        for (int v = 6; v >= 1; --v) {
            if (count[v] >= 2) {
                list.insert(list.end(), std::min(count[v], 3), v);
            }
        }
        return list.size() >= 5 ? std::accumulate(list.begin(), list.begin() + 5, 0) : 0;
    }
    case 20:
        return sum;
    case 21:
        return highestWithCount(6) ? 50 : 0;
    }
    return -1;
}

} // namespace

TEST(Scoring, EveryRuleAgreesWithThePlainReadingForAllThrows)
{
    Dice dice{};
    int throws = 0;
    for (int n = 0; n < 46656; ++n) {
        int rest = n;
        for (int &d : dice) {
            d = rest % 6 + 1;
            rest /= 6;
        }
        for (const Category &c : categories()) {
            ASSERT_EQ(score(dice, c.row), expected(dice, c.row))
                << c.caption << " for " << dice[0] << dice[1] << dice[2] << dice[3] << dice[4]
                << dice[5];
        }
        ++throws;
    }
    EXPECT_EQ(throws, 46656);
}

TEST(Scoring, SortWorkOrdersEveryWorkCopyDescending)
{
    GameState s;
    for (int n = 0; n < 117649; ++n) { // 7^6: every copy of six entries 0..6
        std::array<int, 6> want{};
        for (int i = 0, rest = n; i < 6; ++i, rest /= 7) {
            want[i] = rest % 7;
            s.DieWork[i + 1] = want[i];
        }
        SortWork(s);
        std::sort(want.begin(), want.end(), std::greater<>());
        ASSERT_TRUE(std::equal(want.begin(), want.end(), s.DieWork.begin() + 1)) << n;
    }
}

TEST(Scoring, TellingThrows)
{
    // Rows: 1 Pair, 2 Pair, 3 Pair, Threefold, Fourfold, Fivefold, 1-5, 2-6, 1-6, House,
    // Tower, Cottage, Chance, Grand.
    const std::array<int, 14> rows{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    const struct
    {
        Dice dice;
        std::array<int, 14> scores;
    } cases[] = {
        {{6, 6, 6, 6, 6, 6}, {12, 0, 0, 18, 24, 30, 0, 0, 0, 0, 0, 0, 36, 50}},
        {{5, 5, 5, 5, 5, 2}, {10, 0, 0, 15, 20, 25, 0, 0, 0, 0, 0, 0, 27, 0}},
        {{4, 4, 4, 4, 2, 2}, {8, 12, 0, 12, 16, 0, 0, 0, 0, 0, 20, 16, 20, 0}},
        {{5, 5, 5, 5, 2, 3}, {10, 0, 0, 15, 20, 0, 0, 0, 0, 0, 0, 0, 25, 0}},
        {{6, 6, 6, 3, 3, 3}, {12, 18, 0, 18, 0, 0, 0, 0, 0, 27, 0, 24, 27, 0}},
        {{5, 5, 5, 2, 2, 1}, {10, 14, 0, 15, 0, 0, 0, 0, 0, 0, 0, 19, 20, 0}},
        {{6, 6, 4, 4, 2, 2}, {12, 20, 24, 0, 0, 0, 0, 0, 0, 0, 0, 22, 24, 0}},
        {{3, 3, 4, 4, 5, 6}, {8, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25, 0}},
        {{1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0, 15, 20, 25, 0, 0, 0, 21, 0}},
        {{1, 2, 3, 4, 5, 5}, {10, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, 0, 20, 0}},
        {{2, 3, 4, 5, 6, 6}, {12, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 26, 0}},
        {{1, 1, 2, 3, 4, 5}, {2, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, 0, 16, 0}},
    };
    for (const auto &c : cases) {
        // The order of the dice never matters: try the throw as given and reversed.
        Dice reversed = c.dice;
        std::reverse(reversed.begin(), reversed.end());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(score(c.dice, rows[i]), c.scores[i])
                << categoryOfRow(rows[i])->caption << " for " << c.dice[0] << c.dice[5];
            EXPECT_EQ(score(reversed, rows[i]), c.scores[i]);
        }
    }
    const Dice upper{3, 3, 3, 5, 5, 1};
    const std::array<int, 6> upperScores{1, 0, 9, 0, 10, 0};
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(score(upper, face), upperScores[face - 1]) << face;
    }
}

TEST(Scoring, RulesWriteOnlyTheCurrentPlayersRowAndKindResultStaysApart)
{
    GameState s;
    s.CurrentPlayer = 3;
    s.DieValue = {0, 4, 4, 4, 4, 4, 4};
    ScoreOfAKind(s, 4);
    EXPECT_EQ(s.KindResult, 16);
    EXPECT_EQ(s.ScoreTable[3][12], 0) << "the n-of-a-kind rule leaves the copy to its caller";
    ScoreUpper(s, 4);
    EXPECT_EQ(s.ScoreTable[3][4], 24);
    for (int p : {0, 1, 2, 4, 5}) {
        EXPECT_EQ(s.ScoreTable[p][4], 0);
    }
    EXPECT_EQ(s.DieValue, (std::array<int, 7>{0, 4, 4, 4, 4, 4, 4}));
}
