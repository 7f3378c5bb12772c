#include "ratio_images.h"

#include <QFileInfo>

namespace hexaroll {

namespace {

constexpr int kHighestRatio = 3;

QString pathAtRatio(const QString &path, int ratio)
{
    if (ratio == 1) {
        return path;
    }
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > path.lastIndexOf(QLatin1Char('/')) ? dot : path.size();
    return path.left(at) + QStringLiteral("@%1x").arg(ratio) + path.mid(at);
}

} // namespace

QList<QImage> imagesAtEveryRatio(const QString &path)
{
    QList<QImage> images;
    for (int ratio = 1; ratio <= kHighestRatio; ++ratio) {
        const QString file = pathAtRatio(path, ratio);
        if (ratio > 1 && !QFileInfo::exists(file)) {
            continue;
        }
        QImage image(file);
        if (image.isNull()) {
            if (ratio == 1) {
                return {};
            }
            continue;
        }
        image.setDevicePixelRatio(ratio);
        images.append(image);
    }
    return images;
}

QIcon iconAtEveryRatio(const QString &path)
{
    QIcon icon;
    for (const QImage &image : imagesAtEveryRatio(path)) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QImage imageForRatio(const QList<QImage> &images, qreal ratio)
{
    for (const QImage &image : images) {
        if (image.devicePixelRatio() >= ratio) {
            return image;
        }
    }
    return images.isEmpty() ? QImage() : images.last();
}

} // namespace hexaroll
