// The control names of the hi-score window HISCORE: each widget's objectName, by which the
// tests and screen-reader tools find it. docs/controls.md says what each one is. Plain C++
// without Qt, so that anything can include it.
#pragma once

#include <array>
#include <cstddef>

namespace hexaroll::hiscore {

inline constexpr char kWindow[] = "HISCORE";
inline constexpr char kFrame[] = "Frame3D1";
inline constexpr char kBackButton[] = "Command3D1";
inline constexpr char kResetButton[] = "Command3D2";
// The warning stripes above and below the reset button.
inline constexpr char kUpperStripes[] = "Picture1";
inline constexpr char kLowerStripes[] = "Picture2";

// The row of place 1..5 of the list, given from 0: "Panel3D1[0]" is the best.
constexpr const char *row(int index)
{
    constexpr std::array<const char *, 5> names{"Panel3D1[0]", "Panel3D1[1]", "Panel3D1[2]",
                                                "Panel3D1[3]", "Panel3D1[4]"};
    return names[std::size_t(index)];
}

} // namespace hexaroll::hiscore
