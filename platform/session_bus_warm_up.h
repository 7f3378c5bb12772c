// The connection to the session bus made on a thread of its own while the application starts.
// Qt's screen-reader layer connects to the session bus the first time a widget asks whether a
// screen reader listens (inside the first window's construction) and waits for the connection
// on the GUI thread: a round trip to the bus daemon, or, with no bus variable, libdbus's
// attempt to launch a bus. The layer then finds the connection made and shares it.
#pragma once

#include <QString>
#include <thread>

namespace hexaroll {

class SessionBusWarmUp
{
public:
    // Starts connecting when the platform the program starts on (plugin name as Qt gives it)
    // has a screen-reader layer that uses the session bus (X11, Wayland); does nothing on the
    // others, which never connect. May be made before the application object.
    explicit SessionBusWarmUp(const QString &platformName);
    // Waits until the connection is made or refused.
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp &) = delete;
    SessionBusWarmUp &operator=(const SessionBusWarmUp &) = delete;

    static bool connectsOn(const QString &platformName);

private:
    std::thread m_thread;
};

} // namespace hexaroll
