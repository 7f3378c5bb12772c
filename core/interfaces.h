// The seams through which the game core reaches the screen, the sound and the other windows.
// The Qt layers implement them; the core tests use small in-memory fakes.
#pragma once

#include <cstdint>
#include <string>

namespace hexaroll {

inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// A picture that can take part in a bit-block transfer: the face strip and the die pictures.
class PictureSurface
{
public:
    virtual ~PictureSurface() = default;
    // Copies the w x h block at (sx, sy) of source to (x, y) of this picture with the raster
    // operation rop. Only SRCCOPY is used by the game.
    virtual void bitBlt(int x, int y, int w, int h, const PictureSurface &source, int sx, int sy,
                        std::uint32_t rop) = 0;
    // Repaints the picture at once, before the caller goes on.
    virtual void refresh() = 0;
};

// The operating system's multimedia command string, "Play tern2.wav" and the like.
class SoundCommand
{
public:
    virtual ~SoundCommand() = default;
    virtual void mciExecute(const std::string &command) = 0;
};

// The four sounds of the game.
enum class Sound {
    Throw,   // a throw of the dice
    Winner,  // the end of a game
    Hiscore, // a result entered the hi-score list
    Undo,    // the life buoy took an entry back
};

// Plays a sound and returns at once; a sound that cannot be played stays silent.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

// The source of every random die value of the program.
class DiceRandom
{
public:
    virtual ~DiceRandom() = default;
    // A uniform integer 1..6.
    virtual int nextDie() = 0;
};

// The main board as a view of the state. The game tells it what changed; it reads what to
// show from the state (cellText, throwsText, GameState::PlayerName).
class BoardView
{
public:
    virtual ~BoardView() = default;
    // Some score cell of some column may show another text now.
    virtual void scoresChanged() = 0;
    // The players' names (the name boxes Text1..Text4).
    virtual void namesChanged() = 0;
    // The remaining-throws box Text5.
    virtual void throwsChanged() = 0;
    // Die k (1..6) and the face strip.
    virtual PictureSurface &die(int k) = 0;
    virtual const PictureSurface &faceStrip() const = 0;
    virtual void focusThrowButton() = 0;
    virtual void focusTopCategory() = 0;
};

// The other windows and the message box, as far as the core opens and fills them.
class WindowServices
{
public:
    virtual ~WindowServices() = default;
    // A modal message box with the caption "HEXAROLL" and an OK button; returns when closed.
    virtual void messageBox(const std::string &text) = 0;
    // Shows the player setup window without waiting and puts the focus in its first name box.
    virtual void showSetup() = 0;
    // Hides the board and shows the hi-score window without waiting.
    virtual void showHiscoreWindow() = 0;
    // Caption of row `row` (0..4) of the hi-score window.
    virtual void setHiscoreRow(int row, const std::string &text) = 0;
    // Die k (1..6) of the help window.
    virtual PictureSurface &helpDie(int k) = 0;
};

} // namespace hexaroll
