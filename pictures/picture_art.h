// The drawings of the game's pictures. Each function returns the finished picture, reduced to
// the colours it may use (see pictures.h), drawn for a device pixel ratio: `ratio` device
// pixels to a pixel of the picture's size, so that a picture on a HiDPI screen is drawn anew
// at that resolution rather than enlarged. hexaroll_picture_gen writes them to files.
#pragma once

#include "pictures.h"

#include <QImage>
#include <QPainter>
#include <functional>

namespace hexaroll::art {

// The picture `ratio` times its size in each direction; its devicePixelRatio() is `ratio`.
QImage drawPicture(Picture id, int ratio = 1);

QImage faceStrip(int ratio = 1);
// One face of the strip in full colour, before the strip's palette is applied.
QImage dieFace(int face, int style, int ratio = 1);
QImage windowIcon(int ratio = 1);
// The icon in full colour at size x size pixels, as the desktop shows it.
QImage appIcon(int size);
// Draws the icon on a square of size x size units of the painter (a picture or a vector file).
void drawIcon(QPainter &p, int size);
QImage throwButton(int ratio = 1);
QImage soundButton(bool waves, int ratio = 1);
QImage lifeBuoy(int ratio = 1);
QImage scoreSheet(int ratio = 1);
QImage warningStripes(int ratio = 1);
QImage aboutPanel(int ratio = 1);
QImage portrait(int ratio = 1);

// Draws a width x height picture at `ratio` device pixels to its pixel: at `factor` times
// that and scaled down, so that edges are smooth. The painter works in the picture's own
// pixel units whatever the ratio.
QImage supersample(int width, int height, int ratio, const std::function<void(QPainter &)> &draw,
                   QColor fill = Qt::transparent, int factor = 4);

// A cube seen from above one corner: top face, left and right faces, each with its pips.
struct CubeView
{
    QPointF centre; // the corner nearest the viewer
    double halfWidth;
    double slope; // rise of the top edges, as a fraction of halfWidth
    double height;
    int topFace;
    int leftFace;
    int rightFace;
};
void drawCube(QPainter &p, const CubeView &cube);

// Deterministic noise in [0, 1) for a grid point: the same value on every run.
double hashNoise(int x, int y, int seed);

} // namespace hexaroll::art
