// Throwing and resetting the dice, and the program's random die values.
#pragma once

#include "game_state.h"
#include "interfaces.h"

#include <cstdint>
#include <random>
#include <vector>

namespace hexaroll {

inline constexpr int kRollFrames = 10;

// Die k of the board shows `face` in `style`: recorded in DieShown and drawn.
void ShowBoardDie(GameState &s, DiceView &dice, int k, int face, DieStyle style);
// The board's dice show faces 1..6 in the neutral style; DieHeld and DieWork are cleared.
void ResetBoardDice(GameState &s, DiceView &dice);
// The help window's dice show faces 1..6 in the neutral style; DieWork is cleared, so the
// board's dice cannot be held until the next throw.
void ResetHelpDice(GameState &s, DiceView &helpDice);
// A throw: every die that is not held gets a new value from `random`, die 1 first, into
// DieValue and DieWork. Returns the ten frames a roll shows, frame by frame and die by die as
// ever: the first nine from `frames`, the last the throw's result.
std::vector<RollFrame> ThrowDice(GameState &s, DiceRandom &random, DiceRandom &frames);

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
// The state a style shows: "neutral", "held", "free".
const char *styleWord(DieStyle style);

} // namespace hexaroll
