/*
 * Turns twip rectangles into pixel ones, rounding position and size separately: 22 twips give 1
 * pixel, 23 give 2.
 */
#include "twips.h"

#include <QWidget>

namespace hexaroll {

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

} // namespace hexaroll
