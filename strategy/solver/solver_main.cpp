// The offline solver: the exact expected final score of solitaire play from every turn-start
// state, the fit of the shipped value table to it, and the measure of the players against it.
//
//   hexaroll-solver solve DIR [--threads N]
//       exact values of every layer into DIR (a rerun loads the layers already there) and the
//       start value of the game
//   hexaroll-solver fit DIR OUT [--threads N] [--rounds R]
//       fits the shipped table (value_function.h) to the exact values, writes it to OUT
//   hexaroll-solver coach DIR VALUES [--games N] [--seed S]
//       plays N games (2,000) with the engine's best move on table VALUES and prints what its
//       moves cost against the exact values, per decision, and the mean of exact play
#include "computer_player.h"
#include "dice.h"
#include "engine.h"
#include "exact_layers.h"
#include "solo_game.h"
#include "state_space.h"
#include "turn_solver.h"
#include "value_function.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

using namespace hexaroll;
using namespace hexaroll::strategy;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: hexaroll-solver solve DIR [--threads N]\n"
                         "       hexaroll-solver fit DIR OUT [--threads N] [--rounds R]\n"
                         "       hexaroll-solver coach DIR VALUES [--games N] [--seed S]\n");
    return 2;
}

class ExactValues : public ValueFunction
{
public:
    explicit ExactValues(const std::vector<std::vector<float>> &layers) : m_layers(layers) {}
    float value(std::uint32_t usedMask, int upperSum, int throws) const override
    {
        const StateSpace &space = StateSpace::instance();
        const int layer = std::popcount(usedMask);
        if (layer == kCategoriesPerPlayer) {
            return 0.0f;
        }
        throws = std::min(throws, mostThrows(layer));
        return m_layers[layer][space.index(usedMask, upperSum, throws)];
    }

private:
    const std::vector<std::vector<float>> &m_layers;
};

// The weight of a state in the fit: about how often turns begin with that many throws in
// the account (most often 3 to 12) in the engine's own games.
double fitWeight(int throws)
{
    return FittedValues::throwWeight(throws);
}

FittedValues toFitted(const std::vector<double> &cells,
                      const std::vector<std::vector<float>> &layers);
bool writeFitted(const std::vector<double> &cells, const std::vector<std::vector<float>> &layers,
                 const std::string &out);

