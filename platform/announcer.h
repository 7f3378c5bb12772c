// Speaks news to a screen reader without moving the focus. Every piece of news is a small
// widget of its own in the role of a notification, which a reader (Orca among them) speaks when
// it shows. Each keeps its text for good: a reader reads a notification's name some time after
// it showed, so renaming one object for the next news would make the reader speak the newer
// text for the older news and lose the older. The news goes through notifications because a
// change of a name or description is reported over AT-SPI by Qt 6.4 without the new text,
// which readers then cannot present.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>

class QWidget;

namespace hexaroll {

class Announcer : public QObject
{
    Q_OBJECT

public:
    // The notifications lie in the top-left corner of `parent`, one pixel large, below their
    // siblings, and are hidden but for the moment they tell their news.
    explicit Announcer(QWidget *parent);

    // The latest news; empty before the first.
    QString text() const { return m_text; }
    // Makes a screen reader speak text, also when it is the same as the last news.
    void announce(const QString &text);
    // How many news were told, for tests.
    int count() const { return m_count; }
    // The notification of the latest news, while it lasts.
    QWidget *latestItem() const { return m_latest; }

    // How long a notification stays after it showed: far longer than a reader takes to read
    // it, and short enough that a long game keeps few.
    static constexpr std::chrono::seconds kItemLife{30};

private:
    QWidget *m_parent;
    QString m_text;
    int m_count = 0;
    QPointer<QWidget> m_latest;
};

} // namespace hexaroll
