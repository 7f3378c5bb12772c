#include "start_warm_up.h"

#include <QDBusConnection>
#include <QThread>
#include <fontconfig/fontconfig.h>

namespace hexaroll {

bool StartWarmUp::connectsToBusOn(const QString &platformName)
{
    return platformName == QLatin1String("xcb") ||
           platformName.startsWith(QLatin1String("wayland"));
}

StartWarmUp::StartWarmUp(const QString &platformName)
{
    const bool bus = connectsToBusOn(platformName);
    if (bus) {
        // Qt takes the first thread that uses it for the program's main thread: this one, before
        // the warm-up's thread does.
        QThread::currentThread();
    }
    m_thread = std::thread([bus] {
        if (bus) {
            // The default session connection is one for the program: whoever asks for it first
            // makes it, and a second asker meanwhile waits for the same connection instead of
            // making another.
            QDBusConnection::sessionBus().isConnected();
        }
        // Loads the configuration and the font caches into fontconfig's current configuration,
        // which Qt's font database takes up as it is.
        FcInit();
    });
}

StartWarmUp::~StartWarmUp()
{
    wait();
}

void StartWarmUp::wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace hexaroll
