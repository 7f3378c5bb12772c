// Speaks news to a screen reader without moving the focus: a tiny widget in the role of a
// notification, which a reader (Orca among them) speaks whenever it shows. The game's news
// goes through it because a change of a name or description is reported over AT-SPI by Qt 6.4
// without the new text, which readers then cannot present.
#pragma once

#include <QWidget>

namespace hexaroll {

class Announcer : public QWidget
{
    Q_OBJECT

public:
    // Lies in the top-left corner of parent, one pixel large, below its siblings, and is
    // hidden but for the moment it tells news.
    explicit Announcer(QWidget *parent);

    // The latest news; empty before the first.
    QString text() const { return accessibleName(); }
    // Makes a screen reader speak text, also when it is the same as the last news.
    void announce(const QString &text);
    // How many news were told, for tests.
    int count() const { return m_count; }

private:
    int m_count = 0;
};

} // namespace hexaroll
