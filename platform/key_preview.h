// Lets a window see every character key typed into any of its controls before that control
// does, without taking the key away from it.
#pragma once

#include <QChar>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace hexaroll {

class KeyPreview : public QObject
{
    Q_OBJECT

public:
    // Watches the key presses of `window` and of every control inside it. Parented to window.
    explicit KeyPreview(QWidget *window);
    ~KeyPreview() override;

    QWidget *window() const;

signals:
    // Once per key press that produces a printable character (SPACE included; TAB, Return,
    // the arrows and control characters are no characters), before the control sees it.
    void keyPreviewed(QChar character);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    // A key press that nobody accepts travels on to the parents of its receiver, and the
    // application filter sees each of those deliveries; these remember the last delivery so
    // the travel is not taken for new key presses.
    const QEvent *m_lastEvent = nullptr;
    QPointer<QWidget> m_lastReceiver;
};

} // namespace hexaroll
