// The computer players at the board: each step of a computer's turn (a hold, a throw, an
// entry) goes through the game's own operations from the event loop, one step per pace, so a
// person can follow it. Any other window, box or menu on the screen pauses it; a pause changes
// nothing of the turn. After a person's entry the computer's first throw waits long enough
// for the person to take the entry back.
#pragma once

#include "computer_player.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace hexaroll {

class Game;

class ComputerTurns : public QObject
{
    Q_OBJECT

public:
    ComputerTurns(Game &game, QWidget *board, std::chrono::milliseconds pace);
    ~ComputerTurns() override;

    void setPace(std::chrono::milliseconds pace);
    std::chrono::milliseconds pace() const { return m_timer.intervalAsDuration(); }
    // How long a computer's final dice stay on the screen before it enters them, at least.
    void setDwell(std::chrono::milliseconds dwell) { m_dwell = dwell; }
    static constexpr std::chrono::milliseconds kDwell{1000};
    // The least time from a person's entry to the first throw of a computer's turn, so that
    // the person can take the entry back.
    void setUndoChance(std::chrono::milliseconds undoChance) { m_undoChance = undoChance; }
    static constexpr std::chrono::milliseconds kUndoChance{1500};
    // One step when a computer is to move and nothing else is going on; what the tick does.
    void step();

private:
    bool paused() const;
    // True while a person's latest entry can still be taken back and has not been undoable for
    // the whole undo chance yet.
    bool undoChanceOpen();
    strategy::ComputerPlayer &playerFor(int player);

    Game &m_game;
    QPointer<QWidget> m_board;
    QTimer m_timer;
    std::array<std::unique_ptr<strategy::ComputerPlayer>, 5> m_players;
    std::array<int, 5> m_levels{};
    std::optional<strategy::Move> m_plan; // the move being carried out
    std::string m_planFor;                // the state it was chosen in
    std::chrono::milliseconds m_dwell = kDwell;
    QElapsedTimer m_diceShown; // since the dice on show were last rolled onto the screen
    bool m_sawRoll = false;    // a roll was on its way at the last step
    std::chrono::milliseconds m_undoChance = kUndoChance;
    // The entry whose undo chance is running, and since when.
    unsigned m_chanceEntry = 0;
    std::string m_chanceState;
    QElapsedTimer m_chanceClock;
};

} // namespace hexaroll
