// The one 3-D look shared by the game's controls: light grey faces, white upper-left edges and
// dark grey lower-right edges.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace hexaroll {

inline const QColor kFaceGrey{192, 192, 192};
inline const QColor kEdgeLight{255, 255, 255};
inline const QColor kEdgeDark{128, 128, 128};
inline const QColor kEdgeBlack{0, 0, 0};

enum class Bevel { None, Raised, Inset };

// Draws `width` bevel rings along the inside of r and returns the rectangle inside them.
QRect drawBevel(QPainter &painter, const QRect &r, Bevel bevel, int width = 1);

// An etched line pair (dark grey, then white one pixel further in), the border of a frame.
void drawEtchedRect(QPainter &painter, const QRect &r);

// The focus mark of a control that holds the keyboard focus: a solid dark blue ring
// kFocusMarkWidth pixels wide along the inside of r, which stands out from the grey face at
// 9:1. Controls draw it over their outline and bevel, clear of a caption.
inline const QColor kFocusBlue{0, 0, 128};
// The face of a focused button with a caption, behind the caption.
inline const QColor kFocusFace{176, 200, 255};
inline constexpr int kFocusMarkWidth = 2;
void drawFocusMark(QPainter &painter, const QRect &r);

} // namespace hexaroll
