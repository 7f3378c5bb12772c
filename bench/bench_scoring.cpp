// How long the scoring rules take over every possible throw: all 6^6 = 46,656 throws, each
// scored with the rule of every one of the twenty categories. Goal: a whole pass in at most
// 3 ms.
#include "game_state.h"
#include "scoring.h"

#include <algorithm>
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

std::array<int, 7> dieValues(const Throw &t)
{
    std::array<int, 7> v{};
    std::copy(t.begin(), t.end(), v.begin() + 1);
    return v;
}

// One iteration is one full pass: every throw counted once and looked up in the table of the
// 462 distinct throws, which holds its score in each of the twenty categories.
void scoreAllThrows(benchmark::State &state)
{
    const std::vector<Throw> &throws = allThrows();
    for (auto _ : state) {
        int total = 0;
        for (const Throw &t : throws) {
            const CategoryScores &scores = scoresOfThrow(throwIndex(faceCounts(dieValues(t))));
            for (const std::uint8_t score : scores) {
                total += score;
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(throws.size() * categories().size()));
    state.SetLabel("46656 throws x 20 categories per iteration; goal <= 3 ms");
}
BENCHMARK(scoreAllThrows)->Unit(benchmark::kMillisecond);

// The same pass running each rule's function on the counts instead of the table of the 462
// distinct throws that scoreOf reads.
void scoreAllThrowsByRule(benchmark::State &state)
{
    const std::vector<Throw> &throws = allThrows();
    for (auto _ : state) {
        int total = 0;
        for (const Throw &t : throws) {
            const FaceCounts counts = faceCounts(dieValues(t));
            for (const Category &c : categories()) {
                total += ruleScore(counts, c);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(throws.size() * categories().size()));
}
BENCHMARK(scoreAllThrowsByRule)->Unit(benchmark::kMillisecond);

// The same pass through the game's own entry, applyRule on a GameState, as the board enters.
void applyRuleAllThrows(benchmark::State &state)
{
    const std::vector<Throw> &throws = allThrows();
    GameState s;
    s.PlayerCount = 1;
    s.CurrentPlayer = 1;
    for (auto _ : state) {
        int total = 0;
        for (const Throw &t : throws) {
            s.DieValue = dieValues(t);
            for (const Category &c : categories()) {
                total += applyRule(s, c);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(throws.size() * categories().size()));
}
BENCHMARK(applyRuleAllThrows)->Unit(benchmark::kMillisecond);

// The same pass for one category at a time, to find the rule that costs the most.
void scoreAllThrowsOneCategory(benchmark::State &state)
{
    const std::vector<Throw> &throws = allThrows();
    const Category &c = categories()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        int total = 0;
        for (const Throw &t : throws) {
            total += ruleScore(faceCounts(dieValues(t)), c);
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
