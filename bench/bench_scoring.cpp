// How long the scoring rules take over every possible throw: all 6^6 = 46,656 throws, each
// scored with the rule of every one of the twenty categories. Goal: a whole pass under 10 ms.
#include "game_state.h"
#include "scoring.h"

#include <array>
#include <benchmark/benchmark.h>
#include <vector>

using namespace hexaroll;

namespace {

using Throw = std::array<int, kDice>;

const std::vector<Throw> &allThrows()
{
    static const std::vector<Throw> throws = [] {
        std::vector<Throw> all;
        Throw t;
        t.fill(1);
        for (;;) {
            all.push_back(t);
            int i = 0;
            while (i < kDice && t[i] == 6) {
                t[i++] = 1;
            }
            if (i == kDice) {
                break;
            }
            ++t[i];
        }
        return all;
    }();
    return throws;
}

GameState onePlayerGame()
{
    GameState s;
    s.PlayerCount = 1;
    s.CurrentPlayer = 1;
    return s;
}

// The board enters a rule only into an empty row; some rules add to what the row holds.
int scoreIntoEmptyRow(GameState &s, const Category &c)
{
    s.ScoreTable[s.CurrentPlayer][c.row] = 0;
    return applyRule(s, c);
}

void setDice(GameState &s, const Throw &t)
{
    for (int i = 0; i < kDice; ++i) {
        s.DieValue[i + 1] = t[i];
    }
}

// One iteration is one full pass: every throw, every category.
void scoreAllThrows(benchmark::State &state)
{
    const std::vector<Throw> &throws = allThrows();
    GameState s = onePlayerGame();
    for (auto _ : state) {
        int total = 0;
        for (const Throw &t : throws) {
            setDice(s, t);
            for (const Category &c : categories()) {
                total += scoreIntoEmptyRow(s, c);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(throws.size() * categories().size()));
    state.SetLabel("46656 throws x 20 categories per iteration; goal < 10 ms");
}
BENCHMARK(scoreAllThrows)->Unit(benchmark::kMillisecond);

// The same pass for one category at a time, to find the rule that costs the most.
void scoreAllThrowsOneCategory(benchmark::State &state)
{
    const std::vector<Throw> &throws = allThrows();
    const Category &c = categories()[static_cast<std::size_t>(state.range(0))];
    GameState s = onePlayerGame();
    for (auto _ : state) {
        int total = 0;
        for (const Throw &t : throws) {
            setDice(s, t);
            total += scoreIntoEmptyRow(s, c);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(throws.size()));
    state.SetLabel(c.caption);
}
BENCHMARK(scoreAllThrowsOneCategory)
    ->DenseRange(0, kCategoriesPerPlayer - 1)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
