#include "game_icon.h"

#include "picture_file.h"
#include "pictures.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace hexaroll {

namespace {

// Every size a window carries is a picture of the icon set, drawn for it, not scaled.
constexpr bool drawnInTheIconSet()
{
    return std::all_of(kWindowIconSizes.begin(), kWindowIconSizes.end(), [](int side) {
        return std::find(kIconSizes.begin(), kIconSizes.end(), side) != kIconSizes.end();
    });
}
static_assert(drawnInTheIconSet());

// The window icon's sizes, each read from the resources the first time a pixmap near it is asked
// for and kept (33 KiB for all five).
class IconSetEngine : public QIconEngine
{
public:
    QIconEngine *clone() const override { return new IconSetEngine(*this); }
    QString key() const override { return QStringLiteral("hexaroll-icon-set"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kWindowIconSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    bool isNull() override { return false; }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = sideFor(size);
        return QSize(side, side).boundedTo(size);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = sideFor(size);
        QImage image = m_images.value(side);
        if (image.isNull()) {
            image = readPicture(QStringLiteral(":/pictures/") + iconFileName(side));
            m_images.insert(side, image);
        }
        if (image.isNull() || (image.width() <= size.width() && image.height() <= size.height())) {
            return QPixmap::fromImage(image);
        }
        return QPixmap::fromImage(
            image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap shown = pixmap((QSizeF(size) * scale).toSize(), mode, state);
        shown.setDevicePixelRatio(scale);
        return shown;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }

private:
    // The smallest size at least as large as `size`, else the largest (never scaled up).
    static int sideFor(const QSize &size)
    {
        const int wanted = std::max(size.width(), size.height());
        for (const int side : kWindowIconSizes) {
            if (side >= wanted) {
                return side;
            }
        }
        return kWindowIconSizes.back();
    }

    // By side; images, not pixmaps, so that the icon may outlive the application.
    QHash<int, QImage> m_images;
};

} // namespace

QIcon gameIcon()
{
    // One icon for every window, so each size is read once for the program.
    static const QIcon icon(new IconSetEngine);
    return icon;
}

} // namespace hexaroll
