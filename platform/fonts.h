// The game's fonts. The layout names the fonts of its design; each is mapped explicitly to a
// free face of the same kind, because fontconfig's own choice for some of them is a dingbat or
// a plain sans.
#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

namespace hexaroll {

// Registers the mapping; safe to call more than once. gameFont() calls it itself.
void installGameFonts();

// The faces tried for a design font name, best first; empty for a name that is not mapped.
QStringList gameFontSubstitutes(const QString &family);

// Points at the design's 96 dpi, as pixels.
int pointsToPixels(double points);

// The font `family` at `points` points of the 96 dpi design, sized in pixels so it is the same
// size in the layout whatever the screen's dpi. Asks for the mapped face this machine has first
// and names the design's font last (designFontName). Made on the GUI thread.
QFont gameFont(const QString &family, double points, bool bold = false);

// The design's name of a font that gameFont() made ("Impact"), whichever face shows it.
QString designFontName(const QFont &font);

// The design's font for controls that name none: "MS Sans Serif" 8.25 pt.
QFont defaultGameFont();

// Gives the window the design's default font, so its controls that name no font of their own
// show that one and never the application's, which is whatever the machine has.
void useDefaultGameFont(QWidget *window);

} // namespace hexaroll
