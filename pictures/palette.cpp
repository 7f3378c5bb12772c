/*
 * Turns full-colour pictures into indexed ones and counts the colours of a picture. Pixels are
 * first flattened to opaque colours or to one transparent value, then matched to a palette by
 * weighted distance, or by brightness for greys. The palette is given, evenly spaced, or built by
 * counting flattened colours and, when they are too many, splitting them by median cut. Counting
 * and mapping flatten alike, so a picture whose colours all fit keeps them exactly. No state
 * outlives a call.
 */
#include "palette.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace hexaroll::art {

namespace {

constexpr QRgb kTransparent = qRgba(0, 0, 0, 0);

// Opaque colour of a pixel: half-transparent or more gives the transparent entry, less is
// blended over the backdrop so anti-aliased edges keep their shading.
QRgb flatten(QRgb argb, QRgb backdrop, bool keepTransparent)
{
    const int a = qAlpha(argb);
    if (keepTransparent && a < 128) {
        return kTransparent;
    }
    if (a == 255) {
        return argb | 0xff000000u;
    }
    // Adding 127 rounds to the nearest value: black at alpha 128 over 192 gives (0 + 24384 + 127)
    // / 255 = 96, where plain division gives 95.
    const auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
    const QColor c = QColor::fromRgba(argb);
    return qRgb(mix(c.red(), qRed(backdrop)), mix(c.green(), qGreen(backdrop)),
                mix(c.blue(), qBlue(backdrop)));
}

int distance2(QRgb a, QRgb b)
{
    // Weighted towards green, roughly as the eye weighs the three.
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // The largest value, black against white, is 9 * 255 * 255 = 585225, so an int is enough.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Equal distances go to the lower index, so the palette's order can decide a pixel.
int nearest(QRgb c, const QList<QRgb> &palette)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        // The transparent entry is black with zero alpha, and distance2 ignores alpha, so dark
        // pixels would otherwise turn transparent.
        if (qAlpha(palette[i]) == 0) {
            continue;
        }
        const int d = distance2(c, palette[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

QImage argbOf(const QImage &image)
{
    // This format keeps one unpremultiplied QRgb to a pixel, which the callers' casts of scan
    // lines and the blending in flatten rely on.
    return image.convertToFormat(QImage::Format_ARGB32);
}

struct Entry
{
    QRgb colour;
    int count;
};

struct Box
{
    std::vector<Entry> entries;

    int range(int channel) const
    {
        int lo = 255;
        int hi = 0;
        for (const Entry &e : entries) {
            const int v = channel == 0   ? qRed(e.colour)
                          : channel == 1 ? qGreen(e.colour)
                                         : qBlue(e.colour);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
    // Weighted 3:4:2 like distance2: ranges of 100 red, 80 green and 140 blue score 300, 320 and
    // 280, so green is cut. Ties prefer red, then green.
    int widestChannel() const
    {
        const int r = range(0) * 3;
        const int g = range(1) * 4;
        const int b = range(2) * 2;
        return r >= g && r >= b ? 0 : g >= b ? 1 : 2;
    }
    long long weight() const
    {
        long long w = 0;
        for (const Entry &e : entries) {
            w += e.count;
        }
        return w;
    }
    // The average colour weighted by pixels, rounded by adding half the weight: three pixels of
    // red 10 and one of 21 give (51 + 2) / 4 = 13. The weight must not be zero.
    QRgb mean() const
    {
        long long r = 0;
        long long g = 0;
        long long b = 0;
        const long long w = weight();
        for (const Entry &e : entries) {
            r += static_cast<long long>(qRed(e.colour)) * e.count;
            g += static_cast<long long>(qGreen(e.colour)) * e.count;
            b += static_cast<long long>(qBlue(e.colour)) * e.count;
        }
        return qRgb(static_cast<int>((r + w / 2) / w), static_cast<int>((g + w / 2) / w),
                    static_cast<int>((b + w / 2) / w));
    }
};

// Splits one box at a time until there are `count` of them or none can be split; each box then
// yields its mean.
QList<QRgb> medianCut(std::vector<Entry> colours, int count)
{
    std::vector<Box> boxes;
    boxes.push_back(Box{std::move(colours)});
    while (static_cast<int>(boxes.size()) < count) {
        // Split the box whose colours spread widest, weighted by how many pixels it covers.
        int pick = -1;
        double pickScore = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            const Box &box = boxes[static_cast<std::size_t>(i)];
            if (box.entries.size() < 2) {
                continue;
            }
            // The root keeps large areas from winning on size alone: a range of 100 over 400
            // pixels scores 2000, a range of 30 over 10000 pixels 3000.
            const double score =
                box.range(box.widestChannel()) * std::sqrt(static_cast<double>(box.weight()));
            if (score > pickScore) {
                pickScore = score;
                pick = i;
            }
        }
        // Every box is down to a single colour, so the palette stays shorter than `count`.
        if (pick < 0) {
            break;
        }
        Box &box = boxes[static_cast<std::size_t>(pick)];
        const int channel = box.widestChannel();
        const auto key = [channel](const Entry &e) {
            return channel == 0   ? qRed(e.colour)
                   : channel == 1 ? qGreen(e.colour)
                                  : qBlue(e.colour);
        };
        // Ties are settled by the whole colour, so the cut never depends on how the sort treats
        // equal keys.
        std::sort(box.entries.begin(), box.entries.end(), [&](const Entry &a, const Entry &b) {
            return key(a) != key(b) ? key(a) < key(b) : a.colour < b.colour;
        });
        const long long half = box.weight() / 2;
        long long running = 0;
        std::size_t cut = 1;
        // Stopping before the last entry leaves both halves non-empty: counts 1, 1, 1, 5 never
        // reach the half of 4 early and are cut after the third.
        for (std::size_t i = 0; i + 1 < box.entries.size(); ++i) {
            running += box.entries[i].count;
            cut = i + 1;
            if (running >= half) {
                break;
            }
        }
        Box upper{std::vector<Entry>(box.entries.begin() + static_cast<std::ptrdiff_t>(cut),
                                     box.entries.end())};
        // Must come before the push_back, which may move the boxes and leave `box` dangling.
        box.entries.resize(cut);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const Box &box : boxes) {
        palette.push_back(box.mean());
    }
    return palette;
}

} // namespace

QImage toPalette(const QImage &image, const QList<QRgb> &palette, QRgb backdrop)
{
    const bool hasTransparent =
        std::any_of(palette.begin(), palette.end(), [](QRgb c) { return qAlpha(c) == 0; });
    // Without a transparent entry this is one past the end, but flatten then returns opaque
    // colours only and it goes unused.
    const int transparentIndex = static_cast<int>(
        std::find_if(palette.begin(), palette.end(), [](QRgb c) { return qAlpha(c) == 0; }) -
        palette.begin());
    const QImage src = argbOf(image);
    // Indices are single bytes, so a palette may hold at most 256 entries.
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < src.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = flatten(line[x], backdrop, hasTransparent);
            dst[x] = static_cast<uchar>(qAlpha(c) == 0 ? transparentIndex : nearest(c, palette));
        }
    }
    return out;
}

QImage reduceColours(const QImage &image, int maxColours, QRgb backdrop)
{
    const QImage src = argbOf(image);
    bool anyTransparent = false;
    QHash<QRgb, int> counts;
    for (int y = 0; y < src.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = flatten(line[x], backdrop, true);
            if (qAlpha(c) == 0) {
                anyTransparent = true;
            } else {
                ++counts[c];
            }
        }
    }
    std::vector<Entry> colours;
    colours.reserve(static_cast<std::size_t>(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        colours.push_back({it.key(), it.value()});
    }
    // A fixed order makes the palette, and so the file, the same on every run.
    std::sort(colours.begin(), colours.end(),
              [](const Entry &a, const Entry &b) { return a.colour < b.colour; });
    // With 16 colours and some transparency, 15 are left for opaque ones.
    const int opaqueSlots = maxColours - (anyTransparent ? 1 : 0);
    QList<QRgb> palette;
    if (static_cast<int>(colours.size()) <= opaqueSlots) {
        for (const Entry &e : colours) {
            palette.push_back(e.colour);
        }
    } else {
        palette = medianCut(std::move(colours), opaqueSlots);
    }
    if (anyTransparent) {
        palette.push_front(kTransparent);
    }
    return toPalette(image, palette, backdrop);
}

// Needs 2 to 256 levels: the spacing divides by levels - 1, and an index is one byte.
QImage toGreyLevels(const QImage &image, int levels)
{
    QList<QRgb> palette;
    for (int i = 0; i < levels; ++i) {
        // Four levels give 0, 85, 170 and 255.
        const int v = (255 * i + (levels - 1) / 2) / (levels - 1);
        palette.push_back(qRgb(v, v, v));
    }
    const QImage src = argbOf(image);
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < src.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            // Blended over black, so a fully transparent pixel ends up at level 0.
            const QRgb c = flatten(line[x], qRgb(0, 0, 0), false);
            const double grey = 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
            // The palette ascends evenly, so the rounded level is the index itself: grey 100 of
            // four levels gives 1.18, hence index 1.
            dst[x] = static_cast<uchar>(std::lround(grey * (levels - 1) / 255.0));
        }
    }
    return out;
}

int distinctColours(const QImage &image)
{
    const QImage src = argbOf(image);
    QSet<QRgb> seen;
    for (int y = 0; y < src.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            // Fully transparent pixels count as one colour whatever their hidden channels;
            // otherwise a different alpha makes a different colour.
            seen.insert(qAlpha(line[x]) == 0 ? 0u : line[x]);
        }
    }
    return static_cast<int>(seen.size());
}

} // namespace hexaroll::art
