// Every seam of the game with nothing behind it: a game played with no window, no sound and no
// waiting, as a computer player or a simulation plays it. A roll is on the "screen" at once.
#pragma once

#include "interfaces.h"

namespace hexaroll {

class NoView : public BoardView, public DiceView, public WindowServices, public SoundPlayer
{
public:
    // BoardView
    void scoresChanged() override {}
    void namesChanged() override {}
    void throwsChanged() override {}
    void focusThrowButton() override {}
    void focusTopCategory() override {}
    // DiceView
    void showDie(int, int, DieStyle) override {}
    void playRoll(const std::vector<RollFrame> &, std::function<void()> done) override { done(); }
    // WindowServices: the message box is closed at once.
    void messageBox(const std::string &) override {}
    void showSetup() override {}
    void showHiscoreWindow() override {}
    void setHiscoreRow(int, const std::string &) override {}
    DiceView &helpDice() override { return *this; }
    // SoundPlayer
    void play(Sound) override {}
};

} // namespace hexaroll
