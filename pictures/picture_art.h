// The drawings of the game's pictures. Each function returns the finished picture, reduced to
// the colours it may use (see pictures.h); hexaroll_picture_gen writes them to files.
#pragma once

#include "pictures.h"

#include <QImage>
#include <QPainter>
#include <functional>

namespace hexaroll::art {

QImage drawPicture(Picture id);

QImage faceStrip();
// One face of the strip in full colour, before the strip's palette is applied.
QImage dieFace(int face, int style);
QImage windowIcon();
QImage throwButton();
QImage soundButton(bool waves);
QImage lifeBuoy();
QImage scoreSheet();
QImage warningStripes();
QImage aboutPanel();
QImage portrait();

// Draws at `factor` times the size and scales down, so that edges are smooth. The painter
// works in the picture's own pixel units.
QImage supersample(int width, int height, const std::function<void(QPainter &)> &draw,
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
