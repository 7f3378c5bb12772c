// The display's refresh as an animation sees it: a clock that calls back once per refresh from
// the event loop. Nothing waits for it; the caller shows one frame per call.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace hexaroll {

class FrameClock
{
public:
    virtual ~FrameClock() = default;
    // Calls `tick` once per display refresh from now on, from the event loop, until stop().
    // A start while running replaces the callback.
    virtual void start(std::function<void()> tick) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // The time between two refreshes.
    virtual std::chrono::nanoseconds period() const = 0;
};

// Ticks at the primary screen's refresh rate (60 Hz when the screen tells none). A tick comes
// one period after the previous tick's callback returned (or after start()), never sooner, so
// every frame shown at a tick stays at least a whole refresh.
class ScreenFrameClock : public QObject, public FrameClock
{
public:
    // A clock at the screen's rate, or at `period` when one is given.
    explicit ScreenFrameClock(std::chrono::nanoseconds period = {}, QObject *parent = nullptr);

    void start(std::function<void()> tick) override;
    void stop() override;
    bool isRunning() const override { return static_cast<bool>(m_tick); }
    std::chrono::nanoseconds period() const override { return m_period; }

    static std::chrono::nanoseconds periodForRefreshRate(double hertz);

private:
    void armForNextTick();
    void fire();

    std::chrono::nanoseconds m_period;
    std::function<void()> m_tick;
    QTimer m_timer;
    QElapsedTimer m_since; // since the last tick
};

} // namespace hexaroll
