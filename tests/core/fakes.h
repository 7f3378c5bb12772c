// In-memory stand-ins for the board, the other windows, the sound and the dice, so that whole
// games can be played through the core without a window.
#pragma once

#include "dice.h"
#include "game_flow.h"
#include "interfaces.h"
#include "recorders.h"

#include <array>
#include <string>
#include <vector>

namespace hexaroll::testing {

// A picture with real pixels, so a test can see which strip cell was copied where.
class FakeSurface : public PictureSurface
{
public:
    FakeSurface(int width = kFaceSize, int height = kFaceSize);
    void bitBlt(int x, int y, int w, int h, const PictureSurface &source, int sx, int sy,
                std::uint32_t rop) override;
    void refresh() override { ++refreshes; }

    std::uint32_t pixel(int x, int y) const { return pixels[y * width + x]; }
    void setPixel(int x, int y, std::uint32_t v) { pixels[y * width + x] = v; }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    int refreshes = 0;
};

// A face strip whose pixels tell the cell they belong to: face * 16 + style in the high
// byte, the pixel's position within the cell below it.
FakeSurface makeCodedStrip();
// The face and style drawn into `die` (read off its top-left pixel), {0, 0} if none.
struct Shown
{
    int face;
    int style;
};
Shown shownOn(const FakeSurface &die);

// The board as the players see it: what the view was last told to show, read from the state.
class FakeBoard : public BoardView
{
public:
    explicit FakeBoard(const GameState &state);
    void scoresChanged() override;
    void namesChanged() override;
    void throwsChanged() override { throwsText = hexaroll::throwsText(state); }
    PictureSurface &die(int k) override { return dice[k]; }
    const PictureSurface &faceStrip() const override { return strip; }
    void focusThrowButton() override { focus = "Command3D24"; }
    void focusTopCategory() override { focus = "E"; }

    Shown shown(int k) const { return shownOn(dice[k]); }

    const GameState &state;
    std::array<std::array<std::string, kCellCount>, 5> cells;
    std::array<std::string, 5> names;
    std::string throwsText;
    std::string focus;
    std::array<FakeSurface, 7> dice;
    FakeSurface strip;
};

class FakeWindows : public WindowServices
{
public:
    void messageBox(const std::string &text) override { messages.push_back(text); }
    void showSetup() override { ++setupShown; }
    void showHiscoreWindow() override { ++hiscoreShown; }
    void setHiscoreRow(int row, const std::string &text) override { rows[row] = text; }
    PictureSurface &helpDie(int k) override { return helpDice[k]; }

    std::vector<std::string> messages;
    int setupShown = 0;
    int hiscoreShown = 0;
    std::array<std::string, 5> rows;
    std::array<FakeSurface, 7> helpDice;
};

// Scripts the ten frames of one roll: the free dice end on `result`, held dice take no values.
void scriptRoll(ScriptedRandom &random, const GameState &state, const std::array<int, 6> &result);

// A game over fakes, with a hi-score file in a fresh temporary folder.
struct GameRig
{
    GameRig();
    ~GameRig();

    // Scripts one throw: the values the ten frames give the free dice, the last frame's
    // being `result` (held dice take no values).
    void scriptThrow(const std::array<int, 6> &result);
    // Throw with the given result and let both timers tick, as the board does.
    void throwDice(const std::array<int, 6> &result);
    std::string dir;
    std::string hiPath;
    GameState state;
    FakeBoard board{state};
    FakeWindows windows;
    FakeSound sound;
    ScriptedRandom random;
    Game game;
};

} // namespace hexaroll::testing
