#include "picture_box.h"

#include "frame_pacer.h"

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
    m_image = image.convertToFormat(QImage::Format_RGB32);
    updateGeometry();
    update();
}

void PictureBox::setBackgroundColor(const QColor &color)
{
    m_background = color;
    m_image.fill(color);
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

    for (qint64 row = 0; row < height; ++row) {
        const uchar *in = from.constScanLine(int(fromY + row)) + fromX * kBytesPerPixel;
        uchar *out = m_image.scanLine(int(toY + row)) + toX * kBytesPerPixel;
        std::memcpy(out, in, size_t(width * kBytesPerPixel));
    }
    update(QRect(int(toX), int(toY), int(width), int(height)));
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
    p.drawImage(QPoint(0, 0), m_image);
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
