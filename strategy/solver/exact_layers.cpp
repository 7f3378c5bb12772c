/*
 * Works backward from the finished game, whose states are worth 0, so each layer needs just the
 * one after it. solveAllLayers takes a layer from loadLayer if it can; otherwise worker threads
 * fill it, endsFromLayer pointing a turn's outcomes at next-layer values and TurnSolver turning
 * those into start values. Layer files hold raw floats in StateSpace::index order, so they fit
 * only the state numbering that wrote them.
 */
#include "exact_layers.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace hexaroll::strategy {

std::string layerPath(const std::string &dir, int layer)
{
    char name[32];
    std::snprintf(name, sizeof name, "layer_%02d.bin", layer);
    return dir + "/" + name;
}

bool loadLayer(const std::string &dir, int layer, std::vector<float> &values)
{
    const StateSpace &space = StateSpace::instance();
    std::ifstream in(layerPath(dir, layer), std::ios::binary);
    if (!in) {
        return false;
    }
    values.resize(space.layerSize(layer));
    in.read(reinterpret_cast<char *>(values.data()),
            static_cast<std::streamsize>(values.size() * sizeof(float)));
    // A short file fails the count and a longer one still has a byte to peek at, so only an exact
    // size passes. On failure the vector is already resized and its contents must not be used.
    return in.gcount() == static_cast<std::streamsize>(values.size() * sizeof(float)) &&
           in.peek() == std::char_traits<char>::eof();
}

void endsFromLayer(const std::vector<float> &next, std::uint32_t usedMask, int upperSum,
                   TurnEnds &ends)
{
    const StateSpace &space = StateSpace::instance();
    ends.freeMask = kAllUsed & ~usedMask;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        if ((ends.freeMask >> c & 1U) == 0) {
            continue;
        }
        const std::uint32_t after = usedMask | (1U << c);
        // An upper entry scores by how many dice show its face, so each count gets its own
        // outcome: c = 3 with n = 2 gives 4 * 2 = 8 points. Other categories leave the upper sum
        // alone, so n = 0 covers them.
        const int counts = c < kUpperCategories ? kDice : 0;
        for (int n = 0; n <= counts; ++n) {
            const UpperStep step = upperStep(upperSum, after, c, (c + 1) * n);
            ends.bonus[c][n] = float(step.bonus);
            // Points at the state's entry for the fewest throws; larger throw counts follow it
            // directly. Nothing is copied, so `next` must outlive `ends` and not be resized
            // meanwhile.
            ends.value[c][n] = next.data() + space.index(after, step.sum, minThrows(0));
        }
    }
}

void solveAllLayers(const std::string &dir, int threads, std::vector<std::vector<float>> &layers,
                    bool keepAll)
{
    const StateSpace &space = StateSpace::instance();
    std::filesystem::create_directories(dir);
    layers.assign(kCategoriesPerPlayer + 1, {});
    // No turn follows the last category, so these zeros start the recursion.
    layers[kCategoriesPerPlayer].assign(space.layerSize(kCategoriesPerPlayer), 0.0f);
    const auto start = std::chrono::steady_clock::now();
    for (int layer = kCategoriesPerPlayer - 1; layer >= 0; --layer) {
        std::vector<float> &values = layers[layer];
        if (loadLayer(dir, layer, values)) {
            std::fprintf(stderr, "layer %2d: loaded %zu values\n", layer, values.size());
        } else {
            const std::vector<float> &next = layers[layer + 1];
            if (next.empty() && !loadLayer(dir, layer + 1, layers[layer + 1])) {
                std::fprintf(stderr, "layer %2d: next layer missing\n", layer);
                return;
            }
            values.assign(space.layerSize(layer), 0.0f);
            const std::vector<std::uint32_t> &masks = space.masks(layer);
            std::atomic<std::size_t> nextMask{0};
            auto work = [&] {
                TurnSolver solver;
                TurnEnds ends;
                for (;;) {
                    // Each mask index is handed out once, and masks own disjoint ranges of
                    // `values`, so the writes need no lock.
                    const std::size_t i = nextMask.fetch_add(1);
                    if (i >= masks.size()) {
                        return;
                    }
                    const std::uint32_t mask = masks[i];
                    for (int sum : space.upperSums(mask)) {
                        endsFromLayer(layers[layer + 1], mask, sum, ends);
                        // One solve serves all throw counts of this mask and sum; the loop below
                        // only reads them out.
                        solver.solve(ends, mostThrows(layer) - 1);
                        float *out = values.data() + space.index(mask, sum, minThrows(layer));
                        for (int t = minThrows(layer); t <= mostThrows(layer); ++t) {
                            out[t - minThrows(layer)] = solver.startValue(t);
                        }
                    }
                }
            };
            std::vector<std::thread> pool;
            for (int k = 0; k < threads; ++k) {
                pool.emplace_back(work);
            }
            for (std::thread &t : pool) {
                t.join();
            }
            const std::string path = layerPath(dir, layer);
            {
                // Written under a temporary name, so an interrupted write leaves no partial file
                // under the final one. The block closes the stream before the rename.
                std::ofstream out(path + ".part", std::ios::binary | std::ios::trunc);
                out.write(reinterpret_cast<const char *>(values.data()),
                          static_cast<std::streamsize>(values.size() * sizeof(float)));
            }
            std::filesystem::rename(path + ".part", path);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::fprintf(stderr, "layer %2d: %zu values computed, %.0f s so far\n", layer,
                         values.size(), seconds);
        }
        if (!keepAll && layer + 1 < kCategoriesPerPlayer) {
            // The layer below needs only the current one. Swapping with an empty vector gives up
            // the memory, which clear() would keep.
            std::vector<float>().swap(layers[layer + 1]);
        }
    }
}

} // namespace hexaroll::strategy
