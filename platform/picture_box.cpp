#include "picture_box.h"

#include "frame_pacer.h"
#include "ratio_images.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace hexaroll {

namespace {

constexpr int kDefaultSide = 32;
constexpr int kBytesPerPixel = 4; // Format_RGB32

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent), m_image(kDefaultSide, kDefaultSide, QImage::Format_RGB32)
{
    m_image.fill(m_background);
    // Every pixel is painted from the image, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox()
{
    if (m_pacer != nullptr) {
        m_pacer->forget(this);
    }
}

void PictureBox::setImage(const QImage &image)
{
    setImages({image});
}

void PictureBox::setImages(const QList<QImage> &images)
{
    m_sharper.clear();
    if (images.isEmpty()) {
        return;
    }
    m_image = images.front().convertToFormat(QImage::Format_RGB32);
    m_image.setDevicePixelRatio(1);
    for (qsizetype i = 1; i < images.size(); ++i) {
        QImage sharp = images[i].convertToFormat(QImage::Format_RGB32);
        sharp.setDevicePixelRatio(images[i].devicePixelRatio());
        m_sharper.append(sharp);
    }
    updateGeometry();
    update();
}

QList<QImage> PictureBox::images() const
{
    return QList<QImage>{m_image} + m_sharper;
}

void PictureBox::setBackgroundColor(const QColor &color)
{
    m_background = color;
    m_image.fill(color);
    m_sharper.clear();
    update();
}

void PictureBox::bitBlt(int x, int y, int w, int h, const PictureSurface &source, int sx, int sy,
                        std::uint32_t rop)
{
    if (rop != SRCCOPY || w <= 0 || h <= 0) {
        return;
    }
    const auto *sourceBox = dynamic_cast<const PictureBox *>(&source);
    if (sourceBox == nullptr) {
        return;
    }
    // Copying within one picture may overlap; a copy of the block keeps the source intact.
    const QImage from = sourceBox == this ? m_image.copy() : sourceBox->m_image;

    // Clipped in 64 bits, so that coordinates near the int limits cannot overflow.
    qint64 toX = x, toY = y, fromX = sx, fromY = sy, width = w, height = h;
    const auto clipLow = [](qint64 &a, qint64 &b, qint64 &extent) {
        const qint64 shift = std::max<qint64>({0, -a, -b});
        a += shift;
        b += shift;
        extent -= shift;
    };
    clipLow(toX, fromX, width);
    clipLow(toY, fromY, height);
    width = std::min({width, qint64(from.width()) - fromX, qint64(m_image.width()) - toX});
    height = std::min({height, qint64(from.height()) - fromY, qint64(m_image.height()) - toY});
    if (width <= 0 || height <= 0) {
        return;
    }

    copyBlock(from, QPoint(int(fromX), int(fromY)), m_image, QPoint(int(toX), int(toY)),
              QSize(int(width), int(height)));

    // The sharper drawings: each ratio that the source or this box has. A ratio that only the
    // source has starts as this box's picture enlarged, and a ratio the source lacks takes the
    // block from the plain copy just made, so every drawing shows the same picture.
    const QRect block{int(toX), int(toY), int(width), int(height)};
    QList<QImage> sourceSharper = sourceBox->m_sharper;
    for (const QImage &theirs : sourceSharper) {
        if (sharperAt(theirs.devicePixelRatio()) == nullptr) {
            const int ratio = int(theirs.devicePixelRatio());
            QImage enlarged = m_image.scaled(m_image.size() * ratio);
            enlarged.setDevicePixelRatio(ratio);
            m_sharper.append(enlarged);
        }
    }
    std::sort(m_sharper.begin(), m_sharper.end(), [](const QImage &a, const QImage &b) {
        return a.devicePixelRatio() < b.devicePixelRatio();
    });
    for (QImage &mine : m_sharper) {
        const int ratio = int(mine.devicePixelRatio());
        const auto theirs = std::find_if(
            sourceSharper.cbegin(), sourceSharper.cend(),
            [ratio](const QImage &image) { return int(image.devicePixelRatio()) == ratio; });
        if (theirs != sourceSharper.cend()) {
            copyBlock(*theirs, QPoint(int(fromX), int(fromY)) * ratio, mine,
                      block.topLeft() * ratio, block.size() * ratio);
        } else {
            const QImage enlarged = m_image.copy(block).scaled(block.size() * ratio);
            copyBlock(enlarged, QPoint(0, 0), mine, block.topLeft() * ratio, block.size() * ratio);
        }
    }
    update(block);
}

const QImage *PictureBox::sharperAt(qreal ratio) const
{
    for (const QImage &image : m_sharper) {
        if (image.devicePixelRatio() == ratio) {
            return &image;
        }
    }
    return nullptr;
}

void PictureBox::copyBlock(const QImage &from, QPoint at, QImage &to, QPoint target, QSize size)
{
    // Both are RGB32; the block lies inside both, as the caller clipped it at 1x and the
    // sharper drawings are exact multiples.
    const QRect inFrom = QRect(at, size) & from.rect();
    const QRect inTo = QRect(target, size) & to.rect();
    const int w = std::min(inFrom.width(), inTo.width());
    const int h = std::min(inFrom.height(), inTo.height());
    for (int row = 0; row < h; ++row) {
        const uchar *in = from.constScanLine(at.y() + row) + qsizetype(at.x()) * kBytesPerPixel;
        uchar *out = to.scanLine(target.y() + row) + qsizetype(target.x()) * kBytesPerPixel;
        std::memcpy(out, in, size_t(w) * kBytesPerPixel);
    }
}

void PictureBox::refresh()
{
    // A hidden box has nothing to present; it paints its picture when it is shown.
    if (!isVisible()) {
        return;
    }
    // repaint() paints through the backing store and flushes it to the window system before it
    // returns (on xcb the frame is at the X server then), so it is the present itself.
    pacer()->present(this, [this] { repaint(); });
}

void PictureBox::setPacer(FramePacer *pacer)
{
    if (m_pacer != nullptr && m_pacer != pacer) {
        m_pacer->forget(this);
    }
    m_pacer = pacer;
}

FramePacer *PictureBox::pacer() const
{
    if (m_pacer == nullptr) {
        m_pacer = &FramePacer::shared();
    }
    return m_pacer;
}

QSize PictureBox::sizeHint() const
{
    return m_image.size();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    // The drawing made for this screen's pixel ratio, at the picture's own size.
    p.drawImage(QPoint(0, 0), imageForRatio(images(), devicePixelRatioF()));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        if (rect().contains(event->position().toPoint())) {
            emit clicked();
        }
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    emit focusReceived();
}

} // namespace hexaroll
