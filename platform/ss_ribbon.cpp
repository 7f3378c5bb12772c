#include "ss_ribbon.h"

#include "bevel.h"

#include <QMouseEvent>
#include <QPainter>

namespace hexaroll {

SSRibbon::SSRibbon(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // clicked() carries the state after the click's toggle, which is what the game asks for.
    connect(this, &QAbstractButton::clicked, this, &SSRibbon::valueClicked);
}

void SSRibbon::setPictures(const QPixmap &up, const QPixmap &down)
{
    m_up = up;
    m_down = down;
    updateGeometry();
    update();
}

QSize SSRibbon::sizeHint() const
{
    const QSize picture =
        m_up.deviceIndependentSize().toSize().expandedTo(m_down.deviceIndependentSize().toSize());
    return picture + QSize(6, 6);
}

void SSRibbon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    p.setPen(kEdgeBlack);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const bool sunken = isChecked() || isDown();
    QRect content =
        drawBevel(p, r.adjusted(1, 1, -1, -1), sunken ? Bevel::Inset : Bevel::Raised, 2);
    if (sunken) {
        content.translate(1, 1);
    }
    const QPixmap &picture = isChecked() ? m_down : m_up;
    if (!picture.isNull()) {
        QRect target(QPoint(0, 0), picture.deviceIndependentSize().toSize());
        target.moveCenter(content.center());
        p.drawPixmap(target, picture);
    }
    if (hasFocus()) {
        drawFocusMark(p, content.adjusted(1, 1, -1, -1));
    }
}

void SSRibbon::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    emit pointerMoved();
    event->accept();
}

} // namespace hexaroll
