#include "ss_panel.h"

#include "caption.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace hexaroll {

SSPanel::SSPanel(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setBackgroundColor(kFaceGrey);
}

void SSPanel::setText(const QString &text)
{
    setCaption(this, m_text, text);
    updateToolTip();
}

// A caption wider than the panel is drawn smaller, down to three quarters of the panel's font;
// what is still too wide shows its beginning with an ellipsis, the whole caption in the tooltip.
SSPanel::FittedCaption SSPanel::fittedCaption() const
{
    FittedCaption fitted{font(), m_text};
    const int room = captionRect().width();
    if (m_text.isEmpty() || room <= 0 ||
        QFontMetrics(fitted.font).horizontalAdvance(m_text) <= room) {
        return fitted;
    }
    // The game's fonts have pixel sizes; a font given in points shrinks in half points.
    const bool pixels = font().pixelSize() > 0;
    const qreal full = pixels ? font().pixelSize() : font().pointSizeF();
    const qreal step = pixels ? 1.0 : 0.5;
    const auto sized = [&fitted, pixels](qreal size) {
        if (pixels) {
            fitted.font.setPixelSize(std::max(1, int(size)));
        } else {
            fitted.font.setPointSizeF(size);
        }
    };
    if (full > 0) {
        for (qreal size = full - step; size >= full * 0.75; size -= step) {
            sized(size);
            if (QFontMetrics(fitted.font).horizontalAdvance(m_text) <= room) {
                return fitted;
            }
        }
        sized(std::ceil(full * 0.75 / step) * step);
    }
    fitted.text = QFontMetrics(fitted.font).elidedText(m_text, Qt::ElideRight, room);
    return fitted;
}

QRect SSPanel::captionRect() const
{
    // Inside the bevel's rings, as drawBevel leaves it, and two pixels off either side.
    const int ring = m_bevel == Bevel::None ? 0 : std::max(m_bevelWidth, 0);
    return rect().adjusted(ring + 2, ring, -ring - 2, -ring);
}

void SSPanel::updateToolTip()
{
    const QString tip = fittedCaption().text != m_text ? m_text : QString();
    if (tip != m_elidedTip) {
        // Only the tooltip this panel set for a cut caption is replaced, never one given to it.
        if (toolTip() == m_elidedTip) {
            setToolTip(tip);
        }
        m_elidedTip = tip;
    }
}

void SSPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateToolTip();
}

void SSPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateToolTip();
    }
}

void SSPanel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QColor SSPanel::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

void SSPanel::setBackgroundColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    update();
}

void SSPanel::setBevel(Bevel bevel)
{
    m_bevel = bevel;
    update();
    updateToolTip();
}

void SSPanel::setBevelWidth(int width)
{
    m_bevelWidth = width;
    update();
    updateToolTip();
}

void SSPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), backgroundColor());
    drawBevel(p, rect(), m_bevel, m_bevelWidth);
    if (!m_text.isEmpty()) {
        const FittedCaption fitted = fittedCaption();
        p.setFont(fitted.font);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(captionRect(), int(m_alignment) | Qt::TextSingleLine, fitted.text);
    }
}

void SSPanel::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved();
    event->accept();
}

} // namespace hexaroll
