#include "ss_panel.h"

#include "caption.h"

#include <QMouseEvent>
#include <QPainter>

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
}

void SSPanel::setBevelWidth(int width)
{
    m_bevelWidth = width;
    update();
}

void SSPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), backgroundColor());
    const QRect inside = drawBevel(p, rect(), m_bevel, m_bevelWidth);
    if (!m_text.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(inside.adjusted(2, 0, -2, 0), int(m_alignment) | Qt::TextSingleLine, m_text);
    }
}

void SSPanel::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved();
    event->accept();
}

} // namespace hexaroll
