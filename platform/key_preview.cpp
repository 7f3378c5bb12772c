#include "key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace hexaroll {

KeyPreview::KeyPreview(QWidget *window) : QObject(window), m_window(window)
{
    // An application filter sees a key press before its receiver does, whichever control of
    // the window has the focus, and also keys sent straight to a control.
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

QWidget *KeyPreview::window() const
{
    return m_window;
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || m_window.isNull()) {
        return false;
    }
    auto *receiver = static_cast<QWidget *>(watched);
    // The same event handed on from a control to its parent is one key press, not a new one.
    const bool handedOn = event == m_lastEvent && !m_lastReceiver.isNull() &&
                          m_lastReceiver->parentWidget() == receiver;
    m_lastEvent = event;
    m_lastReceiver = receiver;
    if (handedOn || receiver->window() != m_window) {
        return false;
    }
    const QString text = static_cast<QKeyEvent *>(event)->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return false;
    }
    emit keyPreviewed(text.at(0));
    return false;
}

} // namespace hexaroll
