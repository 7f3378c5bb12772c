#include "die_picture.h"

#include "accessibility.h"
#include "dice.h"

namespace hexaroll {

DiePicture::DiePicture(int number, QWidget *parent) : PictureBox(parent), m_number(number)
{
    updateAccessibleName();
}

void DiePicture::bitBlt(int x, int y, int w, int h, const PictureSurface &source, int sx, int sy,
                        std::uint32_t rop)
{
    PictureBox::bitBlt(x, y, w, h, source, sx, sy, rop);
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

void DiePicture::updateAccessibleName()
{
    if (m_face == 0) {
        setAccessibleText(this, QStringLiteral("Die %1").arg(m_number));
        return;
    }
    setAccessibleText(this, QStringLiteral("Die %1: %2, %3")
                                .arg(m_number)
                                .arg(QString::fromLatin1(faceWord(m_face)),
                                     QString::fromLatin1(styleWord(m_style))));
}

} // namespace hexaroll
