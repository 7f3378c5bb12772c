#include "ratio_images.h"

#include "picture_file.h"

#include <QFileInfo>
#include <algorithm>
#include <QIconEngine>
#include <QPainter>
#include <array>
#include <cmath>
#include <optional>

namespace hexaroll {

namespace {

QString pathAtRatio(const QString &path, int ratio)
{
    if (ratio == 1) {
        return path;
    }
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > path.lastIndexOf(QLatin1Char('/')) ? dot : path.size();
    return path.left(at) + QStringLiteral("@%1x").arg(ratio) + path.mid(at);
}

int wholeRatio(qreal ratio)
{
    // 1.25 wants the 2x drawing; 2.0 the 2x one, not the 3x one.
    const int whole = int(std::ceil(ratio - 1e-6));
    return std::clamp(whole, 1, kHighestPictureRatio);
}

} // namespace

struct RatioPicture::Shared
{
    QSize size;
    Draw draw;
    std::array<std::optional<QImage>, kHighestPictureRatio> made;

    const QImage &drawing(int ratio)
    {
        std::optional<QImage> &slot = made[std::size_t(ratio - 1)];
        if (!slot) {
            slot = draw ? draw(ratio) : QImage();
        }
        return *slot;
    }
};

RatioPicture::RatioPicture(QSize size, Draw draw)
    : m_shared(std::make_shared<Shared>(Shared{size, std::move(draw), {}}))
{}

RatioPicture RatioPicture::fromFile(const QString &path)
{
    // The header alone gives the size; the pixels wait for the first paint.
    const QSize size = pictureSize(path);
    if (!size.isValid()) {
        return RatioPicture(QSize(), {});
    }
    return RatioPicture(size, [path](int ratio) {
        const QString file = pathAtRatio(path, ratio);
        if (ratio > 1 && !QFileInfo::exists(file)) {
            return QImage();
        }
        QImage image = readPicture(file);
        if (!image.isNull()) {
            image.setDevicePixelRatio(ratio);
        }
        return image;
    });
}

RatioPicture RatioPicture::fromImage(const QImage &image)
{
    if (image.isNull()) {
        return RatioPicture(QSize(), {});
    }
    const QSize size = (QSizeF(image.size()) / image.devicePixelRatio()).toSize();
    return RatioPicture(size, [image](int ratio) { return ratio == 1 ? image : QImage(); });
}

QSize RatioPicture::size() const
{
    return m_shared ? m_shared->size : QSize();
}

QImage RatioPicture::at(qreal ratio) const
{
    if (!m_shared || m_shared->size.isEmpty()) {
        return {};
    }
    const int wanted = wholeRatio(ratio);
    for (int r = wanted; r <= kHighestPictureRatio; ++r) {
        if (const QImage &image = m_shared->drawing(r); !image.isNull()) {
            return image;
        }
    }
    for (int r = wanted - 1; r >= 1; --r) {
        if (const QImage &image = m_shared->drawing(r); !image.isNull()) {
            return image;
        }
    }
    return {};
}

int RatioPicture::drawingsMade() const
{
    if (!m_shared) {
        return 0;
    }
    int made = 0;
    for (const std::optional<QImage> &slot : m_shared->made) {
        made += slot && !slot->isNull() ? 1 : 0;
    }
    return made;
}

namespace {

// An icon whose pictures are read when first shown. Each entry is a picture of one size
// (in device-independent pixels); a pixmap asked for is taken from the smallest entry at least
// as large, drawn at the ratio the request needs, through a plain QIcon of the pictures read so
// far, which also makes the disabled and selected looks.
class LazyIconEngine : public QIconEngine
{
public:
    struct Entry
    {
        RatioPicture picture;
        QSize size;
    };

    explicit LazyIconEngine(QList<Entry> entries) : m_entries(std::move(entries)) {}

    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

    QString key() const override { return QStringLiteral("hexaroll-lazy"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Entry &entry : m_entries) {
            sizes.append(entry.size);
        }
        return sizes;
    }

    bool isNull() override { return m_entries.isEmpty(); }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loadedFor(size).actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // In device pixels: the plain icon must not scale the request by the screen's ratio.
        return loadedFor(size).pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        const QSize wanted = (QSizeF(size) * scale).toSize();
        QPixmap shown = loadedFor(wanted).pixmap(wanted, 1.0, mode, state);
        shown.setDevicePixelRatio(scale);
        return shown;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize wanted = (QSizeF(rect.size()) * ratio).toSize();
        QPixmap shown = pixmap(wanted, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }

private:
    // The plain icon with the drawing that serves a pixmap of `size` device pixels in it.
    const QIcon &loadedFor(const QSize &size)
    {
        if (m_entries.isEmpty()) {
            return m_loaded;
        }
        // The smallest entry at least as large as the request, else the largest.
        const Entry *chosen = nullptr;
        for (const Entry &entry : m_entries) {
            if (entry.size.width() >= size.width() && entry.size.height() >= size.height() &&
                (!chosen || entry.size.width() < chosen->size.width())) {
                chosen = &entry;
            }
        }
        if (!chosen) {
            chosen = &m_entries.front();
            for (const Entry &entry : m_entries) {
                if (entry.size.width() > chosen->size.width()) {
                    chosen = &entry;
                }
            }
        }
        // The ratio at which that entry's drawing is as large as the request.
        const qreal ratio = chosen->size.isEmpty()
                                ? 1.0
                                : std::max(qreal(size.width()) / chosen->size.width(),
                                           qreal(size.height()) / chosen->size.height());
        const QImage image = chosen->picture.at(ratio);
        const qint64 key = image.cacheKey();
        if (!image.isNull() && !m_added.contains(key)) {
            m_added.append(key);
            QPixmap pixmap = QPixmap::fromImage(image);
            // The plain icon picks by pixel size: a 2x drawing of a 32-pixel picture is a
            // 64-pixel pixmap in it.
            pixmap.setDevicePixelRatio(1);
            m_loaded.addPixmap(pixmap);
        }
        return m_loaded;
    }

    QList<Entry> m_entries;
    QIcon m_loaded;
    QList<qint64> m_added;
};

} // namespace

QIcon iconAtEveryRatio(const QString &path)
{
    const RatioPicture picture = RatioPicture::fromFile(path);
    if (picture.size().isEmpty()) {
        return {};
    }
    return QIcon(new LazyIconEngine({{picture, picture.size()}}));
}

} // namespace hexaroll
