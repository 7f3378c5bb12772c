// What the start reads and connects to beside the application's construction, on one thread of
// its own, so that the GUI thread does not wait for it inside the first window's construction:
// - the session bus, on the platforms whose screen-reader layer uses it (X11, Wayland). The
//   layer connects the first time a widget asks whether a screen reader listens, and would
//   wait for a round trip to the bus daemon there (with no bus variable, for libdbus's launch
//   of a bus); it finds the connection made and shares it.
// - the font configuration: fontconfig parses its XML files and maps its caches the first time
//   any text is laid out.
// Both on one thread, the bus first: two threads beside the application's construction made it
// longer than one doing the same in turn, and with no bus variable libdbus forks to launch a
// bus, which is cheaper before the fonts' memory is allocated than after.
#pragma once

#include <QString>
#include <thread>

namespace hexaroll {

class StartWarmUp
{
public:
    // Starts at once. platformName is the plugin name the program starts on, as Qt gives it
    // (startingPlatform): the bus is connected only where the screen-reader layer uses it. May
    // be made before the application object.
    explicit StartWarmUp(const QString &platformName);
    // Waits until it is done.
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp &) = delete;
    StartWarmUp &operator=(const StartWarmUp &) = delete;

    // Waits until the bus is connected (or refused) and the font configuration read: call it
    // before the first font is looked up, so that the GUI thread never reads the same files a
    // second time beside the warm-up. At once when already done.
    void wait();

    // Whether the screen-reader layer on that platform connects to the session bus.
    static bool connectsToBusOn(const QString &platformName);

private:
    std::thread m_thread;
};

} // namespace hexaroll
