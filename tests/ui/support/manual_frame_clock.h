// A frame clock that ticks only when the test says so: every display refresh of a roll is a
// call of tick().
#pragma once

#include "frame_clock.h"

namespace hexaroll::testing {

class ManualFrameClock : public FrameClock
{
public:
    void start(std::function<void()> tick) override
    {
        m_tick = std::move(tick);
        ++starts;
    }
    void stop() override { m_tick = nullptr; }
    bool isRunning() const override { return static_cast<bool>(m_tick); }
    std::chrono::nanoseconds period() const override { return std::chrono::milliseconds(16); }

    // One display refresh; false when nothing was waiting for it.
    bool tick()
    {
        if (!m_tick) {
            return false;
        }
        const std::function<void()> tick = m_tick;
        tick();
        return true;
    }
    // Refreshes until nothing waits any more; returns how many it took.
    int runOut(int limit = 100)
    {
        int ticks = 0;
        while (ticks < limit && tick()) {
            ++ticks;
        }
        return ticks;
    }

    int starts = 0;

private:
    std::function<void()> m_tick;
};

} // namespace hexaroll::testing
