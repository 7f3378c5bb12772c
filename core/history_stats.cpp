/*
 * Reduces game records to per-player averages and extremes, and smooths a series of values for a
 * chart. One pass over the records adds each seat to its player's running sums, which lie in
 * containers parallel to the statistics and share their index. A closing step then turns the sums
 * into means and gathers the players in output order. Nothing is kept between calls.
 */
#include "history_stats.h"

#include <algorithm>
#include <map>

namespace hexaroll {

std::vector<PlayerStats> historyStatistics(const std::vector<GameRecord> &games,
                                           std::int64_t sinceUtc)
{
    std::vector<PlayerStats> persons;
    std::map<std::string, std::size_t> personIndex;
    std::array<PlayerStats, kComputerLevels + 1> computers{};
    std::vector<std::array<double, 2>> personCosts; // sum, count
    std::array<std::array<double, 2>, kComputerLevels + 1> computerCosts{};
    std::vector<std::array<double, kCategoriesPerPlayer>> personSums;
    std::array<std::array<double, kCategoriesPerPlayer>, kComputerLevels + 1> computerSums{};
    std::vector<int> personBonus;
    std::array<int, kComputerLevels + 1> computerBonus{};
    for (std::size_t g = 0; g < games.size(); ++g) {
        const GameRecord &r = games[g];
        // Skipped before its names are entered, so a person with no game in the period is not
        // listed at all.
        if (r.finishedUtc < sinceUtc) {
            continue;
        }
        for (std::size_t seat = 0; seat < r.players.size(); ++seat) {
            const HistoryPlayer &p = r.players[seat];
            PlayerStats *stats = nullptr;
            std::array<double, 2> *costs = nullptr;
            std::array<double, kCategoriesPerPlayer> *sums = nullptr;
            int *bonus = nullptr;
            if (p.level == 0) {
                // The index offered is the place the new person is about to take; a known name
                // keeps its old one. The four person vectors must grow together for it to fit them
                // all.
                auto [it, added] = personIndex.try_emplace(p.name, persons.size());
                if (added) {
                    persons.emplace_back();
                    persons.back().name = p.name;
                    personCosts.push_back({});
                    personSums.push_back({});
                    personBonus.push_back(0);
                }
                // Taken only after any growth above, which may move the elements, and fetched anew
                // for each seat.
                stats = &persons[it->second];
                costs = &personCosts[it->second];
                sums = &personSums[it->second];
                bonus = &personBonus[it->second];
            } else {
                // The level is used as an index unchecked, so it must lie within
                // 1..kComputerLevels. Two seats of one level in the same game count as two games.
                stats = &computers[std::size_t(p.level)];
                stats->level = p.level;
                costs = &computerCosts[std::size_t(p.level)];
                sums = &computerSums[std::size_t(p.level)];
                bonus = &computerBonus[std::size_t(p.level)];
            }
            const bool won = int(seat) + 1 == r.winner;
            // The index counts skipped games too, so it fits the caller's whole list.
            stats->played.push_back({int(g), r.finishedUtc, p.total, won});
            // The first game sets both best and worst, whatever their initial 0; the count may
            // therefore rise only after both tests.
            if (stats->games == 0 || p.total > stats->best) {
                stats->best = p.total;
            }
            if (stats->games == 0 || p.total < stats->worst) {
                stats->worst = p.total;
            }
            ++stats->games;
            stats->wins += won ? 1 : 0;
            // Holds the sum of totals until finish divides it.
            stats->mean += p.total;
            *bonus += bonusOf(p) > 0 ? 1 : 0;
            for (int c = 0; c < kCategoriesPerPlayer; ++c) {
                (*sums)[c] += p.scores[c];
            }
            if (r.costs) {
                (*costs)[0] += (*r.costs)[seat];
                (*costs)[1] += 1;
            }
        }
    }
    std::vector<PlayerStats> all;
    auto finish = [&all](PlayerStats &s, const std::array<double, 2> &costs,
                         const std::array<double, kCategoriesPerPlayer> &sums, int bonus) {
        // Drops computer levels without a game and keeps the divisions below from dividing by
        // zero.
        if (s.games == 0) {
            return;
        }
        s.mean /= s.games;
        s.bonusShare = double(bonus) / s.games;
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            s.categoryMeans[c] = sums[c] / s.games;
        }
        // Divided by the games with known costs, not all games; with none, meanCost stays empty.
        if (costs[1] > 0) {
            s.meanCost = costs[0] / costs[1];
        }
        all.push_back(std::move(s));
    };
    for (std::size_t i = 0; i < persons.size(); ++i) {
        finish(persons[i], personCosts[i], personSums[i], personBonus[i]);
    }
    for (int level = 1; level <= kComputerLevels; ++level) {
        finish(computers[std::size_t(level)], computerCosts[std::size_t(level)],
               computerSums[std::size_t(level)], computerBonus[std::size_t(level)]);
    }
    return all;
}

// Keeps a running sum, so the cost does not grow with the window, which must be at least 1. With
// window 3, the values 10, 20, 30, 40 give 10, 15, 20, 30: the first means cover fewer values, and
// the last is (100 - 10) / 3.
std::vector<double> movingMean(const std::vector<int> &values, int window)
{
    std::vector<double> means;
    means.reserve(values.size());
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (i >= std::size_t(window)) {
            sum -= values[i - std::size_t(window)];
        }
        means.push_back(sum / double(std::min<std::size_t>(i + 1, std::size_t(window))));
    }
    return means;
}

} // namespace hexaroll
