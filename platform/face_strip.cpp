#include "face_strip.h"

#include "pictures.h"
#include "ratio_images.h"

namespace hexaroll {

QRect faceRect(int face, DieStyle style)
{
    const int column = style == DieStyle::Neutral ? 0 : style == DieStyle::Held ? 1 : 2;
    return {kFaceSize * column, kFaceSize * (face - 1), kFaceSize, kFaceSize};
}

const QList<QImage> &faceStrips()
{
    static const QList<QImage> strips = [] {
        QList<QImage> images =
            imagesAtEveryRatio(QString::fromLatin1(picturePath(Picture::FaceStrip)));
        for (QImage &image : images) {
            const qreal ratio = image.devicePixelRatio();
            image = image.convertToFormat(QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
        }
        return images;
    }();
    return strips;
}

const QImage &faceStrip()
{
    static const QImage none;
    return faceStrips().isEmpty() ? none : faceStrips().front();
}

QList<QImage> faceImages(int face, DieStyle style)
{
    QList<QImage> faces;
    if (face < 1 || face > 6) {
        return faces;
    }
    const QRect cell = faceRect(face, style);
    for (const QImage &strip : faceStrips()) {
        const qreal ratio = strip.devicePixelRatio();
        const QRect at(cell.topLeft() * ratio, cell.size() * ratio);
        QImage one = strip.copy(at);
        one.setDevicePixelRatio(ratio);
        faces.append(one);
    }
    return faces;
}

} // namespace hexaroll
