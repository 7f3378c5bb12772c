// Pictures drawn for several device pixel ratios, so that a HiDPI screen shows a picture drawn
// at its resolution instead of an enlarged one. Layout and sizes stay in device-independent
// pixels; only the pixels inside a picture change with the screen.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace hexaroll {

// The picture file at path and the sharper drawings of it that lie beside it under Qt's names
// ("throw.png", "throw@2x.png", "throw@3x.png"), in that order, each with its
// devicePixelRatio() set. Empty when path cannot be read.
QList<QImage> imagesAtEveryRatio(const QString &path);

// The same as an icon, from which QIcon::pixmap(size, ratio) picks the drawing for a screen.
QIcon iconAtEveryRatio(const QString &path);

// Of images (as imagesAtEveryRatio returns them), the one to show at ratio: the first drawn
// for at least that ratio, else the sharpest. A null image when images is empty.
QImage imageForRatio(const QList<QImage> &images, qreal ratio);

} // namespace hexaroll
