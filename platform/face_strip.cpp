/*
 * Cuts single die faces out of one strip, lazily and per pixel ratio. faceImages() returns a
 * picture whose function asks faceStrips() for the strip at the wanted ratio and copies one cell
 * from it.
 */
#include "face_strip.h"

#include "pictures.h"
#include "ratio_images.h"

namespace hexaroll {

QRect faceRect(int face, DieStyle style)
{
    // Held, face 5 gives column 1 and row 4, so the cell starts at (32, 128). The face isn't
    // checked here.
    const int column = style == DieStyle::Neutral ? 0 : style == DieStyle::Held ? 1 : 2;
    return {kFaceSize * column, kFaceSize * (face - 1), kFaceSize, kFaceSize};
}

const RatioPicture &faceStrips()
{
    static const RatioPicture strips = [] {
        const RatioPicture file =
            RatioPicture::fromFile(QString::fromLatin1(picturePath(Picture::FaceStrip)));
        return RatioPicture(file.size(), [file](int ratio) {
            const QImage drawing = file.at(ratio);
            // A drawing at another ratio is refused, since the cell arithmetic in faceImages()
            // relies on the ratio asked for.
            if (drawing.devicePixelRatio() != ratio) {
                return QImage();
            }
            QImage image = drawing.convertToFormat(QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            return image;
        });
    }();
    return strips;
}

const QImage &faceStrip()
{
    static const QImage strip = faceStrips().at(1);
    return strip;
}

RatioPicture faceImages(int face, DieStyle style)
{
    if (face < 1 || face > 6) {
        return {};
    }
    const QRect cell = faceRect(face, style);
    return RatioPicture(cell.size(), [cell](int ratio) {
        const QImage strip = faceStrips().at(ratio);
        if (strip.isNull() || strip.devicePixelRatio() != ratio) {
            return QImage();
        }
        // The copy counts in real pixels: at ratio 2 the cell at (32, 128) becomes 64 x 64 pixels
        // from (64, 256).
        QImage one = strip.copy(QRect(cell.topLeft() * ratio, cell.size() * ratio));
        one.setDevicePixelRatio(ratio);
        return one;
    });
}

} // namespace hexaroll
