/*
 * Keeps the die arrays in GameState in step with what a DiceView draws, and produces the values of
 * a throw. Resets put the dice out of play by zeroing DieWork, and ThrowDice brings them back by
 * filling it. The state arrays count dice from 1, the roll frames from 0.
 */
#include "dice.h"

#include "translatable.h"

namespace hexaroll {

void ShowBoardDie(GameState &s, DiceView &dice, int k, int face, DieStyle style)
{
    s.DieShown[k] = {face, style};
    dice.showDie(k, face, style);
}

void ResetBoardDice(GameState &s, DiceView &dice)
{
    for (int k = 1; k <= kDice; ++k) {
        ShowBoardDie(s, dice, k, k, DieStyle::Neutral);
    }
    for (int k = 1; k <= kDice; ++k) {
        s.DieHeld[k] = 0;
        s.DieWork[k] = 0;
    }
}

void ResetHelpDice(GameState &s, DiceView &helpDice)
{
    // Drawn straight to the view, not through ShowBoardDie, so DieShown keeps the board's own
    // faces for Game::ShowState to redraw.
    for (int k = 1; k <= kDice; ++k) {
        helpDice.showDie(k, k, DieStyle::Neutral);
    }
    for (int k = 1; k <= kDice; ++k) {
        s.DieWork[k] = 0;
    }
}

std::vector<RollFrame> ThrowDice(GameState &s, DiceRandom &random, DiceRandom &frames)
{
    std::vector<RollFrame> roll(kRollFrames, RollFrame{});
    for (int frame = 0; frame + 1 < kRollFrames; ++frame) {
        for (int k = 1; k <= kDice; ++k) {
            if (s.DieHeld[k] == 0) {
                // A held die draws nothing here, so its entry keeps RollFrame's initial value.
                roll[frame][k - 1] = frames.nextDie();
            }
        }
    }
    for (int k = 1; k <= kDice; ++k) {
        if (s.DieHeld[k] != 1) {
            s.DieValue[k] = random.nextDie();
            // A nonzero DieWork is what lets Game::ToggleHold accept the die; with dice 1 and 3
            // held, die 2 takes the first value from random.
            s.DieWork[k] = s.DieValue[k];
        }
        if (s.DieHeld[k] == 0) {
            roll.back()[k - 1] = s.DieValue[k];
        }
    }
    return roll;
}

SystemDiceRandom::SystemDiceRandom() : m_engine(std::random_device{}()) {}

// The same seed repeats the same throws within one standard library.
SystemDiceRandom::SystemDiceRandom(std::uint64_t seed) : m_engine(seed) {}

int SystemDiceRandom::nextDie()
{
    return m_die(m_engine);
}

const char *faceWord(int face)
{
    // The empty entry at index 0 lets a face index its word directly.
    static const char *const words[] = {"",
                                        HEXAROLL_TR_NOOP("Game", "one"),
                                        HEXAROLL_TR_NOOP("Game", "two"),
                                        HEXAROLL_TR_NOOP("Game", "three"),
                                        HEXAROLL_TR_NOOP("Game", "four"),
                                        HEXAROLL_TR_NOOP("Game", "five"),
                                        HEXAROLL_TR_NOOP("Game", "six")};
    return (face >= 1 && face <= 6) ? words[face] : "";
}

const char *styleWord(DieStyle style)
{
    switch (style) {
    case DieStyle::Neutral:
        return HEXAROLL_TR_NOOP("Game", "neutral");
    case DieStyle::Held:
        return HEXAROLL_TR_NOOP("Game", "held");
    case DieStyle::Free:
        return HEXAROLL_TR_NOOP("Game", "free");
    }
    return "";
}

} // namespace hexaroll
