#include "game_fonts_check.h"

#include "fonts.h"

#include <QApplication>
#include <QMenu>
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
        // A menu of the game shows the texts of its items (Qt's own unnamed overflow menu of the
        // menu bar is left out: it is made when the bar is first laid out).
        const bool gameMenu =
            qobject_cast<const QMenu *>(control) != nullptr && !control->objectName().isEmpty();
        if (control->metaObject()->indexOfProperty("text") < 0 && !gameMenu) {
            continue;
        }
        // The game sizes its fonts in pixels of the design, and names them by the design's
        // families, which it maps to faces it installs.
        const QFont font = control->font();
        const QString design = designFontName(font);
        if (gameFontSubstitutes(design).isEmpty() || font.pixelSize() <= 0) {
            found << control->objectName() + QStringLiteral(" (") + design + QStringLiteral(")");
        }
    }
    return found;
}

} // namespace hexaroll::testing
