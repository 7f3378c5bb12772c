// One 3-D look for the whole game: the Fusion style on a light grey palette.
#pragma once

#include <QPalette>

class QApplication;

namespace hexaroll {

QPalette gamePalette();
// Sets the style, the palette and the default font (MS Sans Serif 8.25 pt of the design).
void applyGameLook(QApplication &app);

} // namespace hexaroll
