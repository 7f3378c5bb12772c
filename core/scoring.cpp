#include "scoring.h"

#include <algorithm>

namespace hexaroll {

namespace {

// The rules work on a local copy of DieWork, 1-based like the game's arrays, and store it back
// when done: the compiler keeps a local copy in registers, where it cannot alias the tables.
using Work = std::array<int, 7>;

std::int16_t &rowOf(GameState &s, int row)
{
    return s.ScoreTable[s.CurrentPlayer][row];
}

void sortWork(Work &w)
{
    // Descending order. A fixed network of compare-exchanges gives the same order as
    // exchanging every out-of-order pair, without the branches that random dice mispredict.
    auto exchange = [&w](int i, int j) {
        const int hi = std::max(w[i], w[j]);
        const int lo = std::min(w[i], w[j]);
        w[i] = hi;
        w[j] = lo;
    };
    exchange(1, 6);
    exchange(2, 4);
    exchange(3, 5);
    exchange(2, 3);
    exchange(4, 5);
    exchange(1, 4);
    exchange(3, 6);
    exchange(1, 2);
    exchange(3, 4);
    exchange(5, 6);
    exchange(2, 3);
    exchange(4, 5);
}

Work loadWork(const GameState &s)
{
    Work w = s.DieValue;
    w[0] = 0;
    sortWork(w);
    return w;
}

// One pass over the work copy: an entry is cleared when the number of entries equal to it,
// counted as the array stands at that moment, fails `keep`. Clearing earlier copies first is
// what leaves exactly the wanted number of copies of each value.
template <typename Keep> void filterWork(Work &w, Keep keep, int dropValue = -1)
{
    for (int i = 1; i <= kDice; ++i) {
        if (w[i] == dropValue) {
            w[i] = 0;
        }
        int m = 0;
        for (int j = 1; j <= kDice; ++j) {
            m += w[j] == w[i] ? 1 : 0;
        }
        if (!keep(m)) {
            w[i] = 0;
        }
    }
}

int sumWork(const Work &w, int first)
{
    int sum = 0;
    for (int i = 1; i <= first; ++i) {
        sum += w[i];
    }
    return sum;
}

bool firstNonZero(const Work &w, int first)
{
    bool all = true;
    for (int i = 1; i <= first; ++i) {
        all = all && w[i] != 0;
    }
    return all;
}

// The shared shape of the two five-dice straights: one copy of every value except `dropValue`,
// sorted, and the first five must run down from `top`.
void scoreStraight(GameState &s, int row, int dropValue, int top, int value)
{
    Work w = loadWork(s);
    filterWork(
        w, [](int m) { return m <= 1; }, dropValue);
    sortWork(w);
    int k = 0;
    for (int i = 1; i <= 5; ++i) {
        k += w[i] == top + 1 - i ? 1 : 0;
    }
    rowOf(s, row) = (k == 5 && sumWork(w, 5) == value) ? value : 0;
    s.DieWork = w;
}

// The rules whose pattern is "filter, then every one of the first n entries is set": the
// row gets the sum of those n entries, or 0.
void scoreFiltered(GameState &s, int row, int first, bool sortAfter, bool (*keep)(int))
{
    Work w = loadWork(s);
    filterWork(w, keep);
    if (sortAfter) {
        sortWork(w);
    }
    rowOf(s, row) = firstNonZero(w, first) ? sumWork(w, first) : 0;
    s.DieWork = w;
}

} // namespace

void SortWork(GameState &s)
{
    Work w = s.DieWork;
    sortWork(w);
    s.DieWork = w;
}

void LoadWork(GameState &s)
{
    s.DieWork = loadWork(s);
}

void ScoreUpper(GameState &s, int face)
{
    for (int k = 1; k <= kDice; ++k) {
        if (s.DieValue[k] == face) {
            rowOf(s, face) += face;
        }
    }
}

void ScoreOnePair(GameState &s)
{
    const Work w = loadWork(s);
    int score = 0;
    for (int i = 5; i >= 1; --i) { // the first pair from the top wins
        score = w[i] == w[i + 1] ? 2 * w[i] : score;
    }
    rowOf(s, 8) = score;
    s.DieWork = w;
}

void ScoreTwoPair(GameState &s)
{
    scoreFiltered(s, 9, 4, true, [](int m) { return m == 2; });
}

void ScoreThreePair(GameState &s)
{
    scoreFiltered(s, 10, 6, false, [](int m) { return m == 2; });
}

void ScoreOfAKind(GameState &s, int n)
{
    Work w = loadWork(s);
    filterWork(w, [n](int m) { return m == n; });
    sortWork(w);
    int sum = 0;
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        sum += w[i];
        k += w[i] != 0 ? 1 : 0;
    }
    if (k != n) {
        sum = 0;
    }
    s.KindResult = static_cast<std::int16_t>(k == 6 ? kBonus : sum);
    s.DieWork = w;
}

void ScoreStraight15(GameState &s)
{
    scoreStraight(s, 14, 6, 5, 15);
}

void ScoreStraight26(GameState &s)
{
    scoreStraight(s, 15, 1, 6, 20);
}

void ScoreStraight16(GameState &s)
{
    const Work w = loadWork(s);
    int k = 0;
    for (int i = 1; i <= kDice; ++i) {
        k += w[i] == 7 - i ? 1 : 0;
    }
    rowOf(s, 16) = (k == 6 && sumWork(w, 6) == 21) ? 25 : 0;
    s.DieWork = w;
}

void ScoreHouse(GameState &s)
{
    scoreFiltered(s, 17, 6, false, [](int m) { return m == 3; });
}

void ScoreTower(GameState &s)
{
    const Work w = loadWork(s);
    bool four = false;
    bool two = false;
    for (int i = 1; i <= kDice; ++i) {
        int m = 0;
        for (int j = 1; j <= kDice; ++j) {
            m += w[j] == w[i] ? 1 : 0;
        }
        four = four || m == 4;
        two = two || m == 2;
    }
    rowOf(s, 18) = (four && two) ? sumWork(w, 6) : 0;
    s.DieWork = w;
}

void ScoreCottage(GameState &s)
{
    Work w = loadWork(s);
    filterWork(w, [](int m) { return m == 2 || m == 3; });
    sortWork(w);
    if (firstNonZero(w, 5)) {
        rowOf(s, 19) = sumWork(w, 5);
    }
    s.DieWork = w;
}

void ScoreChance(GameState &s)
{
    for (int k = 1; k <= kDice; ++k) {
        rowOf(s, 20) += s.DieValue[k];
    }
}

int applyRule(GameState &s, const Category &c)
{
    switch (c.rule) {
    case Rule::Upper:
        ScoreUpper(s, c.arg);
        break;
    case Rule::OnePair:
        ScoreOnePair(s);
        break;
    case Rule::TwoPair:
        ScoreTwoPair(s);
        break;
    case Rule::ThreePair:
        ScoreThreePair(s);
        break;
    case Rule::OfAKind:
        ScoreOfAKind(s, c.arg);
        rowOf(s, c.row) = s.KindResult;
        break;
    case Rule::Straight15:
        ScoreStraight15(s);
        break;
    case Rule::Straight26:
        ScoreStraight26(s);
        break;
    case Rule::Straight16:
        ScoreStraight16(s);
        break;
    case Rule::House:
        ScoreHouse(s);
        break;
    case Rule::Tower:
        ScoreTower(s);
        break;
    case Rule::Cottage:
        ScoreCottage(s);
        break;
    case Rule::Chance:
        ScoreChance(s);
        break;
    }
    return rowOf(s, c.row);
}

} // namespace hexaroll
