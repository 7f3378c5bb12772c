// A small proportional bitmap font for the text in generated pictures.
//
// Drawn pixel by pixel, so a picture comes out the same on every machine whatever fonts are
// installed. Glyphs are 5 x 7 with two rows of descent; printable ASCII only.
#pragma once

#include <QColor>
#include <QImage>
#include <string_view>

namespace hexaroll::art {

inline constexpr int kFontAscent = 7;    // rows above the baseline
inline constexpr int kFontLineStep = 10; // baseline to baseline at scale 1

// Width in pixels of `text` at `scale` (each font pixel becomes scale x scale).
int textWidth(std::string_view text, int scale = 1);
// Draws `text` with its top-left corner at (x, y); returns the x after the last glyph.
int drawText(QImage &image, int x, int y, std::string_view text, QColor colour, int scale = 1);
// True when pixel (col, row) of the glyph of `c` is set; row 0 is the top, rows 7 and 8 the
// descent. Characters outside printable ASCII draw as '?'.
bool glyphPixel(char c, int col, int row);

} // namespace hexaroll::art
