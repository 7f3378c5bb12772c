// Colour reduction of drawn pictures to the few colours each picture may use.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>

namespace hexaroll::art {

// The colour behind semi-transparent edges: the light grey of the game's panels and buttons.
inline constexpr QRgb kPanelGrey = qRgb(192, 192, 192);

// Maps every pixel to the nearest colour of `palette` (an indexed picture). A pixel that is
// at least half transparent becomes the palette's transparent entry when it has one;
// otherwise partly covered pixels are first blended over `backdrop`.
QImage toPalette(const QImage &image, const QList<QRgb> &palette, QRgb backdrop = kPanelGrey);
// Chooses at most `maxColours` colours by median cut (one of them transparent when the
// picture has transparent pixels) and maps the picture to them.
QImage reduceColours(const QImage &image, int maxColours, QRgb backdrop = kPanelGrey);
// Grey levels only: `levels` evenly spaced levels from black to white.
QImage toGreyLevels(const QImage &image, int levels);
// The number of different colours the picture shows.
int distinctColours(const QImage &image);

} // namespace hexaroll::art
