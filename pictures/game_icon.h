// The game's icon as the windows and the desktop show it: one picture at every size of the
// icon set, so that each window and panel takes the size it needs.
#pragma once

#include <QIcon>
#include <QString>

namespace hexaroll {

// The icon set's file for one size, relative to the picture folder and the resources.
inline QString iconFileName(int size)
{
    return QStringLiteral("icons/hexaroll_%1.png").arg(size);
}
// Every size of the icon set from the compiled resources.
QIcon gameIcon();

} // namespace hexaroll
