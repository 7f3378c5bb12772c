// The button pictures: sound switch, life buoy, score sheet, warning stripes; and the
// helpers all drawings share.
#include "palette.h"
#include "picture_art.h"

#include <QPainterPath>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace hexaroll::art {

// Paints on a canvas `factor` times larger than the result and lets the smooth downscale average
// the extra pixels into soft edges. `draw` works in width x height units whatever the ratio: a 33
// x 33 picture at ratio 2 with factor 4 is painted on 264 x 264 pixels and comes back as 66 x 66.
QImage supersample(int width, int height, int ratio, const std::function<void(QPainter &)> &draw,
                   QColor fill, int factor)
{
    const int scale = factor * ratio;
    // Premultiplied alpha keeps the colour of transparent pixels out of the average when the
    // canvas is scaled down.
    QImage big(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    big.fill(fill);
    {
        // The painter has a block of its own because it must be finished before the canvas is read
        // for scaling.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        draw(p);
    }
    return big
        .scaled(width * ratio, height * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The value depends on x, y and seed alone, with no state kept between calls, so drawings can ask
// in any order and get the same pattern each time.
double hashNoise(int x, int y, int seed)
{
    // SplitMix64 over the packed coordinates: well mixed, and independent of any library's
    // random number generator, so the pictures never change between machines.
    std::uint64_t z = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                      static_cast<std::uint32_t>(y) ^
                      (static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // A double holds 53 bits exactly; the top 53 divided by 2^53 give a value from 0 up to but not
    // including 1.
    return static_cast<double>(z >> 11) / 9007199254740992.0;
}

// Both states share the loudspeaker and `waves` only adds the arcs, so the two pictures line up
// when one replaces the other.
QImage soundButton(bool waves, int ratio)
{
    const QImage drawn = supersample(33, 33, ratio, [waves](QPainter &p) {
        const QColor outline(24, 24, 24);
        p.setPen(QPen(outline, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

        // The magnet at the back, then the cone opening to the right.
        QLinearGradient metal(QPointF(0, 11), QPointF(0, 22));
        metal.setColorAt(0, QColor(150, 150, 160));
        metal.setColorAt(1, QColor(60, 60, 70));
        p.setBrush(metal);
        p.drawRoundedRect(QRectF(3.5, 11.5, 7, 10), 1.2, 1.2);

        QLinearGradient cone(QPointF(0, 5), QPointF(0, 28));
        cone.setColorAt(0, QColor(110, 110, 125));
        cone.setColorAt(0.45, QColor(40, 40, 48));
        cone.setColorAt(1, QColor(10, 10, 14));
        QPolygonF body{{10.5, 11.5}, {18.5, 4.5}, {18.5, 28.5}, {10.5, 21.5}};
        p.setBrush(cone);
        p.drawPolygon(body);
        p.setPen(QPen(QColor(180, 180, 195), 1));
        p.drawLine(QPointF(12, 11.2), QPointF(17.6, 6.3));

        if (!waves) {
            return;
        }
        p.setBrush(Qt::NoBrush);
        const QPointF centre(15.5, 16.5);
        const double radii[] = {6.5, 10.5, 14.5};
        for (double r : radii) {
            p.setPen(QPen(QColor(0, 0, 150), 2, Qt::SolidLine, Qt::RoundCap));
            const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
            // Qt counts these angles in sixteenths of a degree, counter-clockwise from three
            // o'clock: the arc runs from 40 degrees below the horizontal to 40 above it.
            p.drawArc(box, -40 * 16, 80 * 16);
        }
    });
    return reduceColours(drawn, 256);
}

QImage lifeBuoy(int ratio)
{
    const QImage drawn = supersample(33, 33, ratio, [](QPainter &p) {
        const QPointF c(16.5, 16.5);
        const double outer = 15.2;
        const double inner = 7.2;
        // Follows the outer circle by `span` degrees, then the inner circle back from where the
        // first arc ended; arcTo joins the two with a straight edge. Without the negative span the
        // inner arc would run on, away from the segment.
        const auto ring = [&](double from, double span) {
            QPainterPath path;
            path.arcMoveTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), from);
            path.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), from, span);
            path.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), from + span,
                       -span);
            path.closeSubpath();
            return path;
        };
        // Eight segments, red and white in turn, the red ones on the diagonals.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            p.setBrush(i % 2 == 0 ? QColor(224, 16, 16) : QColor(250, 250, 250));
            // Segment 0 runs from 22.5 to 67.5 degrees and so is centred on 45; the other even
            // ones are centred on 135, 225 and 315.
            p.drawPath(ring(22.5 + 45.0 * i, 45.0));
        }
        // The tube's roundness: darker towards both rims, a gleam at the top left.
        QRadialGradient tube(c, outer);
        // Gradient stops are fractions of the outer radius: the tube begins at 7.2 / 15.2 = 0.47
        // and its middle lies at 11.2 / 15.2 = 0.74, so the unshaded band runs from about 0.66 to
        // 0.82.
        const double mid = (inner + outer) / 2 / outer;
        tube.setColorAt(inner / outer, QColor(0, 0, 0, 110));
        tube.setColorAt(mid - 0.08, QColor(0, 0, 0, 0));
        tube.setColorAt(mid + 0.08, QColor(0, 0, 0, 0));
        tube.setColorAt(1, QColor(0, 0, 0, 120));
        p.setBrush(tube);
        p.drawPath(ring(0, 360));
        QRadialGradient gleam(QPointF(10, 9), 6);
        gleam.setColorAt(0, QColor(255, 255, 255, 170));
        gleam.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(gleam);
        p.drawPath(ring(0, 360));

        // Rope straps across the white segments.
        p.setPen(QPen(QColor(150, 110, 50), 1.3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) {
            const double angle = (i * 90.0 + 45.0) * std::numbers::pi / 180.0;
            const QPointF dir(std::cos(angle), -std::sin(angle));
            p.drawLine(c + dir * (inner - 0.3), c + dir * (outer + 0.5));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(90, 20, 20), 0.9));
        p.drawEllipse(c, outer, outer);
        p.drawEllipse(c, inner, inner);
    });
    return reduceColours(drawn, 256);
}

