// A die picture of the board that knows which face and style were last copied into it, so
// that a screen reader can say "Die 3: five, held".
#pragma once

#include "picture_box.h"

namespace hexaroll {

class BoardDie : public PictureBox
{
    Q_OBJECT

public:
    BoardDie(int number, QWidget *parent = nullptr);

    int number() const { return m_number; }
    // 0 until a whole face has been copied in.
    int face() const { return m_face; }
    int style() const { return m_style; }

    // A copy of one whole cell of the face strip also tells the face and style now shown.
    void bitBlt(int x, int y, int w, int h, const PictureSurface &source, int sx, int sy,
                std::uint32_t rop) override;

    // "neutral", "held", "free" for the three styles of the face strip.
    static QString styleWord(int style);

private:
    void updateAccessibleName();

    int m_number;
    int m_face = 0;
    int m_style = 0;
};

} // namespace hexaroll
