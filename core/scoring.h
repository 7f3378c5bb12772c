// The scoring rules: each reads DieValue and writes its category row of the current player.
#pragma once

#include "game_state.h"

namespace hexaroll {

void LoadWork(GameState &s);
void SortWork(GameState &s);
void ScoreUpper(GameState &s, int face);
void ScoreOnePair(GameState &s);
void ScoreTwoPair(GameState &s);
void ScoreThreePair(GameState &s);
void ScoreOfAKind(GameState &s, int n); // result in KindResult only
void ScoreStraight15(GameState &s);
void ScoreStraight26(GameState &s);
void ScoreStraight16(GameState &s);
void ScoreHouse(GameState &s);
void ScoreTower(GameState &s);
void ScoreCottage(GameState &s);
void ScoreChance(GameState &s);

// Applies the category's rule for the current player and returns the value it left in the
// category's row (copying KindResult for the n-of-a-kind rules, as the board does).
int applyRule(GameState &s, const Category &c);

} // namespace hexaroll
