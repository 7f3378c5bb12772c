/*
 * Shows a picture at its own size and reports clicks and focus. Setting a picture or a background
 * colour only resets the cached images; image() makes the plain one when it is asked for, and
 * paintEvent() makes one for the screen's pixel ratio. A click is a left press followed by a left
 * release inside the widget.
 */
#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace hexaroll {

namespace {

constexpr int kDefaultSide = 32;

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent), m_size(kDefaultSide, kDefaultSide),
      m_image(kDefaultSide, kDefaultSide, QImage::Format_RGB32)
{
    m_image.fill(m_background);
    // Every pixel is painted from the image, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage &PictureBox::image() const
{
    if (!m_imageMade) {
        m_imageMade = true;
        // Converted on first use after setPicture(), not on each call. A null result is replaced
        // by a plain background of the same size, so callers get an image they can draw.
        m_image = m_picture.at(1).convertToFormat(QImage::Format_RGB32);
        m_image.setDevicePixelRatio(1);
        if (m_image.isNull()) {
            m_image = QImage(m_size, QImage::Format_RGB32);
            m_image.fill(m_background);
        }
    }
    return m_image;
}

void PictureBox::setImage(const QImage &image)
{
    QImage plain = image;
    // Set on a copy, so the caller's image keeps its own ratio.
    plain.setDevicePixelRatio(1);
    setPicture(RatioPicture::fromImage(plain));
}

void PictureBox::setPicture(const RatioPicture &picture)
{
    // An empty picture is ignored and the previous one stays.
    if (picture.size().isEmpty()) {
        return;
    }
    const QSize before = m_size;
    m_picture = picture;
    m_size = picture.size();
    m_imageMade = false;
    // Zero matches no screen ratio, so the next high-density paint makes its drawing anew.
    m_shownRatio = 0;
    if (m_size != before) {
        updateGeometry();
    }
    update();
}

void PictureBox::setBackgroundColor(const QColor &color)
{
    m_background = color;
    m_picture = RatioPicture();
    m_image = QImage(m_size, QImage::Format_RGB32);
    m_image.fill(color);
    // Marks the filled image as current; otherwise image() would ask the picture just cleared.
    m_imageMade = true;
    m_shownRatio = 0;
    update();
}

QSize PictureBox::sizeHint() const
{
    return m_size;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Covers what the picture leaves free: a 32 by 32 picture in a 40 by 40 widget leaves strips 8
    // wide that nothing else paints.
    p.fillRect(rect(), m_background);
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || ratio <= 1) {
        p.drawImage(QPoint(0, 0), image());
        return;
    }
    // The drawing made for this screen's pixel ratio, at the picture's own size.
    if (m_shownRatio != ratio) {
        const QImage drawing = m_picture.at(ratio);
        m_shown = drawing.convertToFormat(QImage::Format_RGB32);
        // With ratio 2, a drawing 64 pixels wide covers 32 units of the widget.
        m_shown.setDevicePixelRatio(drawing.devicePixelRatio());
        m_shownRatio = ratio;
    }
    p.drawImage(QPoint(0, 0), m_shown.isNull() ? image() : m_shown);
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
        // Cleared before the position test, so a release outside ends the press without a click.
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
