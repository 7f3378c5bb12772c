#include "scoring.h"

#include <utility>

namespace hexaroll {

namespace {

std::int16_t &rowOf(GameState &s, int row)
{
    return s.ScoreTable[s.CurrentPlayer][row];
}

// One pass over the sorted work copy: an entry is cleared when the number of entries equal to
// it, counted as the array stands at that moment, fails `keep`. Clearing earlier copies first
// is what leaves exactly the wanted number of copies of each value.
template <typename Keep> void filterWork(GameState &s, Keep keep, int dropValue = -1)
{
    for (int i = 1; i <= kDice; ++i) {
        if (s.DieWork[i] == dropValue) {
            s.DieWork[i] = 0;
        }
        int m = 0;
        for (int j = 1; j <= kDice; ++j) {
            if (s.DieWork[j] == s.DieWork[i]) {
                ++m;
            }
        }
        if (!keep(m)) {
            s.DieWork[i] = 0;
        }
    }
}

int sumWork(const GameState &s, int first)
{
    int sum = 0;
    for (int i = 1; i <= first; ++i) {
        sum += s.DieWork[i];
    }
    return sum;
}

bool firstNonZero(const GameState &s, int first)
{
    for (int i = 1; i <= first; ++i) {
        if (s.DieWork[i] == 0) {
            return false;
        }
    }
    return true;
}

// The shared shape of the two five-dice straights: one copy of every value except `dropValue`,
// sorted, and the first five must run down from `top`.
void scoreStraight(GameState &s, int row, int dropValue, int top, int value)
{
    LoadWork(s);
    filterWork(
        s, [](int m) { return m <= 1; }, dropValue);
    SortWork(s);
    int k = 0;
    for (int i = 1; i <= 5; ++i) {
        if (s.DieWork[i] == top + 1 - i) {
            ++k;
        }
    }
    const int sum = sumWork(s, 5);
    rowOf(s, row) = (k == 5 && sum == value) ? value : 0;
}

} // namespace

void SortWork(GameState &s)
{
    for (int i = 1; i <= kDice; ++i) {
        for (int j = 1; j <= kDice; ++j) {
            if (s.DieWork[i] > s.DieWork[j]) {
                std::swap(s.DieWork[i], s.DieWork[j]);
            }
        }
    }
}

void LoadWork(GameState &s)
{
    for (int k = 1; k <= kDice; ++k) {
        s.DieWork[k] = s.DieValue[k];
    }
    SortWork(s);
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
    LoadWork(s);
    int score = 0;
    for (int i = 1; i <= 5; ++i) {
        if (s.DieWork[i] == s.DieWork[i + 1]) {
            score = 2 * s.DieWork[i];
            break;
        }
    }
    rowOf(s, 8) = score;
}

void ScoreTwoPair(GameState &s)
{
    LoadWork(s);
    filterWork(s, [](int m) { return m == 2; });
    SortWork(s);
    rowOf(s, 9) = firstNonZero(s, 4) ? sumWork(s, 4) : 0;
}

void ScoreThreePair(GameState &s)
{
    LoadWork(s);
    filterWork(s, [](int m) { return m == 2; });
    rowOf(s, 10) = firstNonZero(s, 6) ? sumWork(s, 6) : 0;
}

void ScoreOfAKind(GameState &s, int n)
{
    LoadWork(s);
    filterWork(s, [n](int m) { return m == n; });
    SortWork(s);
    int sum = 0;
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        sum += s.DieWork[i];
        if (s.DieWork[i] != 0) {
            ++k;
        }
    }
    if (k != n) {
        sum = 0;
    }
    s.KindResult = static_cast<std::int16_t>(k == 6 ? kBonus : sum);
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
    LoadWork(s);
    int k = 0;
    for (int i = 1; i <= kDice; ++i) {
        if (s.DieWork[i] == 7 - i) {
            ++k;
        }
    }
    rowOf(s, 16) = (k == 6 && sumWork(s, 6) == 21) ? 25 : 0;
}

void ScoreHouse(GameState &s)
{
    LoadWork(s);
    filterWork(s, [](int m) { return m == 3; });
    rowOf(s, 17) = firstNonZero(s, 6) ? sumWork(s, 6) : 0;
}

void ScoreTower(GameState &s)
{
    LoadWork(s);
    bool four = false;
    bool two = false;
    for (int i = 1; i <= kDice; ++i) {
        int m = 0;
        for (int j = 1; j <= kDice; ++j) {
            if (s.DieWork[j] == s.DieWork[i]) {
                ++m;
            }
        }
        four = four || m == 4;
        two = two || m == 2;
    }
    rowOf(s, 18) = (four && two) ? sumWork(s, 6) : 0;
}

void ScoreCottage(GameState &s)
{
    LoadWork(s);
    filterWork(s, [](int m) { return m == 2 || m == 3; });
    SortWork(s);
    if (firstNonZero(s, 5)) {
        rowOf(s, 19) = sumWork(s, 5);
    }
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
