#include "value_function.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

// The fitted table, values.bin beside this file, linked in as read-only data.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".global hexaroll_values_begin\n"
    "hexaroll_values_begin:\n"
    ".incbin \"" HEXAROLL_VALUES_FILE "\"\n"
    ".global hexaroll_values_end\n"
    "hexaroll_values_end:\n"
    ".popsection\n");
extern "C" const unsigned char hexaroll_values_begin[];
extern "C" const unsigned char hexaroll_values_end[];

namespace hexaroll::strategy {

namespace {

constexpr char kMagic[4] = {'H', 'X', 'V', 'F'};
constexpr std::uint32_t kVersion = 3;
constexpr std::size_t kHeader = 16;

// Where each state with one or two categories free starts in the tail: the masks with one
// free category first (by that category), then those with two (by the pair), each holding
// its upper sums one after another, each sum its throws 3..max.
struct TailLayout
{
    std::array<std::array<int, kCategoriesPerPlayer>, kCategoriesPerPlayer> start{};
    int size = 0;

    TailLayout()
    {
        auto add = [&](std::uint32_t used, int &at) {
            const int counts = throwCounts(std::popcount(used));
            at = size;
            size += int(UpperStates::instance().sums(used).size()) * counts;
        };
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            add(kAllUsed & ~(1U << c), start[c][c]);
        }
        for (int i = 0; i < kCategoriesPerPlayer; ++i) {
            for (int j = i + 1; j < kCategoriesPerPlayer; ++j) {
                add(kAllUsed & ~(1U << i) & ~(1U << j), start[i][j]);
            }
        }
    }

    static const TailLayout &instance()
    {
        static const TailLayout layout;
        return layout;
    }
};

} // namespace

