/*
 * Draws edges with a caller's painter: drawBevel and drawEtchedRect save and restore its state,
 * while drawFocusMark only fills strips and leaves pen and brush alone.
 */
#include "bevel.h"

#include <QPainter>

namespace hexaroll {

QRect drawBevel(QPainter &painter, const QRect &r, Bevel bevel, int width)
{
    if (bevel == Bevel::None || width <= 0) {
        return r;
    }
    const QColor upperLeft = bevel == Bevel::Raised ? kEdgeLight : kEdgeDark;
    const QColor lowerRight = bevel == Bevel::Raised ? kEdgeDark : kEdgeLight;
    QRect ring = r;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Each pass draws one ring and shrinks by a pixel per side, stopping early once a side is down
    // to one pixel: a 5 x 5 rectangle with width 4 gets two rings and returns 1 x 1.
    for (int i = 0; i < width && ring.width() > 1 && ring.height() > 1; ++i) {
        painter.setPen(upperLeft);
        painter.drawLine(ring.topLeft(), ring.topRight());
        painter.drawLine(ring.topLeft(), ring.bottomLeft());
        painter.setPen(lowerRight);
        painter.drawLine(ring.bottomLeft(), ring.bottomRight());
        painter.drawLine(ring.topRight(), ring.bottomRight());
        ring.adjust(1, 1, -1, -1);
    }
    painter.restore();
    return ring;
}

void drawEtchedRect(QPainter &painter, const QRect &r)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(kEdgeDark);
    // An outline covers one pixel more than its rectangle's size, hence the trims: for r 10 pixels
    // wide, dark spans 0..8 and white 1..9.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(kEdgeLight);
    painter.drawRect(r.adjusted(1, 1, 0, 0));
    painter.restore();
}

void drawFocusMark(QPainter &painter, const QRect &r)
{
    const int w = kFocusMarkWidth;
    for (const QRect strip :
         {QRect(r.left(), r.top(), r.width(), w), QRect(r.left(), r.bottom() - w + 1, r.width(), w),
          QRect(r.left(), r.top(), w, r.height()),
          QRect(r.right() - w + 1, r.top(), w, r.height())}) {
        painter.fillRect(strip, kFocusBlue);
    }
}

} // namespace hexaroll
