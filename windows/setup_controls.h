// The control names of the player setup window INSKR: each widget's objectName, by which the
// tests, the benchmarks and screen-reader tools find it. docs/controls.md says what each one
// is. Plain C++ without Qt, so that anything can include it.
#pragma once

#include <array>
#include <cstddef>

namespace hexaroll::setup {

inline constexpr char kWindow[] = "INSKR";
inline constexpr char kFrame[] = "Frame3D1";
inline constexpr char kTitle[] = "Label1";
inline constexpr char kCredit[] = "Label2";
inline constexpr char kOkButton[] = "Command3D1";
// Resumes the saved game; shown only while one is on offer.
inline constexpr char kContinueButton[] = "Command3D2";

// The option "1 Player" .. "4 Players" of `count` players.
constexpr const char *playerCountOption(int count)
{
    constexpr std::array<const char *, 4> names{"Option3D1", "Option3D2", "Option3D3", "Option3D4"};
    return names[std::size_t(count - 1)];
}

// The name box of player 1..4.
constexpr const char *nameBox(int player)
{
    constexpr std::array<const char *, 4> names{"Text1", "Text2", "Text3", "Text4"};
    return names[std::size_t(player - 1)];
}

// Who plays for player 1..4: a person or a computer of a level.
constexpr const char *levelChoice(int player)
{
    constexpr std::array<const char *, 4> names{"Level1", "Level2", "Level3", "Level4"};
    return names[std::size_t(player - 1)];
}

// The hidden label that names player 1..4's level choice for a screen reader.
constexpr const char *levelLabel(int player)
{
    constexpr std::array<const char *, 4> names{"LevelLabel1", "LevelLabel2", "LevelLabel3",
                                                "LevelLabel4"};
    return names[std::size_t(player - 1)];
}

} // namespace hexaroll::setup