int FittedValues::bandOf(int throws)
{
    // Bands where turns mostly begin: 3, 4-5, 6-7, 8-9, 10-11, 12-14, 15 and more.
    static constexpr std::array<std::int8_t, kMaxThrows + 1> band{
        0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 6,
        6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    return band[std::clamp(throws, 0, kMaxThrows)];
}

std::array<int, FittedValues::kParts> FittedValues::cellsOf(std::uint32_t usedMask, int upperSum,
                                                            int throws)
{
    const std::uint32_t lower = usedMask >> 6;
    const std::uint32_t upper = usedMask & 63;
    const int freeUpper = 6 - std::popcount(upper);
    const int freeLower = 14 - std::popcount(lower);
    const int used = std::popcount(usedMask);
    const int band = bandOf(throws);
    const int upperState = int(upper) * (kDecided + 1) + upperSum;
    return {
        kPartStart[0] + int(lower) * 7 + freeUpper,
        kPartStart[1] + upperState * 15 + freeLower,
        kPartStart[2] + used * (kMaxThrows + 1) + throws,
        kPartStart[3] + int(lower) * kBands + band,
        kPartStart[4] + upperState * kBands + band,
    };
}

int FittedValues::tailIndex(std::uint32_t usedMask, int upperSum, int throws)
{
    const std::uint32_t free = kAllUsed & ~usedMask;
    const int count = std::popcount(free);
    if (count < 1 || count > kTailFree) {
        return -1;
    }
    const int first = std::countr_zero(free);
    const int last = 31 - std::countl_zero(free);
    const int layer = kCategoriesPerPlayer - count;
    const int sum = UpperStates::instance().index(usedMask, upperSum);
    const int t = std::clamp(throws, minThrows(layer), mostThrows(layer));
    return TailLayout::instance().start[first][last] + sum * throwCounts(layer) +
           (t - minThrows(layer));
}

int FittedValues::tailSize()
{
    return TailLayout::instance().size;
}

void ValueFunction::values(std::uint32_t usedMask, int upperSum, int firstThrows, int count,
                           float *out) const
{
    for (int k = 0; k < count; ++k) {
        out[k] = value(usedMask, upperSum, firstThrows + k);
    }
}

double FittedValues::throwWeight(int throws)
{
    return throws <= 12 ? 1.0 : std::pow(0.6, throws - 12);
}

float FittedValues::fittedSum(std::uint32_t usedMask, int upperSum, int throws) const
{
    if (usedMask == kAllUsed || m_cells.empty()) {
        return 0.0f;
    }
    if (const int tail = tailIndex(usedMask, upperSum, throws); tail >= 0) {
        return float(m_tail[std::size_t(tail)]) / kTailScale;
    }
    const auto cells = cellsOf(usedMask, upperSum, std::min(throws, kMaxThrows));
    int sum = 0;
    for (int cell : cells) {
        sum += m_cells[cell];
    }
    return float(sum) / kScale;
}

int FittedValues::pooledRun(std::uint32_t usedMask, int upperSum,
                            std::array<float, kMaxThrows + 1> &run) const
{
    const int first = minThrows(0);
    const int last = mostThrows(std::popcount(usedMask));
    // Pool adjacent violators: blocks of throw counts, each holding its weighted mean; a
    // block below the one before it merges with it until the means rise.
    struct Block
    {
        double sum;
        double weight;
        int end; // one past its last throw count
    };
    static const std::array<double, kMaxThrows + 1> weights = [] {
        std::array<double, kMaxThrows + 1> w{};
        for (int t = 0; t <= kMaxThrows; ++t) {
            w[t] = throwWeight(t);
        }
        return w;
    }();
    // Only the throw cells move with the throws.
    const auto cells = cellsOf(usedMask, upperSum, first);
    const int fixed = m_cells[cells[0]] + m_cells[cells[1]];
    const std::int16_t *throwCells = m_cells.data() + cells[2] - first;
    const std::int16_t *lowerBands = m_cells.data() + cells[3];
    const std::int16_t *upperBands = m_cells.data() + cells[4];
    std::array<Block, kMaxThrows + 1> blocks{};
    int n = 0;
    for (int t = first; t <= last; ++t) {
        const double w = weights[t];
        const int band = bandOf(t);
        const int sum = fixed + throwCells[t] + lowerBands[band] + upperBands[band];
        blocks[n++] = {w * double(float(sum) / kScale), w, t + 1};
        while (n > 1 && blocks[n - 1].sum * blocks[n - 2].weight <
                            blocks[n - 2].sum * blocks[n - 1].weight) {
            blocks[n - 2].sum += blocks[n - 1].sum;
            blocks[n - 2].weight += blocks[n - 1].weight;
            blocks[n - 2].end = blocks[n - 1].end;
            --n;
        }
    }
    int t = first;
    for (int b = 0; b < n; ++b) {
        const auto mean = float(blocks[b].sum / blocks[b].weight);
        for (; t < blocks[b].end; ++t) {
            run[t] = mean;
        }
    }
    return last;
}

float FittedValues::value(std::uint32_t usedMask, int upperSum, int throws) const
{
    if (usedMask == kAllUsed || m_cells.empty()) {
        return 0.0f;
    }
    if (const int tail = tailIndex(usedMask, upperSum, throws); tail >= 0) {
        return float(m_tail[std::size_t(tail)]) / kTailScale;
    }
    std::array<float, kMaxThrows + 1> run{};
    const int last = pooledRun(usedMask, upperSum, run);
    return run[std::clamp(throws, minThrows(0), last)];
}

void FittedValues::values(std::uint32_t usedMask, int upperSum, int firstThrows, int count,
                          float *out) const
{
    if (usedMask == kAllUsed || m_cells.empty() ||
        tailIndex(usedMask, upperSum, firstThrows) >= 0) {
        ValueFunction::values(usedMask, upperSum, firstThrows, count, out);
        return;
    }
    std::array<float, kMaxThrows + 1> run{};
    const int last = pooledRun(usedMask, upperSum, run);
    for (int k = 0; k < count; ++k) {
        out[k] = run[std::clamp(firstThrows + k, minThrows(0), last)];
    }
}

bool FittedValues::parse(std::span<const unsigned char> bytes)
{
    const std::size_t cellBytes = std::size_t(kCells) * 2;
    const std::size_t tailBytes = std::size_t(tailSize()) * 2;
    if (bytes.size() != kHeader + cellBytes + tailBytes ||
        std::memcmp(bytes.data(), kMagic, 4) != 0) {
        return false;
    }
    std::uint32_t version = 0;
    std::uint32_t cells = 0;
    std::uint32_t tail = 0;
    std::memcpy(&version, bytes.data() + 4, 4);
    std::memcpy(&cells, bytes.data() + 8, 4);
    std::memcpy(&tail, bytes.data() + 12, 4);
    if (version != kVersion || cells != std::uint32_t(kCells) ||
        tail != std::uint32_t(tailSize())) {
        return false;
    }
    m_cells.resize(kCells);
    m_tail.resize(std::size_t(tailSize()));
    std::memcpy(m_cells.data(), bytes.data() + kHeader, cellBytes);
    std::memcpy(m_tail.data(), bytes.data() + kHeader + cellBytes, tailBytes);
    return true;
}

std::vector<unsigned char> FittedValues::serialize() const
{
    std::vector<unsigned char> bytes(kHeader + m_cells.size() * 2 + m_tail.size() * 2);
    const auto cells = static_cast<std::uint32_t>(m_cells.size());
    const auto tail = static_cast<std::uint32_t>(m_tail.size());
    std::memcpy(bytes.data(), kMagic, 4);
    std::memcpy(bytes.data() + 4, &kVersion, 4);
    std::memcpy(bytes.data() + 8, &cells, 4);
    std::memcpy(bytes.data() + 12, &tail, 4);
    std::memcpy(bytes.data() + kHeader, m_cells.data(), m_cells.size() * 2);
    std::memcpy(bytes.data() + kHeader + m_cells.size() * 2, m_tail.data(), m_tail.size() * 2);
    return bytes;
}

const FittedValues &FittedValues::shipped()
{
    static const FittedValues table = [] {
        FittedValues t;
        t.parse({hexaroll_values_begin,
                 static_cast<std::size_t>(hexaroll_values_end - hexaroll_values_begin)});
        return t;
    }();
    return table;
}

} // namespace hexaroll::strategy
