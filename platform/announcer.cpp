#include "announcer.h"

#include "accessibility.h"

namespace hexaroll {

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("news"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    lower();
    setAccessibleRole(this, QAccessible::Notification);
    // Hidden between news, so that a window shown again does not repeat its last news.
    setVisible(false);
}

void Announcer::announce(const QString &text)
{
    ++m_count;
    setAccessibleName(text);
    // A notification is spoken when it shows, so it shows for every piece of news, for a
    // moment. While the window itself is hidden there is no one to tell.
    if (parentWidget() != nullptr && parentWidget()->isVisible()) {
        show();
        hide();
    }
}

} // namespace hexaroll
