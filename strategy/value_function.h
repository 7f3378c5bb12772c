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
// holds the exact values; before them a sum of five tables, each indexed by a few features
// of the state, fitted offline by the solver to the exact values. A throw more in the account
// is never worth less (a throw need not be used), but a sum of parts with bands of throws
// can fall where a band begins; so the values of a state over its throws are read as their
// weighted monotone regression (adjacent throw counts that fall are pooled into their mean),
// which never falls and stays as close to the fit as a rising run can. The parts:
//   lower[used lower categories][free upper count]
//   upper[used upper categories][upper sum][free lower count]
//   throws[used count][throws]
//   lowerThrows[used lower categories][throws band]
//   upperThrows[used upper categories][upper sum][throws band]
class FittedValues : public ValueFunction
{
public:
    static constexpr int kParts = 5;
    static constexpr int kBands = 7;
    static constexpr int kLowerCells = (1 << 14) * 7;
    static constexpr int kUpperCells = 64 * (kDecided + 1) * 15;
    static constexpr int kThrowCells = (kCategoriesPerPlayer + 1) * (kMaxThrows + 1);
    static constexpr int kLowerThrowCells = (1 << 14) * kBands;
    static constexpr int kUpperThrowCells = 64 * (kDecided + 1) * kBands;
    static constexpr std::array<int, kParts + 1> kPartStart{
        0,
        kLowerCells,
        kLowerCells + kUpperCells,
        kLowerCells + kUpperCells + kThrowCells,
        kLowerCells + kUpperCells + kThrowCells + kLowerThrowCells,
        kLowerCells + kUpperCells + kThrowCells + kLowerThrowCells + kUpperThrowCells};
    static constexpr int kCells = kPartStart[kParts];
    static constexpr float kScale = 32.0f;      // a cell holds points * kScale
    static constexpr float kTailScale = 128.0f; // an exact tail value holds points * kTailScale
    static constexpr int kTailFree = 2;         // the exact tail: states with 1 or 2 free

    // The cells (indexes into one array of kCells), one per part, whose sum is the value.
    static std::array<int, kParts> cellsOf(std::uint32_t usedMask, int upperSum, int throws);
    static int bandOf(int throws);
    // The place of a state in the exact tail, or -1 when it has more categories free.
    static int tailIndex(std::uint32_t usedMask, int upperSum, int throws);
    static int tailSize();

    FittedValues() = default;
    FittedValues(std::vector<std::int16_t> cells, std::vector<std::uint16_t> tail)
        : m_cells(std::move(cells)), m_tail(std::move(tail))
    {}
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
    // The pooled values of the state for every throw count its layer can have, from 3 up.
    int pooledRun(std::uint32_t usedMask, int upperSum, std::array<float, kMaxThrows + 1> &run) const;

    std::vector<std::int16_t> m_cells;
    std::vector<std::uint16_t> m_tail;
};

} // namespace hexaroll::strategy
