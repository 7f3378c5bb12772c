// The scoring rules as pure functions of a throw's face counts, and the one operation that
// enters a throw into a category of the current player.
#pragma once

#include "game_state.h"

#include <array>
#include <cstdint>

namespace hexaroll {

// How many of the six dice show each face: count[1..6]; count[0] and count[7] are 0.
struct FaceCounts
{
    std::array<std::uint8_t, 8> count{};

    int operator[](int face) const { return count[face]; }
    int sum() const;
};

// The face counts of the dice DieValue[1..6] (index 0 ignored; faces outside 1..6 ignored).
FaceCounts faceCounts(const std::array<int, 7> &dieValue);

// One function per rule. Each reads only the counts and returns the score; none has state.
int ScoreUpper(const FaceCounts &c, int face);
int ScoreOnePair(const FaceCounts &c);
int ScoreTwoPair(const FaceCounts &c);
int ScoreThreePair(const FaceCounts &c);
int ScoreOfAKind(const FaceCounts &c, int n); // n = 3..6; six of a kind scores the bonus
int ScoreStraight15(const FaceCounts &c);
int ScoreStraight26(const FaceCounts &c);
int ScoreStraight16(const FaceCounts &c);
int ScoreHouse(const FaceCounts &c);
int ScoreTower(const FaceCounts &c);
int ScoreCottage(const FaceCounts &c);
int ScoreChance(const FaceCounts &c);

// The score of a throw in a category, by the category's rule.
int ruleScore(const FaceCounts &c, const Category &category);

// The scores of one throw in all twenty categories, in board order.
using CategoryScores = std::array<std::uint8_t, kCategoriesPerPlayer>;

// The 462 distinct throws of six dice, as face counts, and their scores: looking a throw up
// in this table is how callers that score many throws (the computer players, the benchmark)
// avoid running the rules again.
inline constexpr int kDistinctThrows = 462;
int throwIndex(const FaceCounts &c); // 0..461 for six dice
const FaceCounts &throwOfIndex(int index);
const CategoryScores &scoresOfThrow(int index);
// The score of a throw in a category from that table: the same as ruleScore.
int scoreOf(const FaceCounts &c, const Category &category);

// Scores DieValue in the category for the current player and stores the result in the
// category's row of ScoreTable. Changes nothing else; returns the stored score.
int applyRule(GameState &s, const Category &category);

} // namespace hexaroll