QImage scoreSheet(int ratio)
{
    const QImage drawn = supersample(52, 68, ratio, [](QPainter &p) {
        // The sheet, turned a little, with a soft shadow.
        p.save();
        // With the origin at the sheet's middle the turn pivots there, and the sheet spans -19 to
        // 19 and -29 to 29.
        p.translate(25, 33);
        p.rotate(-5);
        const QRectF sheet(-19, -29, 38, 58);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRect(sheet.translated(1.6, 1.6));
        p.setBrush(QColor(252, 252, 246));
        p.setPen(QPen(QColor(110, 110, 110), 0.8));
        p.drawRect(sheet);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 140, 220));
        p.drawRect(QRectF(sheet.left() + 0.5, sheet.top() + 0.5, sheet.width() - 1, 6));

        // Ruled rows and player columns, with pencilled scores in some cells.
        const double rowTop = sheet.top() + 9;
        const double rowStep = 4;
        const int rows = 12;
        p.setPen(QPen(QColor(150, 180, 230), 0.6));
        for (int r = 0; r <= rows; ++r) {
            const double y = rowTop + r * rowStep;
            p.drawLine(QPointF(sheet.left() + 2, y), QPointF(sheet.right() - 2, y));
        }
        const double cols[] = {-6, 2, 10};
        for (double x : cols) {
            p.drawLine(QPointF(x, rowTop), QPointF(x, rowTop + rows * rowStep));
        }
        p.setPen(QPen(QColor(70, 70, 80), 0.7, Qt::SolidLine, Qt::RoundCap));
        for (int r = 0; r < rows; ++r) {
            const double y = rowTop + r * rowStep + 2;
            p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.left() + 9, y));
            for (int col = 0; col < 3; ++col) {
                // Row and column pick the noise, so the same cells stay blank at every ratio.
                if (hashNoise(r, col, 7) < 0.35) {
                    continue;
                }
                const double x = cols[col] + 2;
                // Another seed keeps the length unrelated to the choice above. A stroke starts 2
                // past its column line and is less than 5 long, so it stays inside the 8 units
                // between columns.
                const double len = 2 + 3 * hashNoise(r, col, 11);
                p.drawLine(QPointF(x, y + 0.6), QPointF(x + len, y - 0.6));
            }
        }
        // Undoes the shift and turn, so that the pencil is placed in the picture's coordinates and
        // not the sheet's.
        p.restore();

        // A yellow pencil across the lower right, its point on the sheet.
        p.save();
        // The origin is the pencil's point. After the turn the x axis runs along the pencil, up
        // and to the right, so its parts are laid out by their distance from the point.
        p.translate(27, 56);
        p.rotate(-58);
        const double length = 44;
        const double w = 3.4; // half the width
        QLinearGradient wood(QPointF(0, -w), QPointF(0, w));
        wood.setColorAt(0, QColor(255, 236, 90));
        wood.setColorAt(0.45, QColor(250, 200, 0));
        wood.setColorAt(1, QColor(200, 140, 0));
        QPolygonF cone{{0, 0}, {8, -w}, {8, w}};
        p.setPen(QPen(QColor(120, 80, 30), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(236, 196, 140));
        p.drawPolygon(cone);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 55));
        p.drawPolygon(QPolygonF{{0, 0}, {2.6, -1.1}, {2.6, 1.1}});
        p.setPen(QPen(QColor(140, 95, 0), 0.6));
        p.setBrush(wood);
        // The third argument is a width: 44 - 16 = 28 takes the wood from 8, where the cone ends,
        // to 36, where the ferrule begins.
        p.drawRect(QRectF(8, -w, length - 16, 2 * w));
        p.setPen(QPen(QColor(200, 150, 0), 0.5));
        p.drawLine(QPointF(8, -w / 3), QPointF(length - 8, -w / 3));
        p.drawLine(QPointF(8, w / 3), QPointF(length - 8, w / 3));
        QLinearGradient ferrule(QPointF(0, -w), QPointF(0, w));
        ferrule.setColorAt(0, QColor(230, 230, 235));
        ferrule.setColorAt(1, QColor(120, 120, 130));
        p.setPen(QPen(QColor(90, 90, 100), 0.5));
        p.setBrush(ferrule);
        p.drawRect(QRectF(length - 8, -w, 3.5, 2 * w));
        p.setBrush(QColor(236, 120, 140));
        p.drawRoundedRect(QRectF(length - 4.5, -w, 4.5, 2 * w), 1.5, 1.5);
        p.restore();
    });
    return reduceColours(drawn, 256);
}

