// The machine's font configuration read on a thread of its own while the application starts.
// fontconfig parses its XML files and maps its caches the first time any text is laid out,
// which would otherwise happen on the GUI thread inside the first window's construction.
#pragma once

#include <thread>

namespace hexaroll {

class FontConfigurationWarmUp
{
public:
    // Starts reading the configuration.
    FontConfigurationWarmUp();
    // Waits until it is read (at once if it already is).
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp &) = delete;
    FontConfigurationWarmUp &operator=(const FontConfigurationWarmUp &) = delete;

    // Waits until the configuration is read: call it before the first text is laid out, so
    // that the GUI thread never reads the same files a second time beside the warm-up.
    void wait();

private:
    std::thread m_thread;
};

} // namespace hexaroll
