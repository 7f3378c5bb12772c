// The game's icon as the windows show it: the small pictures of the icon set, so that each
// title bar, panel and task switcher takes the size it needs.
#pragma once

#include <QIcon>
#include <QString>
#include <array>

namespace hexaroll {

// The icon set's file for one size, relative to the picture folder and the resources.
inline QString iconFileName(int size)
{
    return QStringLiteral("icons/hexaroll_%1.png").arg(size);
}
// The sizes of the icon set the windows carry. The window system draws a window's icon at 16 to
// 64 px (title bars, panels, task switchers), and the X11 platform sends every size a window
// carries to the X server (_NET_WM_ICON) for each window; the desktop and the dock take the
// larger sizes from the installed icon theme, found through the desktop entry the program
// names as its desktop file.
inline constexpr std::array<int, 5> kWindowIconSizes{16, 24, 32, 48, 64};

// The window icon at kWindowIconSizes, from the compiled resources.
QIcon gameIcon();

} // namespace hexaroll
