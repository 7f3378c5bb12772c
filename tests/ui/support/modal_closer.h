// Closes the modal boxes a test opens, so that a test never hangs in a box's exec(). Create
// one before the action that opens the box; it polls for the active modal widget, records what
// the box showed and presses its OK (or accepts the dialog).
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>

class ModalCloser : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString objectName;
        QString title;
        QString text; // a message box's text; empty for other dialogs
        // What the box's text label tells a screen reader: the text as it is shown, without
        // the markup of a text taken for rich text.
        QString shownText;
        QFont textFont; // the font of that label
        QStringList buttons;
        bool applicationModal = false;
        int width = 0; // of the window, without the frame
    };

    explicit ModalCloser(std::chrono::milliseconds interval = std::chrono::milliseconds(10),
                         QObject *parent = nullptr);

    const QList<Seen> &seen() const { return m_seen; }
    int count() const { return int(m_seen.size()); }
    // The last box closed; all fields empty while none was.
    Seen last() const { return m_seen.isEmpty() ? Seen{} : m_seen.last(); }

private:
    void closeActiveModal();

    QTimer m_timer;
    QList<Seen> m_seen;
};
