// The control names of the coach window COACH: each widget's objectName, by which the tests
// find it. docs/controls.md says what each one is. Plain C++ without Qt, so that anything can
// include it.
#pragma once

#include <array>
#include <cstddef>

namespace hexaroll::coach {

inline constexpr char kWindow[] = "COACH";
inline constexpr char kHeading[] = "Heading";
// What the latest choice of the player cost, once there is one.
inline constexpr char kCost[] = "Cost";
// The timer that looks for a new decision to advise on.
inline constexpr char kTimer[] = "CoachTimer";

// The line of the n-th best move, 1..3.
constexpr const char *advice(int n)
{
    constexpr std::array<const char *, 3> names{"Advice1", "Advice2", "Advice3"};
    return names[std::size_t(n - 1)];
}

} // namespace hexaroll::coach
