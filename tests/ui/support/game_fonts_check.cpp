#include "game_fonts_check.h"

#include "fonts.h"

#include <QApplication>
#include <QWidget>

namespace hexaroll::testing {

ForeignAppFont::ForeignAppFont() : m_saved(QApplication::font())
{
    QFont foreign(QStringLiteral("Courier"));
    foreign.setPointSize(17);
    QApplication::setFont(foreign);
}

ForeignAppFont::~ForeignAppFont()
{
    QApplication::setFont(m_saved);
}

QStringList controlsWithoutGameFont(const QWidget *window)
{
    QStringList found;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (control->metaObject()->indexOfProperty("text") < 0) {
            continue;
        }
        // The game sizes its fonts in pixels of the design, and names them by the design's
        // families, which it maps to faces it installs.
        const QFont font = control->font();
        if (gameFontSubstitutes(font.family()).isEmpty() || font.pixelSize() <= 0) {
            found << control->objectName() + QStringLiteral(" (") + font.family() +
                         QStringLiteral(")");
        }
    }
    return found;
}

} // namespace hexaroll::testing
