/*
 * Checks the scoring rules by computing each expected score a second way and comparing. The
 * helpers in the anonymous namespace form an oracle that works on a sorted, 1-based copy of the
 * dice, while score() runs the game's own applyRule on a new GameState. The first test sends all
 * throws through both, and through the face-count rule and the table of distinct throws. The other
 * two use fixed throws with written-out scores, and check which parts of the state applyRule
 * leaves alone.
 */
#include "scoring.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

using namespace hexaroll;

namespace {

using Dice = std::array<int, 6>;

// The state is built anew for each call, so no score carries over. The row must be one that
// categoryOfRow finds, because its result is dereferenced at once.
int score(const Dice &dice, int row)
{
    GameState s;
    s.CurrentPlayer = 2;
    for (int k = 1; k <= 6; ++k) {
        s.DieValue[k] = dice[k - 1];
    }
    return applyRule(s, *categoryOfRow(row));
}

// The oracle: the rules computed step by step on a work copy of the dice, as the game's
// first version did: sort descending, clear the entries that fail a keep condition counted
// as the copy stands, sort again and add up the leading entries. Written apart from the
// face-count functions of the game on purpose.
using Work = std::array<int, 7>; // 1-based

// The inner loop has to start at 1. Pass i then inserts entry i into the descending run before it;
// starting at i + 1 with this comparison would sort ascending. Cleared entries, being 0, end up
// last.
void sortWork(Work &w)
{
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
            if (w[i] > w[j]) {
                std::swap(w[i], w[j]);
            }
        }
    }
}

Work loadWork(const Dice &dice)
{
    Work w{};
    std::copy(dice.begin(), dice.end(), w.begin() + 1);
    sortWork(w);
    return w;
}

// Clearing happens during the walk, so each count sees the entries already cleared. With a keep
// condition of exactly 2, the throw 5 5 5 2 2 1 loses its first 5 at count 3, then keeps the other
// two at count 2, leaving 0 5 5 2 2 0. A larger group is thus trimmed down to the wanted size. The
// default dropValue of -1 matches no entry.
template <typename Keep> void filterWork(Work &w, Keep keep, int dropValue = -1)
{
    for (int i = 1; i <= 6; ++i) {
        if (w[i] == dropValue) {
            w[i] = 0;
        }
        const int m = static_cast<int>(std::count(w.begin() + 1, w.end(), w[i]));
        if (!keep(m)) {
            w[i] = 0;
        }
    }
}

int leadingSum(const Work &w, int n)
{
    return std::accumulate(w.begin() + 1, w.begin() + 1 + n, 0);
}

// A 0 among the first n entries means that fewer than n dice survived the filter.
bool leadingSet(const Work &w, int n)
{
    return std::all_of(w.begin() + 1, w.begin() + 1 + n, [](int v) { return v != 0; });
}

int filteredRule(const Dice &dice, int first, bool sortAfter, bool (*keep)(int))
{
    Work w = loadWork(dice);
    filterWork(w, keep);
    // Sorting closes the gaps left by cleared entries. It can be skipped when all six entries must
    // survive, since any gap then gives 0 anyway.
    if (sortAfter) {
        sortWork(w);
    }
    return leadingSet(w, first) ? leadingSum(w, first) : 0;
}

// Calls filterWork itself because its condition captures n, and a capturing lambda cannot become
// the plain function pointer filteredRule takes. Five 5s and a 2 with n = 4 lose one 5 and score
// 20.
int ofAKind(const Dice &dice, int n)
{
    Work w = loadWork(dice);
    filterWork(w, [n](int m) { return m == n; });
    sortWork(w);
    int s = leadingSum(w, n);
    const int k = static_cast<int>(
        std::count_if(w.begin() + 1, w.begin() + 1 + n, [](int v) { return v != 0; }));
    if (k != n) {
        s = 0;
    }
    // k can reach 6 only when n is 6, so six equal dice score a flat 50 there, but 18 with n = 3
    // if they are sixes.
    return k == 6 ? 50 : s;
}

int straight(const Dice &dice, int dropValue, int top, int value)
{
    Work w = loadWork(dice);
    // Keeping counts up to 1 leaves the last die of each face, so 5 5 4 3 2 1 becomes 0 5 4 3 2 1.
    // Dropping the 6 for the 1-5 row matters for 1 2 3 4 5 6: otherwise the leading five would be
    // 6 5 4 3 2 and miss the run.
    filterWork(
        w, [](int m) { return m <= 1; }, dropValue);
    sortWork(w);
    int k = 0;
    for (int i = 1; i <= 5; ++i) {
        k += w[i] == top + 1 - i ? 1 : 0;
    }
    const int s = leadingSum(w, 5);
    return k == 5 && s == value ? s : 0;
}

