/*
 * Gives the expected points still to come from a state of used categories, upper sum and throws,
 * read from a table of 16-bit numbers. States with one or two categories free are looked up
 * directly in the tail. For earlier states fittedRun() adds up six cells for each throw count, and
 * pooledRun() levels out the falls before value() or values() picks from the run. The table is
 * either copied by parse() or read in place by view(), and both accept it only after isTable(). An
 * empty table, or a state with all categories used, is worth 0.
 */
#include "value_function.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

// The fitted table, values.bin beside this file, linked in as read-only data, in the program
// beside the other large tables read seldom, away from the data every start reads (a page read
// brings its neighbours into memory with it).
asm(".pushsection hexaroll_cold, \"a\"\n"
    ".balign 16\n"
    ".global hexaroll_values_begin\n"
    "hexaroll_values_begin:\n"
    ".incbin \"" HEXAROLL_VALUES_FILE "\"\n"
    ".global hexaroll_values_end\n"
    "hexaroll_values_end:\n"
    ".popsection\n");
// Only the addresses of these two labels count: their difference is the table's length. C linkage
// keeps the names equal to the labels in the assembly.
extern "C" const unsigned char hexaroll_values_begin[];
extern "C" const unsigned char hexaroll_values_end[];

namespace hexaroll::strategy {

namespace {

constexpr char kMagic[4] = {'H', 'X', 'V', 'F'};
constexpr std::uint32_t kVersion = 5;
// Four magic bytes and three 32-bit numbers. The size is even, so 16-bit numbers after it are
// aligned whenever the start of the bytes is.
constexpr std::size_t kHeader = 16;

// Where each state with one or two categories free starts in the tail: the masks with one
// free category first (by that category), then those with two (by the pair), each holding
// its upper sums one after another, each sum its throws 3..max.
struct TailLayout
{
    // Indexed by the lowest and the highest free category, so a single free category sits on the
    // diagonal and entries with i > j are not filled.
    std::array<std::array<int, kCategoriesPerPlayer>, kCategoriesPerPlayer> start{};
    int size = 0;

