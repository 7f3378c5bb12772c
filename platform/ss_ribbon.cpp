/*
 * Paints a checkable picture button by hand, taking its press and toggle state from
 * QAbstractButton, and reports the player's clicks and pointer moves as signals.
 */
#include "ss_ribbon.h"

#include "bevel.h"
#include "ss_command.h"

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

void SSRibbon::setPictures(const QIcon &up, const QIcon &down)
{
    m_up = up;
    m_down = down;
    updateGeometry();
    update();
}

QSize SSRibbon::sizeHint() const
{
    // The 6 pixels are the frame on both sides: 1 of outline plus 2 of bevel, twice.
    return smallestSize(m_up).expandedTo(smallestSize(m_down)) + QSize(6, 6);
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
    // A button held down but not yet checked is already sunken, yet keeps the up picture until the
    // toggle.
    const QIcon &picture = isChecked() ? m_down : m_up;
    if (!picture.isNull()) {
        const QSize size = smallestSize(picture);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(content.center());
        p.drawPixmap(target, picture.pixmap(size, devicePixelRatioF()));
    }
    if (hasFocus()) {
        drawFocusMark(p, r);
    }
}

void SSRibbon::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    emit pointerMoved();
    // The base class ignores moves made without a press, so accepting must come after it, or the
    // parent would get the move too.
    event->accept();
}

} // namespace hexaroll