QImage warningStripes(int ratio)
{
    const QImage drawn = supersample(
        70, 23, ratio,
        [](QPainter &p) {
            p.fillRect(QRectF(0, 0, 70, 23), QColor(255, 204, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(24, 24, 24));
            // Black bands rising to the right, as wide as the yellow ones.
            const double period = 12;
            // A band shifts 23 to the right over the height of 23, a slope of 45 degrees. Starting
            // at -23 puts the first band's top edge at 0 to 6, so the upper left corner is striped
            // too.
            for (double x = -23; x < 70 + 23; x += period) {
                p.drawPolygon(QPolygonF{
                    {x, 23}, {x + period / 2, 23}, {x + period / 2 + 23, 0}, {x + 23, 0}});
            }
        },
        QColor(255, 204, 0));
    return reduceColours(drawn, 256);
}

QImage drawPicture(Picture id, int ratio)
{
    QImage image;
    // There is no default case: an id outside these would leave the picture null.
    switch (id) {
    case Picture::FaceStrip:
        image = faceStrip(ratio);
        break;
    case Picture::Icon:
        image = windowIcon(ratio);
        break;
    case Picture::SoundOn:
        image = soundButton(true, ratio);
        break;
    case Picture::SoundOff:
        image = soundButton(false, ratio);
        break;
    case Picture::Undo:
        image = lifeBuoy(ratio);
        break;
    case Picture::NewGame:
        image = scoreSheet(ratio);
        break;
    case Picture::Throw:
        image = throwButton(ratio);
        break;
    case Picture::WarningStripes:
        image = warningStripes(ratio);
        break;
    case Picture::About:
        image = aboutPanel(ratio);
        break;
    case Picture::Portrait:
        image = portrait(ratio);
        break;
    }
    // The pixel counts grow with `ratio`; this mark makes Qt lay the picture out at its unscaled
    // size, so a sound button of 66 pixels at ratio 2 takes up 33.
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace hexaroll::art
