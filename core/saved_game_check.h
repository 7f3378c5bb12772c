// Whether a saved game could have come from play: the scores the rules can give, the throws an
// account can hold and the turn order. Kept apart from reading and writing the file, which only
// decide whether the text is a save at all.
#pragma once

#include "game_state.h"

#include <cstdint>

namespace hexaroll {

// Bit s is set when some throw of the six dice scores s in the category (board order 0..19).
// Derived once from the scoring rules over every one of the 6^6 throws.
std::uint64_t possibleScores(int categoryIndex);
bool scorePossible(int categoryIndex, int score);

} // namespace hexaroll