// Fits the shipped table to the exact layers in `rounds` rounds, writing it after each.
int fit(const std::string &dir, const std::string &out, int threads, int rounds)
{
    const StateSpace &space = StateSpace::instance();
    std::vector<std::vector<float>> layers;
    solveAllLayers(dir, threads, layers, true);
    std::vector<double> cells(FittedValues::kCells, 0.0);
    const auto &start = FittedValues::kPartStart;
    constexpr int kParts = FittedValues::kParts;
    // Backfitting: each table in turn moves by the weighted mean residual of its states (for a
    // part with one cell per state, it becomes the weighted mean of what the others leave).
    std::array<double, kMaxThrows + 1> weightOf{};
    for (int t = 0; t <= kMaxThrows; ++t) {
        weightOf[t] = fitWeight(t);
    }
    for (int round = 0; round < rounds; ++round) {
        double error = 0;
        double weight = 0;
        std::array<double, kCategoriesPerPlayer + 1> layerError{};
        std::array<double, kCategoriesPerPlayer + 1> layerWeight{};
        std::mutex layerMutex;
        for (int table = 0; table < kParts; ++table) {
            std::vector<std::vector<double>> sums(threads), weights(threads);
            std::vector<double> errors(threads, 0.0), totals(threads, 0.0);
            auto work = [&](int id) {
                std::vector<double> &sum = sums[id];
                std::vector<double> &w = weights[id];
                std::array<double, kCategoriesPerPlayer + 1> mine{};
                std::array<double, kCategoriesPerPlayer + 1> mineWeight{};
                struct Merge
                {
                    std::function<void()> done;
                    ~Merge() { done(); }
                } merge{[&] {
                    std::lock_guard lock(layerMutex);
                    for (int k = 0; k <= kCategoriesPerPlayer; ++k) {
                        layerError[k] += mine[k];
                        layerWeight[k] += mineWeight[k];
                    }
                }};
                sum.assign(std::size_t(start[table + 1] - start[table]), 0.0);
                w.assign(sum.size(), 0.0);
                // A fixed share of the masks per thread: the same sums in the same order, so
                // a fit with the same number of threads gives the same table to the bit.
                for (std::uint32_t mask = std::uint32_t(id); mask < kAllUsed;
                     mask += std::uint32_t(threads)) {
                    const int layer = std::popcount(mask);
                    if (layer >= kCategoriesPerPlayer - FittedValues::kTailFree) {
                        continue; // the exact tail holds these
                    }
                    const int first = minThrows(layer);
                    for (int upper : space.upperSums(mask)) {
                        const float *exact = layers[layer].data() + space.index(mask, upper, first);
                        const auto base = FittedValues::cellsOf(mask, upper, first);
                        for (int t = first; t <= mostThrows(layer); ++t) {
                            // Only the throw cells move with the throws; the throw parts
                            // read two neighbouring cells, weighted 1 - high and high.
                            auto c = base;
                            c[2] = base[2] + (t - first);
                            const FittedValues::ThrowMix mix = FittedValues::mixOf(t);
                            c[3] = base[3] + mix.band;
                            c[4] = base[4] + mix.band;
                            const double high = mix.high;
                            double fitted = 0;
                            for (int part = 0; part < kParts; ++part) {
                                if (FittedValues::isThrowPart(part)) {
                                    fitted += (1 - high) * cells[c[part]];
                                    if (high > 0) {
                                        fitted += high * cells[c[part] + 1];
                                    }
                                } else {
                                    fitted += cells[c[part]];
                                }
                            }
                            const double ws = weightOf[t];
                            const double residual = exact[t - first] - fitted;
                            // Each cell moves by the mean residual of its states, a state
                            // counting by its share in the cell: for a part of one cell per
                            // state that is backfitting's mean of what the others leave.
                            if (!FittedValues::isThrowPart(table)) {
                                sum[c[table] - start[table]] += ws * residual;
                                w[c[table] - start[table]] += ws;
                            } else {
                                sum[c[table] - start[table]] += ws * (1 - high) * residual;
                                w[c[table] - start[table]] += ws * (1 - high);
                                if (high > 0) {
                                    sum[c[table] + 1 - start[table]] += ws * high * residual;
                                    w[c[table] + 1 - start[table]] += ws * high;
                                }
                            }
                            const double target = residual + cells[c[0]];
                            if (table == 0) {
                                const double e = target - cells[c[0]];
                                errors[id] += ws * e * e;
                                totals[id] += ws;
                                mine[layer] += ws * e * e;
                                mineWeight[layer] += ws;
                            }
                        }
                    }
                }
            };
            std::vector<std::thread> pool;
            for (int k = 0; k < threads; ++k) {
                pool.emplace_back(work, k);
            }
            for (std::thread &t : pool) {
                t.join();
            }
            for (std::size_t i = 0; i < sums[0].size(); ++i) {
                double s = 0;
                double w = 0;
                for (int k = 0; k < threads; ++k) {
                    s += sums[k][i];
                    w += weights[k][i];
                }
                cells[start[table] + i] += w > 0 ? s / w : 0.0;
            }
            for (int k = 0; k < threads; ++k) {
                error += errors[k];
                weight += totals[k];
            }
        }
        std::fprintf(stderr, "round %2d: weighted rms error before it %.4f; by layer:", round + 1,
                     std::sqrt(error / weight));
        for (int k = 0; k < kCategoriesPerPlayer; ++k) {
            std::fprintf(stderr, " %.2f",
                         std::sqrt(layerError[k] / std::max(layerWeight[k], 1e-9)));
        }
        std::fprintf(stderr, "\n");
        if (!writeFitted(cells, layers, out)) {
            return 1;
        }
    }
    const FittedValues fitted = toFitted(cells, layers);
    std::printf("fitted table: %zu bytes, start value %.4f (exact %.4f)\n",
                fitted.serialize().size(), fitted.value(0, 0, kThrowsPerTurn),
                layers[0][space.index(0, 0, kThrowsPerTurn)]);
    return 0;
}

FittedValues toFitted(const std::vector<double> &cells,
                      const std::vector<std::vector<float>> &layers)
{
    // The exact values of the states with one or two categories free.
    const StateSpace &space = StateSpace::instance();
    std::vector<std::uint16_t> tail(std::size_t(FittedValues::tailSize()));
    for (int layer = kCategoriesPerPlayer - FittedValues::kTailFree; layer < kCategoriesPerPlayer;
         ++layer) {
        for (std::uint32_t mask : space.masks(layer)) {
            for (int upper : space.upperSums(mask)) {
                for (int t = minThrows(layer); t <= mostThrows(layer); ++t) {
                    const float v = layers[layer][space.index(mask, upper, t)];
                    tail[std::size_t(FittedValues::tailIndex(mask, upper, t))] =
                        static_cast<std::uint16_t>(
                            std::clamp(std::lround(v * FittedValues::kTailScale), 0L, 65535L));
                }
            }
        }
    }
    std::vector<std::int16_t> stored(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        stored[i] = static_cast<std::int16_t>(
            std::clamp(std::lround(cells[i] * FittedValues::kScale), -32767L, 32767L));
    }
    return FittedValues(stored, tail);
}

