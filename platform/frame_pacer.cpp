/*
 * Spaces out successive presents of one surface by sleeping on the calling thread. present() looks
 * up when that surface last went out, waits for what is left of the period, runs the callback and
 * stores the new time for the next call to measure against. Surfaces are timed separately, while
 * the counters and the frame start are common to all of them.
 */
#include "frame_pacer.h"

#include <QGuiApplication>
#include <QScreen>
#include <thread>

namespace hexaroll {

FramePacer::FramePacer()
    : FramePacer([] { return Clock::now(); }, [](Duration d) { std::this_thread::sleep_for(d); })
{}

FramePacer::FramePacer(NowFunction now, SleepFunction sleep)
    : m_now(std::move(now)), m_sleep(std::move(sleep)),
      m_period(periodForRefreshRate(kDefaultRefreshRate))
{}

void FramePacer::setFramePeriod(Duration period)
{
    m_period = period > Duration::zero() ? period : periodForRefreshRate(kDefaultRefreshRate);
}

FramePacer::Duration FramePacer::periodForRefreshRate(double hertz)
{
    // Screens that report no rate (some virtual ones say 0) or a nonsense one get the common
    // 60 Hz.
    if (!(hertz >= 1.0 && hertz <= 1000.0)) {
        hertz = kDefaultRefreshRate;
    }
    // The cast truncates: with a nanosecond clock, 60 Hz gives 16666666 ns.
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(1.0 / hertz));
}

void FramePacer::present(const void *surface, const std::function<void()> &show)
{
    if (m_enabled) {
        const auto last = m_lastPresent.find(surface);
        if (last != m_lastPresent.end()) {
            const TimePoint before = m_now();
            const Duration since = before - last->second;
            if (since < m_period) {
                // With a 16 ms period and 10 ms gone since the last present, this sleeps 6 ms.
                m_sleep(m_period - since);
                ++m_waits;
                // Measured by the clock, not taken from the request, because a sleep can overrun.
                m_waited += m_now() - before;
            }
        }
    }
    show();
    const TimePoint now = m_now();
    ++m_presents;
    // Two surfaces presented within one period count as one frame. After resetCounters() the zero
    // count makes the next present open a frame, however recent m_frameStart is.
    if (m_frames == 0 || now - m_frameStart >= m_period) {
        ++m_frames;
        m_frameStart = now;
    }
    m_lastPresent[surface] = now;
}

void FramePacer::forget(const void *surface)
{
    // A later surface allocated at the same address would otherwise inherit this one's time and
    // wait for it.
    m_lastPresent.erase(surface);
}

void FramePacer::resetCounters()
{
    m_presents = 0;
    m_frames = 0;
    m_waits = 0;
    m_waited = Duration::zero();
}

FramePacer &FramePacer::shared()
{
    static FramePacer pacer = [] {
        FramePacer p;
        const QString platform = QGuiApplication::platformName();
        p.setEnabled(qGuiApp != nullptr && platform != QLatin1String("offscreen") &&
                     platform != QLatin1String("minimal"));
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            p.setFramePeriod(periodForRefreshRate(screen->refreshRate()));
        }
        return p;
    }();
    return pacer;
}

} // namespace hexaroll
