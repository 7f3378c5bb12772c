/*
 * Draws like any picture box and works out from the arguments of each copy which face and style
 * the die now shows, keeping its accessible text in step.
 */
#include "board_die.h"

#include "accessibility.h"
#include "dice.h"

namespace hexaroll {

BoardDie::BoardDie(int number, QWidget *parent) : PictureBox(parent), m_number(number)
{
    updateAccessibleName();
}

void BoardDie::bitBlt(int x, int y, int w, int h, const PictureSurface &source, int sx, int sy,
                      std::uint32_t rop)
{
    PictureBox::bitBlt(x, y, w, h, source, sx, sy, rop);
    // In the strip a column is a style and a row a face: a source one cell right and four cells
    // down gives style 2, face 5. A partial copy, another raster operation or a source that is no
    // PictureBox still draws, but leaves the last face and style standing.
    const bool wholeFace = rop == SRCCOPY && x == 0 && y == 0 && w == kFaceSize && h == kFaceSize &&
                           sx % kFaceSize == 0 && sy % kFaceSize == 0 && sx >= 0 &&
                           sx < kStripWidth && sy >= 0 && sy < kStripHeight &&
                           dynamic_cast<const PictureBox *>(&source) != nullptr;
    if (wholeFace) {
        m_face = sy / kFaceSize + 1;
        m_style = sx / kFaceSize + 1;
        updateAccessibleName();
    }
}

QString BoardDie::styleWord(int style)
{
    switch (style) {
    case kStyleNeutral:
        return QStringLiteral("neutral");
    case kStyleHeld:
        return QStringLiteral("held");
    case kStyleFree:
        return QStringLiteral("free");
    default:
        return {};
    }
}

void BoardDie::updateAccessibleName()
{
    if (m_face == 0) {
        setAccessibleText(this, QStringLiteral("Die %1").arg(m_number));
        return;
    }
    setAccessibleText(this, QStringLiteral("Die %1: %2, %3")
                                .arg(m_number)
                                .arg(QString::fromLatin1(faceWord(m_face)), styleWord(m_style)));
}

} // namespace hexaroll
