// The chances of every number of points a player still scores in the last turns of a game,
// when it plays for the most points as the engine does.
#pragma once

#include "turn_solver.h"
#include "value_function.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace hexaroll::strategy {

// The ends of a turn from the state (usedMask, upperSum canonical) by the table `values`, for
// 0..maxLeft throws left after the entry; `buffer` holds the values that `ends` points into.
void fillEnds(const ValueFunction &values, std::uint32_t usedMask, int upperSum, int maxLeft,
              TurnEnds &ends, std::vector<float> &buffer);

// For a turn-start state with one or two categories free: the chance of each number of points
// still to come (the bonus included when it is earned), played turn by turn for the most
// expected points on `values`. The shipped table holds the exact values of these states, so
// these are the exact chances of the expected-score player; a forecast by a bell is badly off
// here (with Grand alone left a player scores 0 or 50).
class Outlook
{
public:
    static constexpr int kMostFree = 2;

    explicit Outlook(const ValueFunction &values);

    // chances[p] is the chance of p more points. `usedMask` has one or two categories free,
    // `upperSum` is the sum of the upper categories entered, `throws` the throws in the account.
    // One free category is kept per state; two are worked out each time (about a millisecond).
    // The span stays valid until the next call.
    std::span<const double> pointsToCome(std::uint32_t usedMask, int upperSum, int throws);

    // The last turn of a state with one category free: for every throw count the chances of
    // the distinct points the category can give.
    struct LastTurn
    {
        std::vector<int> points;    // by outcome
        std::vector<float> chances; // [(throws - 1) * points.size() + outcome]
        int mostThrows = 0;         // the throw counts worked out: 1..mostThrows
        // `throws` at most mostThrows (more are clamped to it).
        std::span<const float> at(int throws) const;
    };
    // `usedMask` has one category free; `upperSum` is canonical. The chances are worked out for
    // at least 1..throws throws (a game's last turns seldom begin with more than 20).
    const LastTurn &lastTurn(std::uint32_t usedMask, int upperSum, int throws);

private:
    void twoTurns(std::uint32_t usedMask, int canonicalSum, int throws);

    const ValueFunction &m_values;
    std::unordered_map<std::uint64_t, LastTurn> m_last;
    std::vector<double> m_result;
    TurnSolver m_solver;
    TurnEnds m_ends;
    std::vector<float> m_buffer;
};

} // namespace hexaroll::strategy