int oracle(const Dice &dice, int row)
{
    switch (row) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 20: {
        int sum = 0;
        for (int v : dice) {
            sum += (row == 20 || v == row) ? v : 0;
        }
        return sum;
    }
    case 8: {
        const Work w = loadWork(dice);
        // The copy is in descending order, so the first equal neighbours are the highest pair: 3 3
        // 4 4 5 6 gives 8.
        for (int i = 1; i <= 5; ++i) {
            if (w[i] == w[i + 1]) {
                return 2 * w[i];
            }
        }
        return 0;
    }
    case 9:
        return filteredRule(dice, 4, true, [](int m) { return m == 2; });
    case 10:
        return filteredRule(dice, 6, false, [](int m) { return m == 2; });
    case 11:
    case 12:
    case 13:
        return ofAKind(dice, row - 8);
    case 21:
        return ofAKind(dice, 6);
    case 14:
        return straight(dice, 6, 5, 15);
    case 15:
        return straight(dice, 1, 6, 20);
    case 16: {
        const Work w = loadWork(dice);
        int k = 0;
        for (int i = 1; i <= 6; ++i) {
            k += w[i] == 7 - i ? 1 : 0;
        }
        return k == 6 && leadingSum(w, 6) == 21 ? 25 : 0;
    }
    case 17:
        return filteredRule(dice, 6, false, [](int m) { return m == 3; });
    case 18: {
        const Work w = loadWork(dice);
        bool four = false;
        bool two = false;
        for (int i = 1; i <= 6; ++i) {
            // Counts are taken on the unfiltered copy, so a group of four is seen as 4 for each of
            // its dice and is not trimmed to 2.
            const auto m = std::count(w.begin() + 1, w.end(), w[i]);
            four = four || m == 4;
            two = two || m == 2;
        }
        return four && two ? leadingSum(w, 6) : 0;
    }
    case 19:
        // Three pairs pass this condition too: 6 6 4 4 2 2 keeps all its dice and scores the
        // leading five, 22.
        return filteredRule(dice, 5, true, [](int m) { return m == 2 || m == 3; });
    }
    // No case above yields a negative number, so a category whose row the oracle does not know
    // fails the comparison.
    return -1;
}

} // namespace

TEST(Scoring, EveryRuleAgreesWithTheStepByStepOracleForAllThrows)
{
    // Every throw of six distinguishable dice, scored three ways: through applyRule, through
    // the face-count rule, and through the table of distinct throws.
    Dice dice{};
    std::array<bool, kDistinctThrows> seen{};
    // 46656 is 6 to the power 6. The base-6 digits of n, lowest first, become the dice: n = 7
    // gives 2 2 1 1 1 1.
    for (int n = 0; n < 46656; ++n) {
        int rest = n;
        for (int &d : dice) {
            d = rest % 6 + 1;
            rest /= 6;
        }
        std::array<int, 7> dieValue{};
        std::copy(dice.begin(), dice.end(), dieValue.begin() + 1);
        const FaceCounts counts = faceCounts(dieValue);
        const int index = throwIndex(counts);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, kDistinctThrows);
        seen[static_cast<std::size_t>(index)] = true;
        // The round trip shows that two different sets of face counts cannot share an index.
        ASSERT_EQ(throwOfIndex(index).count, counts.count);
        for (std::size_t k = 0; k < categories().size(); ++k) {
            const Category &c = categories()[k];
            const int want = oracle(dice, c.row);
            ASSERT_EQ(score(dice, c.row), want) << c.caption << " for " << dice[0] << dice[1]
                                                << dice[2] << dice[3] << dice[4] << dice[5];
            ASSERT_EQ(ruleScore(counts, c), want) << c.caption << " by its rule";
            // The table is read by position, so its scores must stand in the order of
            // categories().
            ASSERT_EQ(scoresOfThrow(index)[k], want) << c.caption << " in the table";
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kDistinctThrows)
        << "every distinct throw has its own index";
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

TEST(Scoring, ApplyRuleStoresTheScoreInTheCurrentPlayersRowAndNothingElse)
{
    GameState s;
    s.CurrentPlayer = 3;
    s.DieValue = {0, 4, 4, 4, 4, 4, 4};
    s.DieWork = s.DieValue;
    s.DieHeld = {0, 1, 0, 1, 0, 0, 0};
    // Six fours score 16 in row 12 and 24 in row 4; adding to the old values would give 23 and 33.
    s.ScoreTable[3][12] = 7; // whatever the row held is replaced, not added to
    s.ScoreTable[3][4] = 9;
    const GameState before = s;
    EXPECT_EQ(applyRule(s, *categoryOfRow(12)), 16);
    EXPECT_EQ(applyRule(s, *categoryOfRow(4)), 24);
    EXPECT_EQ(s.ScoreTable[3][12], 16);
    EXPECT_EQ(s.ScoreTable[3][4], 24);
    // Putting the two changed cells back lets a single comparison cover the rest of the table.
    s.ScoreTable[3][12] = before.ScoreTable[3][12];
    s.ScoreTable[3][4] = before.ScoreTable[3][4];
    EXPECT_EQ(s.ScoreTable, before.ScoreTable) << "no other player's or row's score changes";
    EXPECT_EQ(s.UsedTable, before.UsedTable);
    EXPECT_EQ(s.DieValue, before.DieValue);
    EXPECT_EQ(s.DieWork, before.DieWork) << "the dice thrown in this turn stay marked";
    EXPECT_EQ(s.DieHeld, before.DieHeld);
    EXPECT_EQ(s.KindResult, before.KindResult);
}
