// The dice: the face strip, the window icon and the throw button.
#include "palette.h"
#include "picture_art.h"

#include <QPainterPath>
#include <array>
#include <cmath>

namespace hexaroll::art {

namespace {

constexpr int kDieSize = 32; // one face of the strip, and every die picture

// Where the pips of each face sit on a 3 x 3 grid (-1, 0, 1 on each axis).
struct Pip
{
    int col;
    int row;
};
const std::vector<Pip> &pipsOf(int face)
{
    static const std::array<std::vector<Pip>, 7> layouts{{
        {},
        {{0, 0}},
        {{1, -1}, {-1, 1}},
        {{1, -1}, {0, 0}, {-1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    }};
    return layouts[static_cast<std::size_t>(face >= 1 && face <= 6 ? face : 1)];
}

struct DieColours
{
    QColor outline;
    QColor shade;
    QColor body;
    QColor highlight;
    QColor pip;
};

DieColours coloursOf(int style)
{
    switch (style) {
    // Held and free differ in brightness as well as in hue, so that they can be told apart
    // without telling red from green: a light green against a dark red, at a luminance
    // contrast of at least 3:1 also as viewers without red or green cones see them. White
    // pips would be too faint on the light green, so the held die has dark green ones.
    case 2: // held
        return {QColor(0, 96, 0), QColor(72, 176, 72), QColor(120, 224, 120), QColor(192, 255, 192),
                QColor(0, 64, 0)};
    case 3: // free
        return {QColor(80, 0, 0), QColor(128, 0, 0), QColor(176, 16, 16), QColor(224, 96, 96),
                Qt::white};
    default: // neutral
        return {QColor(96, 96, 96), QColor(160, 160, 160), Qt::white, Qt::white, Qt::black};
    }
}

// The strip's sixteen colours: the panel grey behind the rounded corners, the neutral die's
// greys, and five shades of each die colour, the held pips' edges among them.
const QList<QRgb> &stripPalette()
{
    static const QList<QRgb> palette{
        kPanelGrey,          qRgb(0, 0, 0),       qRgb(96, 96, 96),    qRgb(160, 160, 160),
        qRgb(224, 224, 224), qRgb(255, 255, 255), qRgb(0, 64, 0),      qRgb(0, 96, 0),
        qRgb(72, 176, 72),   qRgb(120, 224, 120), qRgb(192, 255, 192), qRgb(60, 144, 60),
        qRgb(80, 0, 0),      qRgb(128, 0, 0),     qRgb(176, 16, 16),   qRgb(224, 96, 96),
    };
    return palette;
}

void drawPips(QPainter &p, int face, QPointF centre, double spacing, double radius,
              const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const Pip &pip : pipsOf(face)) {
        p.drawEllipse(QPointF(centre.x() + pip.col * spacing, centre.y() + pip.row * spacing),
                      radius, radius);
    }
}

QPolygonF quad(QPointF o, QPointF e1, QPointF e2)
{
    return QPolygonF{{o, o + e1, o + e1 + e2, o + e2}};
}

// Pips on one face of a cube: the unit square mapped onto the parallelogram o, e1, e2.
void drawFacePips(QPainter &p, int face, QPointF o, QPointF e1, QPointF e2, const QColor &pip)
{
    p.save();
    p.setTransform(QTransform(e1.x(), e1.y(), e2.x(), e2.y(), o.x(), o.y()), true);
    drawPips(p, face, QPointF(0.5, 0.5), 0.27, 0.12, pip);
    p.restore();
}

} // namespace

QImage dieFace(int face, int style, int ratio)
{
    const DieColours c = coloursOf(style);
    return supersample(
        kDieSize, kDieSize, ratio,
        [&](QPainter &p) {
            // A rounded die filling the cell but for a one-pixel margin, lit from the top
            // left: a bevel from highlight to shade around a flat face.
            QLinearGradient bevel(QPointF(1, 1), QPointF(31, 31));
            bevel.setColorAt(0.0, c.highlight);
            bevel.setColorAt(0.5, c.body);
            bevel.setColorAt(1.0, c.shade);
            p.setPen(Qt::NoPen);
            p.setBrush(bevel);
            p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
            p.setBrush(c.body);
            p.drawRoundedRect(QRectF(3, 3, 26, 26), 4.5, 4.5);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(c.outline, 1));
            p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5.5, 5.5);
            drawPips(p, face, QPointF(16, 16), 7, 2.6, c.pip);
            if (style == 2) {
                // The held die's second cue, one of shape: an unbroken frame inside its edge,
                // in the dark green of its outline. A line all round cannot be taken for pips,
                // as marks in the corners were (a held three read as a five).
                p.setPen(QPen(c.outline, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(3.75, 3.75, 24.5, 24.5), 3.5, 3.5);
            }
        },
        QColor::fromRgb(kPanelGrey));
}

QImage faceStrip(int ratio)
{
    const int side = kDieSize * ratio;
    QImage strip(3 * side, 6 * side, QImage::Format_ARGB32);
    strip.fill(kPanelGrey);
    QPainter p(&strip);
    for (int style = 1; style <= 3; ++style) {
        for (int face = 1; face <= 6; ++face) {
            p.drawImage((style - 1) * side, (face - 1) * side, dieFace(face, style, ratio));
        }
    }
    p.end();
    return toPalette(strip, stripPalette());
}

void drawCube(QPainter &p, const CubeView &cube)
{
    const QPointF c = cube.centre;
    const QPointF a(-cube.halfWidth, -cube.halfWidth * cube.slope); // to the upper left
    const QPointF b(cube.halfWidth, -cube.halfWidth * cube.slope);  // to the upper right
    const QPointF d(0, cube.height);                                // down
    const QColor outline(72, 0, 0);
    const QPen edge(outline, std::max(0.6, cube.halfWidth / 14.0), Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin);

    QLinearGradient top(c + a + b, c);
    top.setColorAt(0, QColor(255, 84, 84));
    top.setColorAt(1, QColor(236, 28, 28));
    QLinearGradient left(c + a, c + d);
    left.setColorAt(0, QColor(214, 8, 8));
    left.setColorAt(1, QColor(176, 0, 0));
    QLinearGradient right(c + b, c + d);
    right.setColorAt(0, QColor(150, 0, 0));
    right.setColorAt(1, QColor(112, 0, 0));

    p.setPen(edge);
    p.setBrush(top);
    p.drawPolygon(quad(c, a, b));
    p.setBrush(left);
    p.drawPolygon(quad(c, a, d));
    p.setBrush(right);
    p.drawPolygon(quad(c, b, d));

    drawFacePips(p, cube.topFace, c, a, b, Qt::white);
    drawFacePips(p, cube.leftFace, c + a, -a, d, QColor(250, 250, 250));
    drawFacePips(p, cube.rightFace, c, b, d, QColor(236, 236, 236));
}

void drawIcon(QPainter &p, int size)
{
    // Designed on a 32-unit square, scaled to the size asked for.
    p.scale(size / 32.0, size / 32.0);
    drawCube(p, {QPointF(16, 16.5), 13.5, 0.55, 14.5, 1, 2, 3});
}

QImage appIcon(int size)
{
    return supersample(size, size, 1, [size](QPainter &p) { drawIcon(p, size); });
}

QImage windowIcon(int ratio)
{
    const QImage drawn = supersample(32, 32, ratio, [](QPainter &p) { drawIcon(p, 32); });
    return reduceColours(drawn, 16);
}

QImage throwButton(int ratio)
{
    const QImage drawn = supersample(64, 45, ratio, [](QPainter &p) {
        drawCube(p, {QPointF(30, 22.5), 13, 0.55, 14, 5, 3, 1});

        // A green arrow sweeping over the die from the left to the lower right, the way the
        // dice are thrown.
        QPainterPath arc;
        arc.moveTo(6, 38);
        arc.cubicTo(2, 14, 22, 2, 40, 4);
        arc.cubicTo(52, 5, 58, 14, 56, 25);
        const QPen dark(QColor(0, 80, 0), 6.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const QPen light(QColor(40, 190, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const QPen shine(QColor(150, 240, 150), 1.2, Qt::SolidLine, Qt::RoundCap);
        p.setBrush(Qt::NoBrush);
        p.setPen(dark);
        p.drawPath(arc);
        QPolygonF head{{48.5, 24}, {63, 23}, {55, 37}};
        p.setBrush(QColor(40, 190, 40));
        p.setPen(QPen(QColor(0, 80, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(head);
        p.setBrush(Qt::NoBrush);
        p.setPen(light);
        p.drawPath(arc);
        QPainterPath gleam;
        gleam.moveTo(6.5, 30);
        gleam.cubicTo(5, 15, 22, 4.5, 38, 5.5);
        p.setPen(shine);
        p.drawPath(gleam);
    });
    return reduceColours(drawn, 256);
}

} // namespace hexaroll::art
