// Frame pacing of the roll animation, on a fake clock.
#include "frame_pacer.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace hexaroll;
using namespace std::chrono_literals;

namespace {

// A clock that moves only when told to, and a sleep that moves it.
struct FakeTime
{
    FramePacer::TimePoint now{};
    std::vector<FramePacer::Duration> sleeps;

    FramePacer pacer()
    {
        return FramePacer([this] { return now; },
                          [this](FramePacer::Duration d) {
                              sleeps.push_back(d);
                              now += d;
                          });
    }
};

const FramePacer::Duration kPeriod = 16667us;

} // namespace

// Ten frames of six dice, each die drawn in 0.2 ms: the frames of a die must go out at least
// one refresh apart, so the roll spans nine periods (plus the drawing) and shows ten frames.
TEST(FramePacer, SpacesTheFramesOfARollOneRefreshApart)
{
    FakeTime time;
    FramePacer pacer = time.pacer();
    pacer.setFramePeriod(kPeriod);
    int dice[6];
    std::map<const void *, std::vector<FramePacer::TimePoint>> shown;

    const FramePacer::TimePoint start = time.now;
    for (int frame = 0; frame < 10; ++frame) {
        for (int &die : dice) {
            pacer.present(&die, [&time] { time.now += 200us; });
            shown[&die].push_back(time.now);
        }
    }

    for (const auto &[die, times] : shown) {
        ASSERT_EQ(times.size(), 10u);
        for (size_t i = 1; i < times.size(); ++i) {
            EXPECT_GE(times[i] - times[i - 1], kPeriod) << "frame " << i;
        }
    }
    EXPECT_EQ(pacer.presents(), 60);
    EXPECT_EQ(pacer.frames(), 10);
    EXPECT_EQ(pacer.waits(), 9); // the first die of frames 2..10; the others are late enough
    EXPECT_EQ(shown[&dice[0]].back() - start, 9 * kPeriod + 10 * 200us);
}

TEST(FramePacer, WaitsOnlyForTheSameSurfaceAndOnlyTheRestOfTheFrame)
{
    FakeTime time;
    FramePacer pacer = time.pacer();
    pacer.setFramePeriod(kPeriod);
    int a = 0, b = 0;
    const auto nothing = [] {};

    pacer.present(&a, nothing);
    pacer.present(&b, nothing); // another surface: no wait
    EXPECT_TRUE(time.sleeps.empty());

    time.now += 10ms;
    pacer.present(&a, nothing);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_EQ(time.sleeps[0], kPeriod - 10ms);

    time.now += 1s; // long after: no wait
    pacer.present(&a, nothing);
    EXPECT_EQ(time.sleeps.size(), 1u);

    pacer.forget(&a);
    pacer.present(&a, nothing);
    EXPECT_EQ(time.sleeps.size(), 1u);
}

TEST(FramePacer, DisabledNeverWaits)
{
    FakeTime time;
    FramePacer pacer = time.pacer();
    pacer.setEnabled(false);
    int die = 0;
    int shown = 0;
    for (int frame = 0; frame < 10; ++frame) {
        pacer.present(&die, [&shown] { ++shown; });
    }
    EXPECT_EQ(shown, 10);
    EXPECT_TRUE(time.sleeps.empty());
    EXPECT_EQ(pacer.presents(), 10);
}

TEST(FramePacer, PeriodFollowsTheRefreshRate)
{
    const struct
    {
        double hertz;
        FramePacer::Duration period;
    } cases[] = {{60.0, 16666666ns}, {144.0, 6944444ns}, {50.0, 20ms},
                 {0.0, 16666666ns},  {-1.0, 16666666ns}, {1e9, 16666666ns}};
    for (const auto &c : cases) {
        const auto period = FramePacer::periodForRefreshRate(c.hertz);
        EXPECT_NEAR(double(period.count()), double(c.period.count()), 1000.0) << c.hertz << " Hz";
    }
}

TEST(FramePacer, TheSharedPacerDoesNotPaceOffscreen)
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
        GTEST_SKIP() << "running on " << platform.toStdString();
    }
    EXPECT_FALSE(FramePacer::shared().isEnabled());
}
