// A die picture, on the board or in the help window, that knows which face and style were
// last copied into it from the face strip, so that a screen reader can say "Die 3: five, held".
#pragma once

#include "picture_box.h"

namespace hexaroll {

class DiePicture : public PictureBox
{
    Q_OBJECT

public:
    DiePicture(int number, QWidget *parent = nullptr);

    int number() const { return m_number; }
    // 0 until a whole face has been copied in.
    int face() const { return m_face; }
    int style() const { return m_style; }

    // A copy of one whole cell of the face strip also tells the face and style now shown.
    void bitBlt(int x, int y, int w, int h, const PictureSurface &source, int sx, int sy,
                std::uint32_t rop) override;

private:
    void updateAccessibleName();

    int m_number;
    int m_face = 0;
    int m_style = 0;
};

} // namespace hexaroll
