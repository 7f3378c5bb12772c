// Keeps the frames of an animation at least one display refresh apart, so that every frame
// drawn by an immediate repaint is actually seen instead of being overtaken by the next one
// within the same refresh.
#pragma once

#include <chrono>
#include <functional>
#include <unordered_map>

namespace hexaroll {

class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;
    using Duration = Clock::duration;
    using TimePoint = Clock::time_point;
    using NowFunction = std::function<TimePoint()>;
    using SleepFunction = std::function<void(Duration)>;

    static constexpr double kDefaultRefreshRate = 60.0;

    // The steady clock and a plain sleep of the thread.
    FramePacer();
    // A clock and a sleep of the caller's choosing (a test's fake clock).
    FramePacer(NowFunction now, SleepFunction sleep);

    // A disabled pacer never waits; it still counts presents.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    Duration framePeriod() const { return m_period; }
    void setFramePeriod(Duration period);
    static Duration periodForRefreshRate(double hertz);

    // Presents a frame of `surface` by calling show(), which must put it on the screen before
    // returning. If the surface's last frame went out less than one frame period ago, first
    // sleeps out the rest of the period. The time is taken after show() returns, when the frame
    // has been sent, so a slow present does not shorten the next gap. The wait is a plain sleep
    // on purpose: no event is handled meanwhile, so no input can start a second roll in the
    // middle of this one.
    void present(const void *surface, const std::function<void()> &show);
    // Drops what is known about a surface that goes away.
    void forget(const void *surface);

    // Every paced present.
    int presents() const { return m_presents; }
    // Presents that opened a new display frame: the frames a viewer gets to see.
    int frames() const { return m_frames; }
    // Presents that had to wait, and the time spent waiting.
    int waits() const { return m_waits; }
    Duration waited() const { return m_waited; }
    void resetCounters();

    // The program's pacer, shared by all picture boxes: paced by the primary screen's refresh
    // rate on a real screen, disabled on the offscreen and minimal platforms, where nobody
    // watches and tests must not be slowed down.
    static FramePacer &shared();

private:
    NowFunction m_now;
    SleepFunction m_sleep;
    bool m_enabled = true;
    Duration m_period;
    std::unordered_map<const void *, TimePoint> m_lastPresent;
    TimePoint m_frameStart{};
    int m_presents = 0;
    int m_frames = 0;
    int m_waits = 0;
    Duration m_waited{};
};

} // namespace hexaroll