    TailLayout()
    {
        // Records the current end as the block's start, then grows the size by sums times throw
        // counts: 5 sums with 4 counts would take 20 places.
        auto add = [&](std::uint32_t used, int &at) {
            const int counts = throwCounts(std::popcount(used));
            at = size;
            size += int(UpperStates::instance().sums(used).size()) * counts;
        };
        // The order of these loops decides where each number lies in the file. The header carries
        // only the total, so a change of order needs a new kVersion to keep older tables from
        // being accepted.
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

FittedValues::ThrowMix FittedValues::mixOf(int throws)
{
    static const std::array<ThrowMix, kMaxThrows + 1> mixes = [] {
        std::array<ThrowMix, kMaxThrows + 1> m{};
        for (int t = 0; t <= kMaxThrows; ++t) {
            const int c = std::max(t, kAnchorThrows[0]);
            int k = 0;
            // Stopping at k + 2 == kAnchors keeps band + 1 a valid anchor, so the highest count
            // gets the last band with high = 1. For 17 throws the anchors are 16 and 19, giving
            // band 11 and high = 1/3.
            while (k + 2 < kAnchors && kAnchorThrows[std::size_t(k) + 1] <= c) {
                ++k;
            }
            const int low = kAnchorThrows[std::size_t(k)];
            const int high = kAnchorThrows[std::size_t(k) + 1];
            m[std::size_t(t)] = {k, float(c - low) / float(high - low)};
        }
        return m;
    }();
    return mixes[std::size_t(std::clamp(throws, 0, kMaxThrows))];
}

// The cells of the two anchored parts are those of the lower anchor; the caller adds the one after
// it. upperSum must lie in 0..kDecided and throws in 0..kMaxThrows, since a larger number would
// land in another state's row.
std::array<int, FittedValues::kParts> FittedValues::cellsOf(std::uint32_t usedMask, int upperSum,
                                                            int throws)
{
    const std::uint32_t lower = usedMask >> 6;
    const std::uint32_t upper = usedMask & 63;
    const int freeLower = 14 - std::popcount(lower);
    const int used = std::popcount(usedMask);
    const int band = mixOf(throws).band;
    const int upperState = int(upper) * (kDecided + 1) + upperSum;
    int beside = 0;
    // Packs six scattered bits into a number from 0 to 63: with categories 9 and 18 used, bits 0
    // and 3 are set, giving 9.
    for (std::size_t k = 0; k < kBesideUpper.size(); ++k) {
        beside |= int((usedMask >> kBesideUpper[k]) & 1U) << k;
    }
    return {
        kPartStart[0] + int(usedMask),
        kPartStart[1] + upperState * 15 + freeLower,
        kPartStart[2] + used * (kMaxThrows + 1) + throws,
        kPartStart[3] + int(lower) * kAnchors + band,
        kPartStart[4] + upperState * kAnchors + band,
        kPartStart[5] + (upperState << kBesideUpper.size()) + beside,
    };
}

int FittedValues::tailIndex(std::uint32_t usedMask, int upperSum, int throws)
{
    const std::uint32_t free = kAllUsed & ~usedMask;
    const int count = std::popcount(free);
    if (count < 1 || count > kTailFree) {
        return -1;
    }
    // With one category free, first and last are equal, which picks the diagonal of the layout.
    const int first = std::countr_zero(free);
    const int last = 31 - std::countl_zero(free);
    const int layer = kCategoriesPerPlayer - count;
    const int sum = UpperStates::instance().index(usedMask, upperSum);
    // Throw counts outside the layer's range read its nearest end instead of a neighbouring block.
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

// 14 throws weigh 0.6 * 0.6 = 0.36. The weight stays above zero for every count in the table,
// which the divisions and comparisons in pooledRun() rely on.
double FittedValues::throwWeight(int throws)
{
    return throws <= 12 ? 1.0 : std::pow(0.6, throws - 12);
}

// Differs from value() only before the tail, where the sum is returned without pooling and so may
// fall as throws rise.
float FittedValues::fittedSum(std::uint32_t usedMask, int upperSum, int throws) const
{
    if (usedMask == kAllUsed || m_cells.empty()) {
        return 0.0f;
    }
    if (const int tail = tailIndex(usedMask, upperSum, throws); tail >= 0) {
        return float(m_tail[std::size_t(tail)]) / kTailScale;
    }
    std::array<float, kMaxThrows + 1> sums{};
    const int last = fittedRun(usedMask, upperSum, sums);
    return sums[std::clamp(throws, minThrows(0), last)];
}

// Fills sums only from the first to the returned last throw count and leaves the other entries
// alone, so callers clamp to that range before reading.
int FittedValues::fittedRun(std::uint32_t usedMask, int upperSum,
                            std::array<float, kMaxThrows + 1> &sums) const
{
    const int first = minThrows(0);
    const int last = mostThrows(std::popcount(usedMask));
    // Only the throw cells move with the throws.
    const auto cells = cellsOf(usedMask, upperSum, first);
    const int fixed = m_cells[cells[0]] + m_cells[cells[1]] + m_cells[cells[5]];
    // cells[2] already includes `first`; taking it off again lets the pointer be indexed by t
    // itself.
    const std::int16_t *throwCells = m_cells.data() + cells[2] - first;
    // Both band pointers stand at band 0, because `first` is the lowest anchor. Starting the run
    // at a count in a higher band would add that band twice.
    const std::int16_t *lowerBands = m_cells.data() + cells[3];
    const std::int16_t *upperBands = m_cells.data() + cells[4];
    for (int t = first; t <= last; ++t) {
        const ThrowMix mix = mixOf(t);
        const int low = lowerBands[mix.band] + upperBands[mix.band];
        const int high = mix.high > 0 ? lowerBands[mix.band + 1] + upperBands[mix.band + 1] : 0;
        // With fixed and throw cells of 640 together, low 320, high 384 and a mix of 0.25, this is
        // (640 + 240 + 96) / 32 = 30.5 points.
        sums[t] = (float(fixed + throwCells[t]) + (1.0f - mix.high) * float(low) +
                   mix.high * float(high)) /
                  kScale;
    }
    return last;
}

// With equal weights, sums of 10, 14, 12, 15 come out as 10, 13, 13, 15: only the falling pair
// changes.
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
    std::array<float, kMaxThrows + 1> sums{};
    fittedRun(usedMask, upperSum, sums);
    std::array<Block, kMaxThrows + 1> blocks{};
    int n = 0;
    for (int t = first; t <= last; ++t) {
        const double w = weights[t];
        blocks[n++] = {w * double(sums[t]), w, t + 1};
        // Compares the two means by cross-multiplying, which is valid as both weights are
        // positive. A merge can lower the block below its own predecessor, hence a loop and not a
        // single test.
        while (n > 1 && blocks[n - 1].sum * blocks[n - 2].weight <
                            blocks[n - 2].sum * blocks[n - 1].weight) {
            // Adding sums and weights keeps the mean weighted: 20 at 12 throws and 18 at 13 throws
            // give (20 + 10.8) / 1.6 = 19.25.
            blocks[n - 2].sum += blocks[n - 1].sum;
            blocks[n - 2].weight += blocks[n - 1].weight;
            blocks[n - 2].end = blocks[n - 1].end;
            --n;
        }
    }
    int t = first;
    for (int b = 0; b < n; ++b) {
        const auto mean = float(blocks[b].sum / blocks[b].weight);
        // t carries on from block to block, since each starts where the one before ended.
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
    // Even one value needs the whole run, because pooling can draw in throw counts on either side.
    // For several counts of one state, values() pools just once.
    std::array<float, kMaxThrows + 1> run{};
    const int last = pooledRun(usedMask, upperSum, run);
    return run[std::clamp(throws, minThrows(0), last)];
}

void FittedValues::values(std::uint32_t usedMask, int upperSum, int firstThrows, int count,
                          float *out) const
{
    // Whether a state is in the tail depends on its mask alone, so testing firstThrows settles it
    // for the whole range.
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

namespace {

// The header's counts when `bytes` are a table of this layout, else false.
bool isTable(std::span<const unsigned char> bytes)
{
    const std::size_t cellBytes = std::size_t(FittedValues::kCells) * 2;
    const std::size_t tailBytes = std::size_t(FittedValues::tailSize()) * 2;
    // The length is tested first, so that the magic and header reads below stay inside the bytes.
    if (bytes.size() != kHeader + cellBytes + tailBytes ||
        std::memcmp(bytes.data(), kMagic, 4) != 0) {
        return false;
    }
    std::uint32_t version = 0;
    std::uint32_t cells = 0;
    std::uint32_t tail = 0;
    // Copied out because the bytes may have any alignment.
    std::memcpy(&version, bytes.data() + 4, 4);
    std::memcpy(&cells, bytes.data() + 8, 4);
    std::memcpy(&tail, bytes.data() + 12, 4);
    return version == kVersion && cells == std::uint32_t(FittedValues::kCells) &&
           tail == std::uint32_t(FittedValues::tailSize());
}

} // namespace

FittedValues &FittedValues::operator=(const FittedValues &other)
{
    if (this != &other) {
        // A table that owns its numbers has views into its own vectors; the copy must view its own
        // vectors instead, or it would dangle once `other` is gone. Views of outside bytes are
        // shared as they are.
        const bool owned = other.m_cells.data() == other.m_ownCells.data();
        m_ownCells = other.m_ownCells;
        m_ownTail = other.m_ownTail;
        m_cells = owned ? std::span<const std::int16_t>(m_ownCells) : other.m_cells;
        m_tail = owned ? std::span<const std::uint16_t>(m_ownTail) : other.m_tail;
    }
    return *this;
}

FittedValues &FittedValues::operator=(FittedValues &&other) noexcept
{
    if (this != &other) {
        // A vector keeps its buffer when moved, so the views stay valid.
        m_ownCells = std::move(other.m_ownCells);
        m_ownTail = std::move(other.m_ownTail);
        m_cells = other.m_cells;
        m_tail = other.m_tail;
        // Leaves `other` a proper empty table, whose views no longer point at buffers it has given
        // away.
        other.m_ownCells.clear();
        other.m_ownTail.clear();
        other.m_cells = {};
        other.m_tail = {};
    }
    return *this;
}

bool FittedValues::parse(std::span<const unsigned char> bytes)
{
    if (!isTable(bytes)) {
        return false;
    }
    const std::size_t cellBytes = std::size_t(kCells) * 2;
    const std::size_t tailBytes = std::size_t(tailSize()) * 2;
    // Nothing changes until the check has passed, so rejected bytes leave the earlier table in
    // use. The views are set last, since resizing may move the buffers.
    m_ownCells.resize(kCells);
    m_ownTail.resize(std::size_t(tailSize()));
    std::memcpy(m_ownCells.data(), bytes.data() + kHeader, cellBytes);
    std::memcpy(m_ownTail.data(), bytes.data() + kHeader + cellBytes, tailBytes);
    m_cells = m_ownCells;
    m_tail = m_ownTail;
    return true;
}

// After reading in place, this table and every copy of it depend on `bytes` staying alive.
// Misaligned bytes are copied by parse() instead.
bool FittedValues::view(std::span<const unsigned char> bytes)
{
    if (reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(std::int16_t) != 0 ||
        std::endian::native != std::endian::little) {
        return parse(bytes);
    }
    if (!isTable(bytes)) {
        return false;
    }
    m_ownCells.clear();
    m_ownTail.clear();
    // The numbers are little-endian 16-bit values at even offsets of aligned bytes.
    m_cells = {reinterpret_cast<const std::int16_t *>(bytes.data() + kHeader),
               std::size_t(kCells)};
    m_tail = {reinterpret_cast<const std::uint16_t *>(bytes.data() + kHeader +
                                                      std::size_t(kCells) * 2),
              std::size_t(tailSize())};
    return true;
}

// Writes from the views, so it works for owned and in-place tables alike. The layout must match
// what isTable() and parse() read; an empty table yields a bare header that they reject.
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
        // If view() rejects the bytes, t stays empty and value() gives 0 for every state.
        FittedValues t;
        // In place: the table's pages are read from the program's file as they are needed.
        t.view({hexaroll_values_begin,
                 static_cast<std::size_t>(hexaroll_values_end - hexaroll_values_begin)});
        return t;
    }();
    return table;
}

} // namespace hexaroll::strategy
