// hexaroll_picture_gen OUTPUT_DIR: draws every picture of the game into OUTPUT_DIR as PNG.
#include "picture_art.h"
#include "pictures.h"

#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: hexaroll_picture_gen OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "hexaroll_picture_gen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const hexaroll::PictureInfo &info : hexaroll::pictureTable()) {
        const QImage image = hexaroll::art::drawPicture(info.id);
        if (image.width() != info.width || image.height() != info.height) {
            std::fprintf(stderr, "hexaroll_picture_gen: %s came out %dx%d, not %dx%d\n",
                         info.fileName, image.width(), image.height(), info.width, info.height);
            return 1;
        }
        const QString path = out.filePath(QString::fromLatin1(info.fileName));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "hexaroll_picture_gen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
