// Checks that a window's controls show the game's own fonts, whatever the application's font.
#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

namespace hexaroll::testing {

// While it lives, the application's font is one the game never uses (as on a machine whose
// default font is some other face), so a control that takes the application's font shows.
class ForeignAppFont
{
public:
    ForeignAppFont();
    ~ForeignAppFont();
    ForeignAppFont(const ForeignAppFont &) = delete;
    ForeignAppFont &operator=(const ForeignAppFont &) = delete;

private:
    QFont m_saved;
};

// The object names of the controls within window that show a text (they have a `text`
// property, or are one of its menus) in a font other than one of the game's design fonts.
QStringList controlsWithoutGameFont(const QWidget *window);

} // namespace hexaroll::testing
