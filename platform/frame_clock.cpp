#include "frame_clock.h"

#include <QGuiApplication>
#include <QScreen>

namespace hexaroll {

ScreenFrameClock::ScreenFrameClock(std::chrono::nanoseconds period, QObject *parent)
    : QObject(parent), m_period(period)
{
    if (m_period <= std::chrono::nanoseconds::zero()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        m_period = periodForRefreshRate(screen != nullptr ? screen->refreshRate() : 0.0);
    }
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { fire(); });
}

std::chrono::nanoseconds ScreenFrameClock::periodForRefreshRate(double hertz)
{
    // Screens that report no rate (some virtual ones say 0) or a nonsense one get the common
    // 60 Hz.
    if (!(hertz >= 1.0 && hertz <= 1000.0)) {
        hertz = 60.0;
    }
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / hertz + 0.5));
}

void ScreenFrameClock::start(std::function<void()> tick)
{
    m_tick = std::move(tick);
    m_since.start();
    armForNextTick();
}

void ScreenFrameClock::stop()
{
    m_tick = nullptr;
    m_timer.stop();
}

void ScreenFrameClock::armForNextTick()
{
    // A timer counts whole milliseconds and may come a little early; the wait is rounded up and
    // checked again when it fires.
    const auto left = m_period - std::chrono::nanoseconds(m_since.nsecsElapsed());
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left);
    m_timer.start(std::max(ms, std::chrono::milliseconds(0)));
}

void ScreenFrameClock::fire()
{
    if (!m_tick) {
        return;
    }
    if (std::chrono::nanoseconds(m_since.nsecsElapsed()) < m_period) {
        armForNextTick();
        return;
    }
    // The callback may stop or restart the clock; it is armed again only if still running and
    // not restarted meanwhile. The period is counted from the callback's return, when its frame
    // has been painted and sent, so a frame that was slow to go out still stays a whole period.
    const std::function<void()> tick = m_tick;
    tick();
    if (m_tick && !m_timer.isActive()) {
        m_since.start();
        armForNextTick();
    }
}

} // namespace hexaroll
