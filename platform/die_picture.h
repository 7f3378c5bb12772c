// A die picture, on the board or in the help window: it draws the face and style it is told to
// show from the face strip, and names itself from them for screen readers, "Die 3: five, held".
#pragma once

#include "game_state.h"
#include "picture_box.h"

namespace hexaroll {

class DiePicture : public PictureBox
{
    Q_OBJECT

public:
    DiePicture(int number, QWidget *parent = nullptr);

    int number() const { return m_number; }
    // 0 until a face has been shown.
    int face() const { return m_face; }
    DieStyle style() const { return m_style; }
    // Showing the held (green) look: a screen reader's check box is checked.
    bool isHeld() const { return m_face != 0 && m_style == DieStyle::Held; }

    // Shows `face` (1..6) in `style`, named for it; the picture is painted at the next paint,
    // or at once by repaint(). A face outside 1..6 changes nothing.
    void showFace(int face, DieStyle style);
    // One frame of a roll: `face` in the free style, the name left as it was. A screen reader
    // told of every frame would drop the news that follows the roll.
    void showRollFrame(int face);
    // Names the die for the face on show, when a roll's frames left its name behind.
    void settleName();

    // A die the player holds and releases: a check box with a toggle action. The help
    // window's dice only show an example and are pictures.
    bool isToggleable() const { return m_toggleable; }
    void setToggleable(bool toggleable);

private:
    void draw(int face, DieStyle style);
    void updateAccessibleName();

    int m_number;
    int m_face = 0;
    DieStyle m_style = DieStyle::Neutral;
    // What the accessible name says.
    int m_namedFace = 0;
    DieStyle m_namedStyle = DieStyle::Neutral;
    bool m_toggleable = true;
};

} // namespace hexaroll
