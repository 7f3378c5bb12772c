// The start's warm-up connects to the session bus only on the platforms whose screen-reader
// layer uses it; elsewhere (offscreen, as in the tests, or a VNC server) a bus connection would
// be a round trip, or libdbus's launch of a bus, that nothing ever uses.
#include "start_warm_up.h"

#include <gtest/gtest.h>

using namespace hexaroll;

TEST(StartWarmUp, ConnectsToTheBusOnlyWhereTheScreenReaderLayerUsesIt)
{
    const struct
    {
        const char *platform;
        bool connects;
    } cases[] = {
        {"xcb", true},       {"wayland", true}, {"wayland-egl", true}, {"offscreen", false},
        {"minimal", false},  {"vnc", false},    {"eglfs", false},      {"", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StartWarmUp::connectsToBusOn(QLatin1String(c.platform)), c.connects)
            << c.platform;
    }
}

TEST(StartWarmUp, WaitsOnceAndThenReturnsAtOnce)
{
    StartWarmUp warmUp(QStringLiteral("offscreen"));
    warmUp.wait();
    // A second wait, and the destructor's, find the thread joined.
    warmUp.wait();
}
