#include "dice.h"

namespace hexaroll {

void DrawDie(const PictureSurface &source, PictureSurface &target, int face, int style)
{
    if (face < 1 || face > 6 || style < 1 || style > 3) {
        return;
    }
    const StripCell at = stripCell(face, style);
    target.bitBlt(0, 0, kFaceSize, kFaceSize, source, at.x, at.y, SRCCOPY);
    target.refresh();
}

void RollDice(GameState &s, DiceRandom &random, const PictureSurface &source, int style,
              const std::array<PictureSurface *, 6> &dice)
{
    for (int k = 1; k <= kDice; ++k) {
        if (s.DieHeld[k] != 1) {
            s.DieValue[k] = random.nextDie();
            s.DieWork[k] = s.DieValue[k];
        }
    }
    for (int k = 1; k <= kDice; ++k) {
        if (s.DieHeld[k] == 0) {
            DrawDie(source, *dice[k - 1], s.DieValue[k], style);
        }
    }
}

void ResetBoardDice(GameState &s, BoardView &board)
{
    for (int k = 1; k <= kDice; ++k) {
        DrawDie(board.faceStrip(), board.die(k), k, kStyleNeutral);
    }
    for (int k = 1; k <= kDice; ++k) {
        s.DieHeld[k] = 0;
        s.DieWork[k] = 0;
    }
}

void ResetHelpDice(GameState &s, const PictureSurface &strip, WindowServices &windows)
{
    for (int k = 1; k <= kDice; ++k) {
        DrawDie(strip, windows.helpDie(k), k, kStyleNeutral);
    }
    for (int k = 1; k <= kDice; ++k) {
        s.DieWork[k] = 0;
    }
}

SystemDiceRandom::SystemDiceRandom() : m_engine(std::random_device{}()) {}

SystemDiceRandom::SystemDiceRandom(std::uint64_t seed) : m_engine(seed) {}

int SystemDiceRandom::nextDie()
{
    return m_die(m_engine);
}

const char *faceWord(int face)
{
    static const char *const words[] = {"", "one", "two", "three", "four", "five", "six"};
    return (face >= 1 && face <= 6) ? words[face] : "";
}

const char *styleWord(int style)
{
    static const char *const words[] = {"", "neutral", "held", "free"};
    return (style >= 1 && style <= 3) ? words[style] : "";
}

} // namespace hexaroll
