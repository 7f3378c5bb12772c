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
};

// The shipped approximation. For the last two turns' ends (one or two categories free) it
// holds the exact values; before them a sum of five tables, each indexed by a few features
// of the state, fitted offline by the solver to the exact values:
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
    bool empty() const { return m_cells.empty(); }

private:
    std::vector<std::int16_t> m_cells;
    std::vector<std::uint16_t> m_tail;
};

} // namespace hexaroll::strategy
