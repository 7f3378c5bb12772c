#include "dice_row.h"

#include <QRegion>

namespace hexaroll {

DiceRow::DiceRow(const std::array<DiePicture *, kDice> &dice, FrameClock &clock, QObject *parent)
    : QObject(parent), m_dice(dice), m_clock(clock)
{}

DiceRow::~DiceRow()
{
    if (isRolling()) {
        m_clock.stop();
    }
}

void DiceRow::showDie(int k, int face, DieStyle style)
{
    if (k < 1 || k > kDice) {
        return;
    }
    endRoll();
    m_dice[k - 1]->showFace(face, style);
}

void DiceRow::playRoll(const std::vector<RollFrame> &frames, std::function<void()> done)
{
    endRoll();
    // Only frames that change a die take a refresh; a throw with every die held shows nothing.
    for (const RollFrame &frame : frames) {
        for (int face : frame) {
            if (face != 0) {
                m_frames.push_back(frame);
                break;
            }
        }
    }
    m_done = std::move(done);
    m_next = 0;
    if (m_frames.empty()) {
        const std::function<void()> report = std::move(m_done);
        m_done = nullptr;
        if (report) {
            report();
        }
        emit rollEnded();
        return;
    }
    showNextFrame();
    if (isRolling()) {
        m_clock.start([this] { showNextFrame(); });
    }
}

void DiceRow::showNextFrame()
{
    if (m_next >= m_frames.size()) {
        return;
    }
    const RollFrame &frame = m_frames[m_next++];
    QRegion changed;
    QWidget *parent = m_dice[0]->parentWidget();
    for (int k = 0; k < kDice; ++k) {
        if (frame[k] != 0) {
            m_dice[k]->showRollFrame(frame[k]);
            changed += m_dice[k]->geometry();
            if (m_dice[k]->parentWidget() != parent) {
                parent = nullptr;
            }
        }
    }
    // Painted now, so the frame is on its way to the screen before the next event: all dice in
    // one pass and one flush where they share a parent, so they change together.
    if (parent != nullptr) {
        parent->repaint(changed);
    } else {
        for (int k = 0; k < kDice; ++k) {
            if (frame[k] != 0) {
                m_dice[k]->repaint();
            }
        }
    }
    if (m_next < m_frames.size()) {
        return;
    }
    m_clock.stop();
    m_frames.clear();
    settleNames();
    const std::function<void()> report = std::move(m_done);
    m_done = nullptr;
    if (report) {
        report();
    }
    emit rollEnded();
}

void DiceRow::settleNames()
{
    // Once per roll, at its end: a screen reader hears of the faces it settled on.
    for (DiePicture *die : m_dice) {
        die->settleName();
    }
}

void DiceRow::endRoll()
{
    if (!isRolling()) {
        return;
    }
    m_clock.stop();
    m_frames.clear();
    m_done = nullptr;
    settleNames();
    emit rollEnded();
}

} // namespace hexaroll
