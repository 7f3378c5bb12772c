/*
 * Keeps a die's picture and its spoken name as two separate states, so that the name can lag
 * behind. Both ways of showing a face go through draw(), but only showFace() settles the name at
 * once; after showRollFrame() the caller has to call settleName().
 */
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
    draw(face, style);
    settleName();
}

void DiePicture::showRollFrame(int face)
{
    if (face >= 1 && face <= 6) {
        draw(face, DieStyle::Free);
    }
}

void DiePicture::settleName()
{
    // Compares with what was last named, so a roll that ends on the face and style it began with
    // reports nothing.
    if (m_face != m_namedFace || m_style != m_namedStyle) {
        updateAccessibleName();
    }
}

void DiePicture::setToggleable(bool toggleable)
{
    if (m_toggleable == toggleable) {
        return;
    }
    m_toggleable = toggleable;
    // The interface made for the old kind would keep its role and actions.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(this)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void DiePicture::draw(int face, DieStyle style)
{
    // Read before the new face and style overwrite it; the event below goes out only after they
    // are stored, so a listener asking back gets the new state.
    const bool wasHeld = isHeld();
    m_face = face;
    m_style = style;
    setPicture(faceImages(face, style));
    if (m_toggleable && isHeld() != wasHeld) {
        QAccessible::State changed;
        // Marks which state changed, not its new value: it is true for a release too.
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void DiePicture::updateAccessibleName()
{
    m_namedFace = m_face;
    m_namedStyle = m_style;
    if (m_face == 0) {
        setAccessibleText(this, tr("Die %1").arg(m_number));
        return;
    }
    setAccessibleText(this, tr("Die %1: %2, %3")
                                .arg(m_number)
                                .arg(gameText(faceWord(m_face)), gameText(styleWord(m_style))));
}

} // namespace hexaroll
