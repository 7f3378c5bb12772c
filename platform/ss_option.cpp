/*
 * Lets the base radio button handle each key first, then, after an arrow key, clicks the newly
 * focused option if it shares this one's parent and is still unchecked.
 */
#include "ss_option.h"

#include <QApplication>
#include <QKeyEvent>

namespace hexaroll {

SSOption::SSOption(QWidget *parent) : QRadioButton(parent) {}

SSOption::SSOption(const QString &text, QWidget *parent) : QRadioButton(text, parent) {}

void SSOption::keyPressEvent(QKeyEvent *event)
{
    QRadioButton::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return;
    }
    auto *reached = qobject_cast<SSOption *>(QApplication::focusWidget());
    if (reached != nullptr && reached != this && reached->parentWidget() == parentWidget() &&
        !reached->isChecked()) {
        // Unlike setChecked(), click() also emits clicked().
        reached->click();
    }
}

} // namespace hexaroll
