// Six die pictures as the game's dice view: a face shown at once, a roll played one frame per
// display refresh from the event loop, on the frame clock it is given.
#pragma once

#include "die_picture.h"
#include "frame_clock.h"
#include "interfaces.h"

#include <QObject>
#include <array>
#include <functional>
#include <vector>

namespace hexaroll {

class DiceRow : public QObject, public DiceView
{
    Q_OBJECT

public:
    // `dice` are die 1..6; `clock` paces the rolls. Neither is owned; both must outlive the row.
    DiceRow(const std::array<DiePicture *, kDice> &dice, FrameClock &clock,
            QObject *parent = nullptr);
    ~DiceRow() override;

    void showDie(int k, int face, DieStyle style) override;
    // The first frame goes on the screen at once, each further one at the next tick of the
    // clock; `done` follows the last frame's paint.
    void playRoll(const std::vector<RollFrame> &frames, std::function<void()> done) override;

    bool isRolling() const { return !m_frames.empty(); }
    DiePicture *die(int k) const { return m_dice[k - 1]; }

signals:
    // A roll is over: its last frame is on the screen and its done has been called, or a face
    // shown or a new roll ended it early.
    void rollEnded();

private:
    void showNextFrame();
    void endRoll();
    void settleNames();

    std::array<DiePicture *, kDice> m_dice;
    FrameClock &m_clock;
    std::vector<RollFrame> m_frames;
    std::size_t m_next = 0;
    std::function<void()> m_done;
};

} // namespace hexaroll
