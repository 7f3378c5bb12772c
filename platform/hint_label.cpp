/*
 * Emits a signal for each mouse move over the label.
 */
#include "hint_label.h"

#include <QMouseEvent>

namespace hexaroll {

HintLabel::HintLabel(QWidget *parent) : HintLabel(QString(), parent) {}

HintLabel::HintLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Without tracking, moves arrive only while a button is held.
    setMouseTracking(true);
}

void HintLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    emit pointerMoved();
    // Comes last, because the base handler may have ignored the event.
    event->accept();
}

} // namespace hexaroll
