#include "picture_box.h"

#include "ratio_images.h"

#include <QMouseEvent>
#include <QPainter>

namespace hexaroll {

namespace {

constexpr int kDefaultSide = 32;

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent), m_image(kDefaultSide, kDefaultSide, QImage::Format_RGB32)
{
    m_image.fill(m_background);
    // Every pixel is painted from the image, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    const QSize before = m_image.size();
    m_image = images.front().convertToFormat(QImage::Format_RGB32);
    m_image.setDevicePixelRatio(1);
    for (qsizetype i = 1; i < images.size(); ++i) {
        QImage sharp = images[i].convertToFormat(QImage::Format_RGB32);
        sharp.setDevicePixelRatio(images[i].devicePixelRatio());
        m_sharper.append(sharp);
    }
    if (m_image.size() != before) {
        updateGeometry();
    }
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
