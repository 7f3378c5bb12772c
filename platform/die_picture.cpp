#include "die_picture.h"

#include "accessibility.h"
#include "dice.h"
#include "face_strip.h"
#include "game_text.h"

#include <QAccessible>

namespace hexaroll {

DiePicture::DiePicture(int number, QWidget *parent) : PictureBox(parent), m_number(number)
{
    updateAccessibleName();
}

void DiePicture::showFace(int face, DieStyle style)
{
    if (face < 1 || face > 6) {
        return;
    }
    const bool renamed = face != m_face || style != m_style;
    const bool wasHeld = isHeld();
    m_face = face;
    m_style = style;
    setImages(faceImages(face, style));
    if (renamed) {
        updateAccessibleName();
    }
    if (isHeld() != wasHeld) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void DiePicture::updateAccessibleName()
{
    if (m_face == 0) {
        setAccessibleText(this, tr("Die %1").arg(m_number));
        return;
    }
    setAccessibleText(this, tr("Die %1: %2, %3")
                                .arg(m_number)
                                .arg(gameText(faceWord(m_face)), gameText(styleWord(m_style))));
}

} // namespace hexaroll
