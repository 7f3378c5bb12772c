// The face strip: every die face in every style in one picture drawn by the picture generator,
// one column per style (neutral, held, free) and one row per face, 32 x 32 pixels a face, with
// sharper drawings of it for HiDPI screens.
#pragma once

#include "game_state.h"
#include "ratio_images.h"

#include <QImage>

namespace hexaroll {

inline constexpr int kFaceSize = 32;
inline constexpr int kStripWidth = 3 * kFaceSize;
inline constexpr int kStripHeight = 6 * kFaceSize;

// Where face `face` (1..6) in `style` lies within the strip, in device-independent pixels.
QRect faceRect(int face, DieStyle style);
// The game's face strip, from the resources, in RGB32: each drawing (the plain one and the
// sharper ones) is read when a die first shows a face at its ratio.
const RatioPicture &faceStrips();
// The plain drawing of the strip.
const QImage &faceStrip();
// One face cut from the strip, at every ratio; no picture for a face outside 1..6.
RatioPicture faceImages(int face, DieStyle style);

} // namespace hexaroll
