#include "announcer.h"

#include "accessibility.h"

#include <QTimer>
#include <QWidget>

namespace hexaroll {

Announcer::Announcer(QWidget *parent) : QObject(parent), m_parent(parent)
{
    setObjectName(QStringLiteral("news"));
}

void Announcer::announce(const QString &text)
{
    ++m_count;
    m_text = text;
    // While the window itself is hidden there is no one to tell.
    if (!m_parent->isVisible()) {
        return;
    }
    auto *item = new QWidget(m_parent);
    item->setObjectName(QStringLiteral("newsItem"));
    item->setFocusPolicy(Qt::NoFocus);
    item->setAttribute(Qt::WA_TransparentForMouseEvents);
    item->setGeometry(0, 0, 1, 1);
    item->lower();
    setAccessibleRole(item, QAccessible::Notification);
    // Named before it is shown and never renamed, without a report of a change: the report
    // would be one more event in the reader's queue, for an object it does not know yet.
    setAccessibleNameQuietly(item, text);
    // A notification is spoken when it shows. Hidden at once, so that the window shown again
    // does not repeat old news.
    item->show();
    item->hide();
    m_latest = item;
    QTimer::singleShot(kItemLife, item, &QObject::deleteLater);
}

} // namespace hexaroll
