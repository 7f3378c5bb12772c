// The about window's pictures: the panel with logo, globe and rules behind the window's
// texts, and the portrait.
#include "palette.h"
#include "picture_art.h"
#include "pixel_font.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace hexaroll::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Smooth noise over the plane: grid values blended with a smoothstep, a few octaves summed.
double valueNoise(double x, double y, int seed)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double a = hashNoise(x0, y0, seed);
    const double b = hashNoise(x0 + 1, y0, seed);
    const double c = hashNoise(x0, y0 + 1, seed);
    const double d = hashNoise(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double fractalNoise(double x, double y, int seed)
{
    double sum = 0;
    double amplitude = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * valueNoise(x, y, seed + octave);
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / 0.9375;
}

// A lit globe of radius r in a (2r x 2r) picture: blue seas, green land, a grid of meridians
// and parallels, transparent outside the disc.
QImage globe(int radius)
{
    constexpr int factor = 4;
    const int size = 2 * radius;
    QImage big(size * factor, size * factor, QImage::Format_ARGB32);
    big.fill(Qt::transparent);
    const double lx = -0.5;
    const double ly = -0.6;
    const double lz = 0.62;
    for (int py = 0; py < big.height(); ++py) {
        for (int px = 0; px < big.width(); ++px) {
            const double nx = ((px + 0.5) / factor - radius) / radius;
            const double ny = ((py + 0.5) / factor - radius) / radius;
            const double rr = nx * nx + ny * ny;
            if (rr > 1) {
                continue;
            }
            const double nz = std::sqrt(1 - rr);
            const double lat = std::asin(-ny);
            const double lon = std::atan2(nx, nz) + 0.6;
            const double land = fractalNoise(lon * 2.2 + 10, lat * 2.6 + 5, 31);
            const bool isLand = land > 0.56;
            double r = isLand ? 50 : 20;
            double g = isLand ? 160 : 70;
            double b = isLand ? 60 : 190;
            const double lineLat = std::abs(std::remainder(lat, kPi / 6)) * radius;
            const double lineLon = std::abs(std::remainder(lon, kPi / 6)) * radius * nz;
            if (lineLat < 0.35 || lineLon < 0.35) {
                r = r * 0.5 + 80;
                g = g * 0.5 + 110;
                b = b * 0.5 + 120;
            }
            const double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double shade = 0.25 + 0.85 * light;
            const double gleam = std::pow(light, 24) * 120;
            const auto clamp = [](double v) { return std::clamp(static_cast<int>(v), 0, 255); };
            big.setPixel(
                px, py,
                qRgb(clamp(r * shade + gleam), clamp(g * shade + gleam), clamp(b * shade + gleam)));
        }
    }
    return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The product name in block letters: gold from top to bottom, a dark red edge and a shadow.
void drawLogo(QImage &image, int x, int y, std::string_view text, int scale)
{
    const int w = textWidth(text, scale) + 4;
    const int h = 9 * scale + 4;
    QImage mask(w, h, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    drawText(mask, 1, 1, text, Qt::white, scale);
    const auto inMask = [&](int mx, int my) {
        return mask.rect().contains(mx, my) && qAlpha(mask.pixel(mx, my)) != 0;
    };
    const int glyphHeight = kFontAscent * scale;
    for (int my = 0; my < h; ++my) {
        for (int mx = 0; mx < w; ++mx) {
            const int ix = x + mx - 1;
            const int iy = y + my - 1;
            if (!image.rect().contains(ix, iy)) {
                continue;
            }
            if (inMask(mx, my)) {
                const double t = std::clamp(double(my - 1) / glyphHeight, 0.0, 1.0);
                const int r = 255;
                const int g = static_cast<int>(236 - 120 * t);
                const int b = static_cast<int>(130 - 130 * t);
                // A bright rim on the upper edge of each block gives the letters some depth.
                const bool rim = !inMask(mx, my - 1);
                image.setPixel(ix, iy, rim ? qRgb(255, 250, 210) : qRgb(r, g, b));
            } else if (inMask(mx - 1, my) || inMask(mx + 1, my) || inMask(mx, my - 1) ||
                       inMask(mx, my + 1)) {
                image.setPixel(ix, iy, qRgb(120, 20, 10));
            } else if (inMask(mx - 2, my - 2) || inMask(mx - 1, my - 2)) {
                image.setPixel(ix, iy, qRgb(70, 20, 90));
            }
        }
    }
}

// A gold rule fading out at both ends, `thickness` pixels high.
void drawRule(QImage &image, int y, int thickness)
{
    const int margin = 16 * thickness;
    for (int x = margin; x < image.width() - margin; ++x) {
        const double t = std::sin(kPi * (x - margin) / (image.width() - 2 * margin));
        for (int row = y; row < y + thickness; ++row) {
            image.setPixel(x, row, qRgb(static_cast<int>(200 * t), static_cast<int>(150 * t), 0));
        }
    }
}

} // namespace

QImage aboutPanel(int ratio)
{
    // Laid out in the picture's own pixels; every place and letter is `ratio` times that.
    const int r = ratio;
    QImage image(302 * r, 218 * r, QImage::Format_ARGB32);
    image.fill(Qt::black);

    constexpr std::string_view name = "HEXAROLL";
    constexpr int logoScale = 4;
    constexpr int radius = 25;
    const int groupWidth = 2 * radius + 10 + textWidth(name, logoScale);
    const int left = (302 - groupWidth) / 2;
    {
        QPainter p(&image);
        p.drawImage(left * r, 8 * r, globe(radius * r));
    }
    const int logoX = left + 2 * radius + 10;
    drawLogo(image, logoX * r, 12 * r, name, logoScale * r);
    // The window lays its texts out as real text over the black between and below the rules:
    // the line under the logo, the notice of use, the addresses and the version.
    drawRule(image, 66 * r, r);
    drawRule(image, 136 * r, r);
    return reduceColours(image, 256, qRgb(0, 0, 0));
}

QImage portrait(int ratio)
{
    const QImage drawn = supersample(79, 118, ratio, [](QPainter &p) {
        // A studio backdrop, lighter behind the head.
        QRadialGradient backdrop(QPointF(40, 42), 75);
        backdrop.setColorAt(0, QColor(165, 165, 165));
        backdrop.setColorAt(1, QColor(70, 70, 70));
        p.fillRect(QRectF(0, 0, 79, 118), backdrop);
        p.setPen(Qt::NoPen);

        // Neck, in the shadow of the chin.
        QLinearGradient neck(QPointF(0, 60), QPointF(0, 80));
        neck.setColorAt(0, QColor(105, 105, 105));
        neck.setColorAt(0.4, QColor(165, 165, 165));
        neck.setColorAt(1, QColor(180, 180, 180));
        p.setBrush(neck);
        p.setPen(QPen(QColor(80, 80, 80), 0.8));
        p.drawRect(QRectF(32.5, 58, 14, 22));
        p.setPen(Qt::NoPen);

        // Jacket and shoulders, shirt collar and tie.
        p.save();
        p.translate(0, -6);
        QPainterPath jacket;
        jacket.moveTo(-2, 126);
        jacket.lineTo(-2, 100);
        jacket.cubicTo(4, 90, 16, 85, 30, 81);
        jacket.lineTo(49, 81);
        jacket.cubicTo(63, 85, 75, 90, 81, 100);
        jacket.lineTo(81, 126);
        jacket.closeSubpath();
        QLinearGradient cloth(QPointF(0, 80), QPointF(79, 118));
        cloth.setColorAt(0, QColor(75, 75, 75));
        cloth.setColorAt(1, QColor(20, 20, 20));
        p.setBrush(cloth);
        p.drawPath(jacket);

        p.setBrush(QColor(238, 238, 238));
        p.drawPolygon(QPolygonF{{30, 81}, {39.5, 104}, {49, 81}, {44, 79}, {39.5, 88}, {35, 79}});
        p.setBrush(QColor(70, 70, 70));
        p.drawPolygon(QPolygonF{{37.6, 87}, {41.4, 87}, {42.8, 104}, {39.5, 109}, {36.2, 104}});
        p.restore();

        // Ears, then the face lit from the upper left.
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QPointF(23.5, 48), 3.2, 5.2);
        p.drawEllipse(QPointF(55.5, 48), 3.2, 5.2);
        QRadialGradient skin(QPointF(34, 40), 24);
        skin.setColorAt(0, QColor(228, 228, 228));
        skin.setColorAt(0.7, QColor(178, 178, 178));
        skin.setColorAt(1, QColor(138, 138, 138));
        p.setBrush(skin);
        p.drawEllipse(QPointF(39.5, 46), 16.5, 21);

        // Hair: a cap over the top of the head with a side parting.
        QPainterPath hair;
        hair.moveTo(22.5, 46);
        hair.cubicTo(19, 26, 30, 19, 40, 19);
        hair.cubicTo(52, 19, 60, 27, 56.5, 46);
        hair.cubicTo(55, 38, 53, 33, 50, 31);
        hair.cubicTo(42, 34, 33, 30, 30, 28);
        hair.cubicTo(26, 33, 24, 38, 22.5, 46);
        QLinearGradient dark(QPointF(30, 18), QPointF(50, 40));
        dark.setColorAt(0, QColor(85, 85, 85));
        dark.setColorAt(1, QColor(35, 35, 35));
        p.setBrush(dark);
        p.drawPath(hair);

        // Eyes, brows and round glasses.
        p.setPen(QPen(QColor(55, 55, 55), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(29, 39.5), QPointF(36, 38.2));
        p.drawLine(QPointF(43, 38.2), QPointF(50, 39.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 240));
        p.drawEllipse(QPointF(33, 44.5), 3.2, 1.8);
        p.drawEllipse(QPointF(46, 44.5), 3.2, 1.8);
        p.setBrush(QColor(35, 35, 35));
        p.drawEllipse(QPointF(33.4, 44.6), 1.5, 1.5);
        p.drawEllipse(QPointF(46.4, 44.6), 1.5, 1.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 40, 40), 0.9));
        p.drawEllipse(QPointF(33, 44.5), 5.2, 4.6);
        p.drawEllipse(QPointF(46, 44.5), 5.2, 4.6);
        p.drawLine(QPointF(38.2, 44), QPointF(40.8, 44));

        // Nose and a smile.
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::SolidLine, Qt::RoundCap));
        QPainterPath nose;
        nose.moveTo(40.5, 46);
        nose.cubicTo(41.5, 50, 43, 53, 40.5, 54.5);
        nose.lineTo(37.5, 54);
        p.drawPath(nose);
        p.setPen(QPen(QColor(85, 85, 85), 1.3, Qt::SolidLine, Qt::RoundCap));
        QPainterPath mouth;
        mouth.moveTo(33, 58.5);
        mouth.quadTo(39.5, 64.5, 46, 58.5);
        p.drawPath(mouth);
    });

    // A little film grain, the same on every run.
    QImage grained = drawn;
    for (int y = 0; y < grained.height(); ++y) {
        for (int x = 0; x < grained.width(); ++x) {
            const int noise = static_cast<int>((hashNoise(x, y, 3) - 0.5) * 14);
            const QRgb c = grained.pixel(x, y);
            const auto g = [noise](int v) { return std::clamp(v + noise, 0, 255); };
            grained.setPixel(x, y, qRgb(g(qRed(c)), g(qGreen(c)), g(qBlue(c))));
        }
    }
    return toGreyLevels(grained, 16);
}

} // namespace hexaroll::art
