// The title of the board and the setup, with the version of the build: "Hexaroll 1.31" for
// version 1.31.
#pragma once

#include "version.h"

#include <QString>

namespace hexaroll::testing {

inline QString versionedTitle()
{
    return QStringLiteral("Hexaroll %1").arg(QLatin1String(kVersion));
}

} // namespace hexaroll::testing
