// The seams through which the game core reaches the screen, the sound and the other windows.
// They say what the game means; how it is drawn or played is the business of the layers above,
// which implement them. NoView (no_view.h) implements them all with nothing on a screen.
#pragma once

#include "game_state.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace hexaroll {

// The four sounds of the game.
enum class Sound {
    Throw,   // a throw of the dice
    Winner,  // the end of a game
    Hiscore, // the hi-score list is shown
    Undo,    // the life buoy took an entry back (or was pressed with nothing to undo)
};

// Plays a sound and returns at once; a sound that cannot be played stays silent. The game asks
// only while the sound is on.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

// The source of random die values.
class DiceRandom
{
public:
    virtual ~DiceRandom() = default;
    // A uniform integer 1..6.
    virtual int nextDie() = 0;
};

// One frame of a roll: the face each die shows in it, die 1 first; 0 for a die the roll leaves
// alone (a held die keeps its picture).
using RollFrame = std::array<int, kDice>;

// Six die pictures: the board's dice, or the help window's.
class DiceView
{
public:
    virtual ~DiceView() = default;
    // Die k (1..6) shows `face` (1..6) in `style` from now on. Ends a roll still playing,
    // without its done call.
    virtual void showDie(int k, int face, DieStyle style) = 0;
    // Shows the frames one after the other in the free style, each for at least one display
    // refresh, and returns at once: the frames are shown from the event loop. `done` is called
    // once, when the last frame is on the screen, possibly before playRoll returns (a view that
    // shows nothing). A new roll ends one still playing, without its done call.
    virtual void playRoll(const std::vector<RollFrame> &frames, std::function<void()> done) = 0;
};

// The main board as a view of the state. The game tells it what changed; it reads what to show
// from the state (cellText and throwsText in score_sheet.h, GameState::PlayerName).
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
    virtual void focusThrowButton() = 0;
    virtual void focusTopCategory() = 0;
    // What just happened, for a screen reader to speak without the focus moving ("Ann: 6, 6,
    // 3, 6, 6, 5; 2 throws left"). A board without a reader may ignore it.
    virtual void announce(const std::string &news) { static_cast<void>(news); }
    // A command of the player did nothing; `why` says why ("1 Pair is used").
    virtual void refuse(const std::string &why) { static_cast<void>(why); }
    // The last entry is made: `outcome` says who won and how to go on ("Ann wins with 312
    // points. Ctrl+N starts a new game."), for as long as the finished game is on show.
    virtual void gameOver(const std::string &outcome) { static_cast<void>(outcome); }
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
    // The six demonstration dice of the help window.
    virtual DiceView &helpDice() = 0;
};

} // namespace hexaroll