bool writeFitted(const std::vector<double> &cells, const std::vector<std::vector<float>> &layers,
                 const std::string &out)
{
    const std::vector<unsigned char> bytes = toFitted(cells, layers).serialize();
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

// The multiset of held faces of a move, for matching a move between two engines.
std::array<int, 7> heldFaces(const Move &m, const PlayerView &view)
{
    std::array<int, 7> faces{};
    for (int k = 0; k < kDice; ++k) {
        if (m.hold[k]) {
            ++faces[view.dice[k]];
        }
    }
    return faces;
}

int coach(const std::string &dir, const std::string &valuesPath, int games, std::uint64_t seed,
          int threads)
{
    std::vector<std::vector<float>> layers;
    solveAllLayers(dir, threads, layers, true);
    std::ifstream in(valuesPath, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    FittedValues fitted;
    if (!fitted.parse(bytes)) {
        std::fprintf(stderr, "hexaroll-solver: %s is not a value table\n", valuesPath.c_str());
        return 1;
    }
    const ExactValues exact(layers);
    // Games in parallel, each game with its own dice stream.
    std::atomic<int> nextGame{0};
    std::vector<double> loss(threads, 0.0), exactTotals(threads, 0.0), engineTotals(threads, 0.0);
    std::vector<long long> decisions(threads, 0);
    // The cost by the number of categories used when the decision is made.
    std::vector<std::array<double, kCategoriesPerPlayer>> layerLoss(threads);
    std::vector<std::array<long long, kCategoriesPerPlayer>> layerDecisions(threads);
    auto work = [&](int id) {
        Engine engine(fitted);
        Engine best(exact);
        for (;;) {
            const int g = nextGame.fetch_add(1);
            if (g >= games) {
                return;
            }
            // The engine's own game, each of its moves valued exactly.
            SystemDiceRandom dice(seed + std::uint64_t(g));
            SoloGame game(dice);
            while (!game.over()) {
                const PlayerView view = game.view();
                const Move chosen = engine.best(view);
                if (view.thrown) {
                    const std::vector<Move> exactMoves = best.moves(view);
                    for (const Move &m : exactMoves) {
                        if (m.kind == chosen.kind &&
                            (m.kind == Move::Kind::Enter
                                 ? m.category == chosen.category
                                 : heldFaces(m, view) == heldFaces(chosen, view))) {
                            const double cost = exactMoves.front().expected - m.expected;
                            loss[id] += cost;
                            layerLoss[id][std::popcount(view.usedMask)] += cost;
                            break;
                        }
                    }
                    ++decisions[id];
                    ++layerDecisions[id][std::popcount(view.usedMask)];
                }
                game.play(chosen);
            }
            engineTotals[id] += game.total();
            // Exact play on the same dice stream.
            SystemDiceRandom sameDice(seed + std::uint64_t(g));
            SoloGame exactGame(sameDice);
            while (!exactGame.over()) {
                exactGame.play(best.best(exactGame.view()));
            }
            exactTotals[id] += exactGame.total();
        }
    };
    std::vector<std::thread> pool;
    for (int k = 0; k < threads; ++k) {
        pool.emplace_back(work, k);
    }
    for (std::thread &t : pool) {
        t.join();
    }
    double lossSum = 0;
    double engineSum = 0;
    double exactSum = 0;
    long long decisionCount = 0;
    for (int k = 0; k < threads; ++k) {
        lossSum += loss[k];
        engineSum += engineTotals[k];
        exactSum += exactTotals[k];
        decisionCount += decisions[k];
    }
    std::printf("games %d decisions %lld cost per decision %.4f engine mean %.2f exact-play mean "
                "%.2f\n",
                games, decisionCount, lossSum / double(decisionCount), engineSum / games,
                exactSum / games);
    std::printf("cost per game by categories used:");
    for (int k = 0; k < kCategoriesPerPlayer; ++k) {
        double l = 0;
        for (int id = 0; id < threads; ++id) {
            l += layerLoss[id][k];
        }
        std::printf(" %.2f", l / games);
    }
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        return usage();
    }
    const std::string command = argv[1];
    const std::string dir = argv[2];
    std::vector<std::string> rest;
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    int games = 2000;
    int rounds = 8;
    std::uint64_t seed = 1;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--threads" && i + 1 < argc) {
            threads = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--games" && i + 1 < argc) {
            games = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            rest.push_back(arg);
        }
    }
    const StateSpace &space = StateSpace::instance();
    if (command == "solve" && rest.empty()) {
        std::fprintf(stderr, "%llu turn-start states\n",
                     static_cast<unsigned long long>(space.totalStates()));
        const auto begin = std::chrono::steady_clock::now();
        std::vector<std::vector<float>> layers;
        solveAllLayers(dir, threads, layers, false);
        if (layers[0].empty()) {
            return 1;
        }
        std::printf(
            "start value %.4f (%.0f s)\n", layers[0][space.index(0, 0, kThrowsPerTurn)],
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        return 0;
    }
    if (command == "fit" && rest.size() == 1) {
        return fit(dir, rest[0], threads, rounds);
    }
    if (command == "coach" && rest.size() == 1) {
        return coach(dir, rest[0], games, seed, threads);
    }
    return usage();
}
