#include "session_bus_warm_up.h"

#include <QDBusConnection>
#include <QThread>

namespace hexaroll {

bool SessionBusWarmUp::connectsOn(const QString &platformName)
{
    return platformName == QLatin1String("xcb") ||
           platformName.startsWith(QLatin1String("wayland"));
}

SessionBusWarmUp::SessionBusWarmUp(const QString &platformName)
{
    if (!connectsOn(platformName)) {
        return;
    }
    // Qt takes the first thread that uses it for the program's main thread: this one, before
    // the warm-up's thread does.
    QThread::currentThread();
    // The default session connection is one for the program: whoever asks for it first makes
    // it, and a second asker meanwhile waits for the same connection instead of making another.
    m_thread = std::thread([] { QDBusConnection::sessionBus().isConnected(); });
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace hexaroll
