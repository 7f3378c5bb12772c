// What the start reads and connects to beside the application's construction, so that the GUI
// thread does not wait for it inside the first window's construction:
// - the session bus, on the platforms whose screen-reader layer uses it (X11, Wayland). The
//   layer connects the first time a widget asks whether a screen reader listens, and would
//   wait for a round trip to the bus daemon there; it finds the connection made and shares it.
// - the font configuration: fontconfig parses its XML files and maps its caches the first time
//   any text is laid out.
// Both on one thread, the bus first, where the bus is named or found: two threads beside the
// application's construction made it longer than one doing the same in turn.
// Where there is no bus to be found, libdbus launches one with a helper program (dbus-launch),
// which answers with the bus's address after some milliseconds. libdbus forks the whole program
// to run it, and the fork write-protects every page of the program, so the GUI thread, building
// the application meanwhile, took a fault at each page it wrote next. The warm-up runs the same
// helper, with the same arguments, without copying the program, and gives libdbus the address
// it answers in DBUS_SESSION_BUS_ADDRESS; that, and the connection, on a thread of their own,
// as the wait for the helper would hold the fonts back.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <thread>

namespace hexaroll {

class StartWarmUp
{
public:
    // Starts at once. platformName is the plugin name the program starts on, as Qt gives it
    // (startingPlatform): the bus is connected only where the screen-reader layer uses it. May
    // be made before the application object.
    explicit StartWarmUp(const QString &platformName);
    // Waits until all of it is done.
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp &) = delete;
    StartWarmUp &operator=(const StartWarmUp &) = delete;

    // Waits until the font configuration is read, and the bus connected (or refused) unless it
    // is being launched: call it before the first font is looked up, so that the GUI thread
    // never reads the same files a second time beside the warm-up. At once when already done.
    // A bus being launched is waited for by the first user of the connection, as Qt has it.
    void wait();

    // Whether the screen-reader layer on that platform connects to the session bus.
    static bool connectsToBusOn(const QString &platformName);

    // Whether libdbus launches a bus to find the session bus: DBUS_SESSION_BUS_ADDRESS is not
    // set (addressSet) and the runtime folder holds no bus socket of this user's.
    static bool busIsLaunched(bool addressSet, const QString &runtimeFolder);

    // The bus address in what the helper printed with --binary-syntax: the text before the
    // first zero byte (then come its process and window ids); empty when there is none.
    static QByteArray launchedAddress(const QByteArray &printed);

    // Runs the launch helper `program` (a name looked up in PATH, or a path) with libdbus's
    // arguments for the machine id, none of the program's files, its output read to the end,
    // and returns the address it printed; empty when it could not run, or did not end well.
    static QByteArray runLaunchHelper(const char *program, std::string machineId);

private:
    std::thread m_thread;
    std::thread m_busThread;
};

} // namespace hexaroll
