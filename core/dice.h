// Drawing and rolling the dice, and the program's random die values.
#pragma once

#include "game_state.h"
#include "interfaces.h"

#include <cstdint>
#include <functional>
#include <random>

namespace hexaroll {

inline constexpr int kFaceSize = 32;
inline constexpr int kStyleNeutral = 1; // white die, black pips
inline constexpr int kStyleHeld = 2;    // green die, white pips
inline constexpr int kStyleFree = 3;    // red die, white pips
inline constexpr int kStripWidth = 3 * kFaceSize;
inline constexpr int kStripHeight = 6 * kFaceSize;
inline constexpr int kRollFrames = 10;

// Top-left corner of face `face` (1..6) in style `style` (1..3) within the face strip.
struct StripCell
{
    int x;
    int y;
};
constexpr StripCell stripCell(int face, int style)
{
    return {kFaceSize * (style - 1), kFaceSize * (face - 1)};
}

void DrawDie(const PictureSurface &source, PictureSurface &target, int face, int style);
// One frame of a roll: new values for the free dice, drawn in `style`.
void RollDice(GameState &s, DiceRandom &random, const PictureSurface &source, int style,
              const std::array<PictureSurface *, 6> &dice);
void ResetBoardDice(GameState &s, BoardView &board);
void ResetHelpDice(GameState &s, const PictureSurface &strip, WindowServices &windows);

// The program's generator: seeded once from the system, uniform over 1..6. An integer
// distribution, so no rounding of a floating-point fraction can ever produce a 7.
class SystemDiceRandom : public DiceRandom
{
public:
    SystemDiceRandom();
    explicit SystemDiceRandom(std::uint64_t seed);
    int nextDie() override;

private:
    std::mt19937_64 m_engine;
    std::uniform_int_distribution<int> m_die{1, 6};
};

// The face word of a die value, "one" .. "six" (empty for anything else).
const char *faceWord(int face);
// The state a style shows: "neutral", "held", "free" (empty for anything else).
const char *styleWord(int style);

} // namespace hexaroll
