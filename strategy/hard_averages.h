// What the Hard computer player scores on average in each category, in board order: the mean
// of 10,000 solitaire games of `hexaroll-selfplay --level hard --games 10000 --seed 1 --trace F`
// (the entries of the trace averaged per category; mean total 405.96, bonus in 91.6%).
// Made again when the engine's play changes.
#pragma once

#include "game_state.h"

#include <array>

namespace hexaroll::strategy {

inline constexpr std::array<double, kCategoriesPerPlayer> kHardCategoryMeans{
    2.42,  5.66,  10.02, 15.74, 21.94, 29.23, 10.74, 20.29, 20.49, 16.28,
    21.53, 18.02, 12.96, 19.36, 11.04, 20.52, 26.64, 25.82, 27.19, 24.28};
inline constexpr double kHardMeanTotal = 405.96;

} // namespace hexaroll::strategy
