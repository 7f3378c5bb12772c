#include "font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace hexaroll {

FontConfigurationWarmUp::FontConfigurationWarmUp()
    : m_thread([] {
          // Loads the configuration and the font caches into fontconfig's current
          // configuration, which Qt's font database takes up as it is.
          FcInit();
      })
{}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    wait();
}

void FontConfigurationWarmUp::wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace hexaroll
