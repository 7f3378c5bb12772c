// The value of a turn-start state: the expected points still to come from it (the bonus once
// earned counts as banked), under good play.
#pragma once

#include "state_space.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hexaroll::strategy {

class ValueFunction
{
public:
    virtual ~ValueFunction() = default;
    // `upperSum` canonical (kDecided once the bonus is settled); throws 3..41.
    virtual float value(std::uint32_t usedMask, int upperSum, int throws) const = 0;
    // The values for firstThrows, firstThrows + 1, ... into out[0 .. count); the same as
    // value() one by one, which is what it does unless a table knows a faster way.
    virtual void values(std::uint32_t usedMask, int upperSum, int firstThrows, int count,
                        float *out) const;
};

// The shipped approximation. For the last two turns' ends (one or two categories free) it
// holds the exact values; before them a sum of six tables, each indexed by a few features
// of the state, fitted offline by the solver to the exact values. The parts:
//   masks[used categories]                    (every set of used categories its own cell)
//   upper[used upper categories][upper sum][free lower count]
//   throws[used count][throws]
//   lowerThrows[used lower categories][throw anchor]
//   upperThrows[used upper categories][upper sum][throw anchor]
//   beside[used upper categories][upper sum][which of six lower categories are used]
// The throw parts hold a cell for each of a few anchor throw counts (3 to 12 each, then 14, 16,
// 19, 24, 41) and read a count between two anchors on the straight line between their cells,
// so a state's value changes smoothly with its throws. A throw more in the account is never
// worth less (a throw need not be used), but a sum of fitted parts can still fall somewhere;
// so the values of a state over its throws are read as their weighted monotone regression
// (adjacent throw counts that fall are pooled into their mean), which never falls and stays
// as close to the fit as a rising run can.
class FittedValues : public ValueFunction
{
public:
    static constexpr int kParts = 6;
    static constexpr int kAnchors = 15; // throw counts the throw parts hold a cell for
    static constexpr std::array<int, kAnchors> kAnchorThrows{3,  4,  5,  6,  7,  8,  9,         10,
                                                             11, 12, 14, 16, 19, 24, kMaxThrows};
    // The lower categories whose use the last part sets beside the upper state: Threefold,
    // Fourfold, Fivefold, Chance, Grand and Tower (bits of the used mask), the ones that take
    // the same dice as the upper categories or stand in for them.
    static constexpr std::array<int, 6> kBesideUpper{9, 10, 11, 18, 19, 16};
    static constexpr int kMaskCells = 1 << kCategoriesPerPlayer;
    static constexpr int kUpperCells = 64 * (kDecided + 1) * 15;
    static constexpr int kThrowCells = (kCategoriesPerPlayer + 1) * (kMaxThrows + 1);
    static constexpr int kLowerThrowCells = (1 << 14) * kAnchors;
    static constexpr int kUpperThrowCells = 64 * (kDecided + 1) * kAnchors;
    static constexpr int kBesideCells = 64 * (kDecided + 1) * (1 << kBesideUpper.size());
    static constexpr std::array<int, kParts + 1> kPartStart{
        0,
        kMaskCells,
        kMaskCells + kUpperCells,
        kMaskCells + kUpperCells + kThrowCells,
        kMaskCells + kUpperCells + kThrowCells + kLowerThrowCells,
        kMaskCells + kUpperCells + kThrowCells + kLowerThrowCells + kUpperThrowCells,
        kMaskCells + kUpperCells + kThrowCells + kLowerThrowCells + kUpperThrowCells +
            kBesideCells};
    // The parts whose cells are read between two anchor throw counts; the others have one
    // cell per state.
    static constexpr bool isThrowPart(int part) { return part == 3 || part == 4; }
    static constexpr int kCells = kPartStart[kParts];
    static constexpr float kScale = 32.0f;      // a cell holds points * kScale
    static constexpr float kTailScale = 128.0f; // an exact tail value holds points * kTailScale
    static constexpr int kTailFree = 2;         // the exact tail: states with 1 or 2 free

    // The cells (indexes into one array of kCells), one per part, whose sum is the value.
    static std::array<int, kParts> cellsOf(std::uint32_t usedMask, int upperSum, int throws);
    // How the throw parts read a throw count: between the anchors `band` and band + 1, the
    // cell of the one weighted 1 - high and of the other high (linear in the throws).
    struct ThrowMix
    {
        int band = 0;
        float high = 0.0f;
    };
    static ThrowMix mixOf(int throws);
    // The place of a state in the exact tail, or -1 when it has more categories free.
    static int tailIndex(std::uint32_t usedMask, int upperSum, int throws);
    static int tailSize();

    FittedValues() = default;
    FittedValues(std::vector<std::int16_t> cells, std::vector<std::uint16_t> tail)
        : m_ownCells(std::move(cells)), m_ownTail(std::move(tail)), m_cells(m_ownCells),
          m_tail(m_ownTail)
    {}
    FittedValues(const FittedValues &other) { *this = other; }
    FittedValues(FittedValues &&other) noexcept { *this = std::move(other); }
    FittedValues &operator=(const FittedValues &other);
    FittedValues &operator=(FittedValues &&other) noexcept;
    // The table compiled into the game.
    static const FittedValues &shipped();
    // Reads the table's file format ("HXVF", version, cell count, tail count, the cells, the
    // tail); false if it is not one.
    bool parse(std::span<const unsigned char> bytes);
    std::vector<unsigned char> serialize() const;

    float value(std::uint32_t usedMask, int upperSum, int throws) const override;
    void values(std::uint32_t usedMask, int upperSum, int firstThrows, int count,
                float *out) const override;
    // The sum of the parts as fitted, before the pooling (for the fit's own measures).
    float fittedSum(std::uint32_t usedMask, int upperSum, int throws) const;
    // How much a state with this many throws weighs in the fit and in the pooling: about how
    // often turns begin with that many throws in the account.
    static double throwWeight(int throws);
    bool empty() const { return m_cells.empty(); }

private:
    // The sums of the parts for every throw count its layer can have, from 3 up; the last.
    int fittedRun(std::uint32_t usedMask, int upperSum, std::array<float, kMaxThrows + 1> &sums) const;
    // The pooled values of the state for every throw count its layer can have, from 3 up.
    int pooledRun(std::uint32_t usedMask, int upperSum, std::array<float, kMaxThrows + 1> &run) const;

    // Reads the table in place (bytes that outlive it, suitably aligned), else as parse().
    bool view(std::span<const unsigned char> bytes);

    // A parsed table owns its numbers; the shipped one reads them where they are linked in.
    std::vector<std::int16_t> m_ownCells;
    std::vector<std::uint16_t> m_ownTail;
    std::span<const std::int16_t> m_cells;
    std::span<const std::uint16_t> m_tail;
};

} // namespace hexaroll::strategy
