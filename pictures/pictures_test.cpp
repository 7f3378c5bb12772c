// The pictures as the game loads them, from the compiled resources, and their generator.
#include "game_icon.h"
#include "palette.h"
#include "picture_file.h"
#include "picture_art.h"
#include "pictures.h"
#include "pixel_font.h"

#include <QImage>
#include <QPainter>
#ifdef HEXAROLL_HAVE_SVG
#include <QSvgRenderer>
#endif
#include <algorithm>
#include <fstream>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using hexaroll::Picture;
using hexaroll::PictureInfo;

QImage load(Picture id, int ratio = 1)
{
    return QImage(QString::fromStdString(hexaroll::picturePathAt(id, ratio)))
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

namespace hexaroll {
void PrintTo(const PictureInfo &info, std::ostream *os)
{
    *os << info.fileName;
}
} // namespace hexaroll

namespace {

class EveryPicture : public testing::TestWithParam<PictureInfo>
{
};

TEST_P(EveryPicture, LoadsWithItsSizeAndColourDepth)
{
    const PictureInfo &info = GetParam();
    EXPECT_EQ(std::string(info.path), std::string(":/pictures/") + info.fileName);
    EXPECT_EQ(hexaroll::picturePathAt(info.id, 1), info.path);
    for (const int ratio : hexaroll::kPixelRatios) {
        SCOPED_TRACE(hexaroll::picturePathAt(info.id, ratio));
        const QImage image = load(info.id, ratio);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), info.width * ratio);
        EXPECT_EQ(image.height(), info.height * ratio);
        EXPECT_LE(hexaroll::art::distinctColours(image), info.maxColours);
        EXPECT_GE(hexaroll::art::distinctColours(image), 2) << "a blank picture";
        if (info.grey) {
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << "," << y;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, testing::ValuesIn(hexaroll::pictureTable()),
                         [](const testing::TestParamInfo<PictureInfo> &p) {
                             std::string name = p.param.fileName;
                             name.resize(name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

// The kept files are the generator's own. A few pixels may come out differently where
// another Qt version smooths an edge otherwise; a changed drawing differs in far more.
TEST_P(EveryPicture, IsWhatTheGeneratorDraws)
{
    const PictureInfo &info = GetParam();
    for (const int ratio : hexaroll::kPixelRatios) {
        SCOPED_TRACE(hexaroll::picturePathAt(info.id, ratio));
        const QImage kept = load(info.id, ratio);
        const QImage drawn =
            hexaroll::art::drawPicture(info.id, ratio).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(drawn.devicePixelRatio(), ratio);
        ASSERT_EQ(kept.size(), drawn.size());
        int differing = 0;
        for (int y = 0; y < kept.height(); ++y) {
            for (int x = 0; x < kept.width(); ++x) {
                differing += kept.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_LE(differing, kept.width() * kept.height() / 200)
            << differing << " pixels differ: build hexaroll_regenerate_pictures and commit";
    }
}

// A picture for a HiDPI screen is drawn anew at its resolution, not the 1x one enlarged: an
// enlarged picture is made of blocks of ratio x ratio equal pixels, a drawn one has finer
// edges wherever its 1x pixels were a blend. At least one block in forty differs within.
TEST_P(EveryPicture, HigherRatiosAreDrawnNotEnlarged)
{
    const PictureInfo &info = GetParam();
    for (const int ratio : hexaroll::kPixelRatios) {
        if (ratio == 1) {
            continue;
        }
        SCOPED_TRACE(hexaroll::picturePathAt(info.id, ratio));
        const QImage sharp = load(info.id, ratio);
        ASSERT_EQ(sharp.size(), QSize(info.width, info.height) * ratio);
        int mixedBlocks = 0;
        for (int by = 0; by < info.height; ++by) {
            for (int bx = 0; bx < info.width; ++bx) {
                const QRgb first = sharp.pixel(bx * ratio, by * ratio);
                bool mixed = false;
                for (int y = 0; y < ratio && !mixed; ++y) {
                    for (int x = 0; x < ratio && !mixed; ++x) {
                        mixed = sharp.pixel(bx * ratio + x, by * ratio + y) != first;
                    }
                }
                mixedBlocks += mixed ? 1 : 0;
            }
        }
        EXPECT_GE(mixedBlocks, info.width * info.height / 40)
            << mixedBlocks << " of " << info.width * info.height << " blocks";
    }
}

// Button pictures and the icon lie on whatever face the control has, so their corners must
// be see-through; the window pictures are opaque.
TEST(Pictures, ButtonPicturesHaveTransparentCorners)
{
    const struct
    {
        Picture id;
        bool transparent;
    } cases[] = {
        {Picture::Icon, true},       {Picture::SoundOn, true},         {Picture::SoundOff, true},
        {Picture::Undo, true},       {Picture::NewGame, true},         {Picture::Throw, true},
        {Picture::FaceStrip, false}, {Picture::WarningStripes, false}, {Picture::About, false},
        {Picture::Portrait, false},
    };
    for (const auto &c : cases) {
        const QImage image = load(c.id);
        const QPoint corners[] = {{0, 0},
                                  {image.width() - 1, 0},
                                  {0, image.height() - 1},
                                  {image.width() - 1, image.height() - 1}};
        for (QPoint corner : corners) {
            EXPECT_EQ(qAlpha(image.pixel(corner)) == 0, c.transparent)
                << hexaroll::pictureInfo(c.id).fileName << " at " << corner.x() << ","
                << corner.y();
        }
    }
}

// What a die face shows: the colour of its body and the number of separate pips.
struct FaceLook
{
    QRgb body;
    int pips;
};

FaceLook lookOf(const QImage &strip, int face, int style)
{
    const QImage cell = strip.copy(32 * (style - 1), 32 * (face - 1), 32, 32);
    const auto isPip = [&](int x, int y) {
        const QRgb c = cell.pixel(x, y);
        switch (style) {
        case 1: // black pips
            return qGray(c) < 100;
        case 2: // dark green pips
            return qGreen(c) < 80 && qRed(c) < 40;
        default: // white pips
            return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
        }
    };
    // Count pips as connected groups inside the die's flat face, clear of the outline.
    constexpr int lo = 4;
    constexpr int hi = 27;
    std::vector<bool> seen(32 * 32, false);
    int pips = 0;
    for (int y = lo; y <= hi; ++y) {
        for (int x = lo; x <= hi; ++x) {
            if (seen[static_cast<std::size_t>(y * 32 + x)] || !isPip(x, y)) {
                continue;
            }
            ++pips;
            std::vector<QPoint> todo{{x, y}};
            seen[static_cast<std::size_t>(y * 32 + x)] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                const QPoint next[] = {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1),
                                       p - QPoint(0, 1)};
                for (QPoint n : next) {
                    if (n.x() < lo || n.x() > hi || n.y() < lo || n.y() > hi) {
                        continue;
                    }
                    const auto i = static_cast<std::size_t>(n.y() * 32 + n.x());
                    if (!seen[i] && isPip(n.x(), n.y())) {
                        seen[i] = true;
                        todo.push_back(n);
                    }
                }
            }
        }
    }
    return {cell.pixel(4, 16), pips};
}

TEST(FaceStrip, RowIsTheFaceAndColumnTheStyle)
{
    const QImage strip = load(Picture::FaceStrip);
    ASSERT_EQ(strip.size(), QSize(96, 192));
    for (int style = 1; style <= 3; ++style) {
        for (int face = 1; face <= 6; ++face) {
            SCOPED_TRACE(testing::Message() << "face " << face << " style " << style);
            const FaceLook look = lookOf(strip, face, style);
            EXPECT_EQ(look.pips, face);
            const int r = qRed(look.body);
            const int g = qGreen(look.body);
            const int b = qBlue(look.body);
            switch (style) {
            case 1: // white die
                EXPECT_TRUE(r > 200 && g > 200 && b > 200) << r << "," << g << "," << b;
                break;
            case 2: // green die
                EXPECT_TRUE(g > r + 80 && g > b + 80) << r << "," << g << "," << b;
                break;
            case 3: // red die
                EXPECT_TRUE(r > g + 80 && r > b + 80) << r << "," << g << "," << b;
                break;
            }
        }
    }
}

// The die pictures sit on light grey panels: the rounded corners of every face show that
// grey exactly, so a face drawn into a die picture leaves no seam.
TEST(FaceStrip, CornersArePanelGrey)
{
    const QImage strip = load(Picture::FaceStrip);
    for (int cy = 0; cy < 6; ++cy) {
        for (int cx = 0; cx < 3; ++cx) {
            const QPoint corners[] = {{0, 0}, {31, 0}, {0, 31}, {31, 31}};
            for (QPoint c : corners) {
                EXPECT_EQ(strip.pixel(cx * 32 + c.x(), cy * 32 + c.y()), qRgb(192, 192, 192))
                    << "cell " << cx << "," << cy;
            }
        }
    }
}

// Colour vision as simulated for viewers without red (protanopia) or green (deuteranopia)
// cones, at full severity, applied to linear RGB; the identity is normal vision.
struct Vision
{
    const char *name;
    double m[3][3];
};
const Vision kVisions[] = {
    {"normal", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {"deuteranopia",
     {{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
    {"protanopia",
     {{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
};

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c, const Vision &v)
{
    const double in[3] = {linear(qRed(c)), linear(qGreen(c)), linear(qBlue(c))};
    double out[3];
    for (int i = 0; i < 3; ++i) {
        out[i] = std::clamp(v.m[i][0] * in[0] + v.m[i][1] * in[1] + v.m[i][2] * in[2], 0.0, 1.0);
    }
    return 0.2126 * out[0] + 0.7152 * out[1] + 0.0722 * out[2];
}

// The WCAG contrast ratio, 1 to 21.
double contrast(QRgb a, QRgb b, const Vision &v)
{
    const double la = luminance(a, v);
    const double lb = luminance(b, v);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Held and free dice differ in brightness, not only in hue, for every viewer, and the pips
// stand out on every die. Body and pip colours are read from the strip as the game ships it:
// the body between the pips, left of the centre, the pip at the centre of the face's first pip.
TEST(FaceStrip, HeldAndFreeDiceContrastForEveryColourVision)
{
    const QImage strip = load(Picture::FaceStrip);
    const auto body = [&](int face, int style) {
        return strip.pixel(32 * (style - 1) + 12, 32 * (face - 1) + 16);
    };
    // The first pip of each face on the 3 x 3 grid, 7 pixels apart around the centre.
    const QPoint firstPip[] = {{0, 0}, {1, -1}, {1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
    const auto pip = [&](int face, int style) {
        const QPoint at = QPoint(16, 16) + firstPip[face - 1] * 7;
        return strip.pixel(32 * (style - 1) + at.x(), 32 * (face - 1) + at.y());
    };
    for (const Vision &v : kVisions) {
        SCOPED_TRACE(v.name);
        for (int face = 1; face <= 6; ++face) {
            SCOPED_TRACE(testing::Message() << "face " << face);
            EXPECT_GE(contrast(body(face, 2), body(face, 3), v), 3.0) << "held against free";
            for (int style = 1; style <= 3; ++style) {
                EXPECT_GE(contrast(pip(face, style), body(face, style), v), 4.5)
                    << "pips of style " << style;
            }
        }
    }
}

// The held die's shape cue: an unbroken frame inside its edge, in a colour that stands out
// from its face, where a free die shows its plain face; and nothing in the corners between
// the frame and the pips that could be read as a pip.
TEST(FaceStrip, HeldDiceCarryAFrame)
{
    const QImage strip = load(Picture::FaceStrip);
    for (int face = 1; face <= 6; ++face) {
        const QRgb heldBody = strip.pixel(32 + 12, 32 * (face - 1) + 16);
        const QRgb freeBody = strip.pixel(64 + 12, 32 * (face - 1) + 16);
        const QPoint frame[] = {{3, 16}, {28, 16}, {16, 3}, {16, 28}, {3, 9}, {28, 23}};
        for (QPoint c : frame) {
            const QRgb held = strip.pixel(32 + c.x(), 32 * (face - 1) + c.y());
            const QRgb free = strip.pixel(64 + c.x(), 32 * (face - 1) + c.y());
            EXPECT_GE(contrast(held, heldBody, kVisions[0]), 3.0)
                << "face " << face << " at " << c.x() << "," << c.y();
            EXPECT_LT(contrast(free, freeBody, kVisions[0]), 1.5)
                << "face " << face << " at " << c.x() << "," << c.y();
        }
        // Between the frame and where a corner pip stands, the held die shows its face.
        for (QPoint c : {QPoint(5, 5), QPoint(26, 5), QPoint(5, 26), QPoint(26, 26)}) {
            const QRgb held = strip.pixel(32 + c.x(), 32 * (face - 1) + c.y());
            EXPECT_LT(contrast(held, heldBody, kVisions[0]), 1.5)
                << "face " << face << " at " << c.x() << "," << c.y();
        }
    }
}

TEST(SoundButton, OnlyTheUpPictureHasWaves)
{
    const QImage on = load(Picture::SoundOn);
    const QImage off = load(Picture::SoundOff);
    const auto opaqueRightOfSpeaker = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 21; x < image.width(); ++x) {
                count += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(opaqueRightOfSpeaker(on), 30);
    EXPECT_EQ(opaqueRightOfSpeaker(off), 0);
    // The speaker itself is the same in both.
    EXPECT_EQ(on.copy(0, 0, 20, 33), off.copy(0, 0, 20, 33));
}

TEST(PixelFont, DrawnTextIsAsWideAsMeasured)
{
    const char *texts[] = {"Hexaroll", "i", "W", "1.31", "a b", "hexaroll@example.org"};
    for (int scale : {1, 3}) {
        for (const char *text : texts) {
            QImage image(400, 40, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            const int end = hexaroll::art::drawText(image, 10, 5, text, Qt::white, scale);
            int first = image.width();
            int last = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) != 0) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
                }
            }
            EXPECT_EQ(first, 10) << text;
            EXPECT_EQ(last - first + 1, hexaroll::art::textWidth(text, scale)) << text;
            EXPECT_EQ(end, 10 + hexaroll::art::textWidth(text, scale) + scale) << text;
        }
    }
}

TEST(PixelFont, EveryPrintableCharacterHasItsOwnGlyph)
{
    std::set<std::vector<bool>> shapes;
    for (char c = '!'; c <= '~'; ++c) {
        std::vector<bool> shape;
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 5; ++col) {
                shape.push_back(hexaroll::art::glyphPixel(c, col, row));
            }
        }
        EXPECT_TRUE(shapes.insert(shape).second) << "'" << c << "' looks like another glyph";
    }
}

// The largest difference of one colour channel (alpha included) between two pictures of
// one size, and the mean of that difference over every pixel.
struct Difference
{
    int largest = 0;
    double mean = 0;
};

Difference differenceOf(const QImage &a, const QImage &b)
{
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int channel =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            d.largest = std::max(d.largest, channel);
            sum += channel;
        }
    }
    d.mean = sum / (a.width() * a.height());
    return d;
}

bool imagePluginLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("/imageformats/") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Every picture of the game and every size of the icon are read as PNG alone, with the same
// pixels a reader that guesses the format finds; no image plugin is loaded for them (a guessing
// reader loads every one installed, with the libraries they need).
TEST(PictureFile, ReadsEveryPictureWithoutAnImagePlugin)
{
    std::vector<QString> paths;
    for (const PictureInfo &info : hexaroll::pictureTable()) {
        for (const int ratio : hexaroll::kPixelRatios) {
            paths.push_back(QString::fromStdString(hexaroll::picturePathAt(info.id, ratio)));
        }
    }
    for (const int size : hexaroll::kIconSizes) {
        paths.push_back(QStringLiteral(":/pictures/") + hexaroll::iconFileName(size));
    }
    std::vector<QImage> read;
    for (const QString &path : paths) {
        read.push_back(hexaroll::readPicture(path));
        EXPECT_FALSE(read.back().isNull()) << path.toStdString();
        EXPECT_EQ(hexaroll::pictureSize(path), read.back().size()) << path.toStdString();
    }
    const QString missing = QStringLiteral(":/pictures/none.png");
    EXPECT_TRUE(hexaroll::readPicture(missing).isNull());
    EXPECT_FALSE(hexaroll::pictureSize(missing).isValid());
    EXPECT_FALSE(imagePluginLoaded());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(read[i], QImage(paths[i])) << paths[i].toStdString();
    }
}

// Every size of the icon set is in the resources, is the generator's drawing at that size,
// lies on a see-through square and shows the same die as the window picture.
TEST(IconSet, EverySizeIsTheSameDie)
{
    const QImage window = load(Picture::Icon);
    for (const int size : hexaroll::kIconSizes) {
        SCOPED_TRACE(testing::Message() << size << " px");
        const QImage kept = QImage(QStringLiteral(":/pictures/") + hexaroll::iconFileName(size))
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(kept.size(), QSize(size, size));
        const Difference drawn = differenceOf(kept, hexaroll::art::appIcon(size));
        EXPECT_LT(drawn.mean, 0.5) << "build hexaroll_regenerate_pictures and commit";
        EXPECT_EQ(qAlpha(kept.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(kept.pixel(size - 1, size - 1)), 0);
        // Scaled down to the window picture's size, the set's picture is the window picture,
        // but for the 16 colours the window picture is reduced to.
        if (size >= window.width()) {
            const QImage scaled =
                kept.scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LT(differenceOf(scaled, window).mean, 12.0);
        }
    }
}

#ifdef HEXAROLL_HAVE_SVG
// The scalable icon draws the same die as the largest picture of the set.
TEST(IconSet, ScalableIconDrawsTheLargestPicture)
{
    QSvgRenderer svg(QStringLiteral(HEXAROLL_PICTURE_DIR "/icons/hexaroll.svg"));
    ASSERT_TRUE(svg.isValid());
    QImage rendered(256, 256, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    {
        QPainter p(&rendered);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
    }
    EXPECT_LT(differenceOf(rendered, hexaroll::art::appIcon(256)).mean, 2.0);
}
#endif

} // namespace
