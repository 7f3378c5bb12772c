// hexaroll_picture_gen OUTPUT_DIR: draws every picture of the game into OUTPUT_DIR as PNG.
// hexaroll_picture_gen --sheet FILE: draws one review sheet with every picture side by side.
#include "game_icon.h"
#include "picture_art.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#ifdef HEXAROLL_HAVE_SVG
#include <QSvgGenerator>
#endif

namespace {

// Every picture three times its size twice: its pixels enlarged, and as drawn for a device
// pixel ratio of 3; each with its file name and size, on the light grey the game's windows use.
int writeSheet(const QString &path)
{
    constexpr int scale = 3;
    constexpr int gap = 16;
    constexpr int label = 18;
    constexpr int rowWidth = 1100;
    struct Shown
    {
        QString label;
        QImage image; // scale times the picture's size
    };
    QList<Shown> pictures;
    for (const hexaroll::PictureInfo &info : hexaroll::pictureTable()) {
        const QString size = QStringLiteral("  %1 x %2").arg(info.width).arg(info.height);
        pictures.append(
            {QString::fromStdString(hexaroll::pictureFileName(info, 1)) + size,
             hexaroll::art::drawPicture(info.id).scaled(info.width * scale, info.height * scale)});
        pictures.append({QString::fromStdString(hexaroll::pictureFileName(info, scale)),
                         hexaroll::art::drawPicture(info.id, scale)});
    }
    // Lay the pictures out in rows, left to right.
    QList<QRect> places;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (const Shown &shown : pictures) {
        const QSize size = shown.image.size() + QSize(0, label);
        if (x + size.width() > rowWidth && x > gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.append(QRect(QPoint(x, y), size));
        x += std::max(size.width(), 150) + gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    QImage sheet(rowWidth, y + rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(192, 192, 192));
    QPainter p(&sheet);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        QImage image = pictures[i].image;
        image.setDevicePixelRatio(1);
        const QRect place = places[i];
        p.drawText(place.topLeft() + QPoint(0, label - 5), pictures[i].label);
        p.drawImage(place.topLeft() + QPoint(0, label), image);
    }
    p.end();
    if (!sheet.save(path, "PNG")) {
        std::fprintf(stderr, "hexaroll_picture_gen: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

// The icon set for the desktop's icon theme: a PNG file per size and, where Qt's SVG module
// is there, one scalable file drawn by the same painter calls.
int writeIcons(const QDir &out)
{
    if (!out.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "hexaroll_picture_gen: cannot create the icons folder\n");
        return 1;
    }
    for (const int size : hexaroll::kIconSizes) {
        const QString path = out.filePath(hexaroll::iconFileName(size));
        if (!hexaroll::art::appIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "hexaroll_picture_gen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
#ifdef HEXAROLL_HAVE_SVG
    constexpr int svgSize = 256;
    QSvgGenerator svg;
    svg.setFileName(out.filePath(QStringLiteral("icons/hexaroll.svg")));
    svg.setSize(QSize(svgSize, svgSize));
    svg.setViewBox(QRect(0, 0, svgSize, svgSize));
    svg.setTitle(QStringLiteral("Hexaroll"));
    svg.setDescription(QStringLiteral("A red die in perspective"));
    QPainter p(&svg);
    p.setRenderHint(QPainter::Antialiasing);
    hexaroll::art::drawIcon(p, svgSize);
    if (!p.end()) {
        std::fprintf(stderr, "hexaroll_picture_gen: cannot write icons/hexaroll.svg\n");
        return 1;
    }
#endif
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--sheet") {
        // Text on the sheet needs fonts, which need a (headless) application.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return writeSheet(QString::fromLocal8Bit(argv[2]));
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: hexaroll_picture_gen OUTPUT_DIR | --sheet FILE\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "hexaroll_picture_gen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const hexaroll::PictureInfo &info : hexaroll::pictureTable()) {
        for (const int ratio : hexaroll::kPixelRatios) {
            const QImage image = hexaroll::art::drawPicture(info.id, ratio);
            const std::string name = hexaroll::pictureFileName(info, ratio);
            if (image.width() != info.width * ratio || image.height() != info.height * ratio) {
                std::fprintf(stderr, "hexaroll_picture_gen: %s came out %dx%d, not %dx%d\n",
                             name.c_str(), image.width(), image.height(), info.width * ratio,
                             info.height * ratio);
                return 1;
            }
            const QString path = out.filePath(QString::fromStdString(name));
            if (!image.save(path, "PNG")) {
                std::fprintf(stderr, "hexaroll_picture_gen: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return writeIcons(out);
}
