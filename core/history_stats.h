// Figures over the history of finished games, per player: persons by name, computers by level.
#pragma once

#include "history.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexaroll {

// One game of one player, for the totals chart.
struct PlayedGame
{
    int game = 0; // index into the history, 0-based
    std::int64_t finishedUtc = 0;
    int total = 0;
    bool won = false;
};

struct PlayerStats
{
    std::string name; // a person's name; empty for a computer level
    int level = 0;    // 0 a person, else the computer level whose games these are
    int games = 0;
    int wins = 0;
    double mean = 0;
    int best = 0;
    int worst = 0;
    double bonusShare = 0; // 0..1
    std::array<double, kCategoriesPerPlayer> categoryMeans{};
    std::optional<double> meanCost; // over the games whose costs are known
    std::vector<PlayedGame> played; // in order of play
};

// The players of `games` finished at or after `sinceUtc`: persons first in the order of their
// first game, then the computer levels, easy to hard. A person is known by the name typed.
std::vector<PlayerStats> historyStatistics(const std::vector<GameRecord> &games,
                                           std::int64_t sinceUtc = INT64_MIN);

// The mean of the last `window` values up to each one.
std::vector<double> movingMean(const std::vector<int> &values, int window);

} // namespace hexaroll
