// Layout positions are kept in twips, as the game's layout tables give them; this is the one
// place where they become device-independent pixels.
#pragma once

#include <QRect>

class QWidget;

namespace hexaroll {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero, so negative positions (a frame that
// starts above its parent) mirror positive ones.
constexpr int twipsToPixels(int twips)
{
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

QRect twipsRect(int left, int top, int width, int height);

// Places w in its parent. A child that reaches past its parent is clipped by the parent, never
// shrunk, so a panel taller than the window simply disappears below the window's edge.
void placeTwips(QWidget *w, int left, int top, int width, int height);

} // namespace hexaroll
