// The board on a screen of device pixel ratio 2 (the test runs with QT_SCALE_FACTOR=2): the
// layout keeps its size in device-independent pixels, and the pictures are drawn for the
// screen, not enlarged.
#include "board_controls.h"
#include "board_rig.h"
#include "face_strip.h"
#include "ss_command.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

// The share of ratio x ratio blocks of image, inside rect (in device pixels), that are not one
// colour throughout. A picture enlarged pixel for pixel has none.
double mixedBlockShare(const QImage &image, const QRect &rect, int ratio)
{
    int blocks = 0;
    int mixed = 0;
    for (int by = rect.top(); by + ratio <= rect.bottom() + 1; by += ratio) {
        for (int bx = rect.left(); bx + ratio <= rect.right() + 1; bx += ratio) {
            const QRgb first = image.pixel(bx, by);
            bool differs = false;
            for (int y = 0; y < ratio; ++y) {
                for (int x = 0; x < ratio; ++x) {
                    differs = differs || image.pixel(bx + x, by + y) != first;
                }
            }
            ++blocks;
            mixed += differs ? 1 : 0;
        }
    }
    return blocks == 0 ? 0 : double(mixed) / blocks;
}

class BoardOnHiDpi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (rig.window.devicePixelRatioF() != 2) {
            GTEST_SKIP() << "needs QT_SCALE_FACTOR=2, got ratio " << rig.window.devicePixelRatioF();
        }
    }
    BoardRig rig;
};

TEST_F(BoardOnHiDpi, LayoutKeepsItsSizeInDeviceIndependentPixels)
{
    EXPECT_EQ(rig.die(1)->size(), QSize(32, 32));
    EXPECT_EQ(rig.find(board::kThrowButton)->size(), QSize(72, 53));
    EXPECT_EQ(rig.die(1)->grab().size(), QSize(64, 64));
}

// A thrown die shows the face strip's own 2x drawing of its face, pixel for pixel.
TEST_F(BoardOnHiDpi, DiceShowTheFaceStripDrawnForTheScreen)
{
    rig.throwDice({6, 5, 4, 3, 2, 1});
    rig.click(board::die(2));
    const QImage strip2x = QImage(QStringLiteral(":/pictures/face_strip@2x.png"))
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(strip2x.size(), QSize(192, 384));
    for (int k = 1; k <= 6; ++k) {
        const BoardRig::Shown shown = rig.shown(k);
        QImage drawn = rig.die(k)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect at = faceRect(shown.face, shown.style);
        const QImage cell = strip2x.copy(QRect(at.topLeft() * 2, at.size() * 2));
        drawn.setDevicePixelRatio(1);
        EXPECT_EQ(drawn, cell) << "die " << k << " face " << shown.face << " style "
                               << styleWord(shown.style);
        EXPECT_GT(mixedBlockShare(drawn, drawn.rect(), 2), 0.05) << "die " << k;
    }
}

// The picture buttons and the sound switch are drawn from their 2x pictures.
TEST_F(BoardOnHiDpi, ButtonPicturesAreNotEnlarged)
{
    for (const char *name :
         {board::kThrowButton, board::kNewGameButton, board::kUndoButton, board::kSoundSwitch}) {
        QWidget *button = rig.find(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        QImage drawn = button->grab().toImage();
        drawn.setDevicePixelRatio(1);
        // The middle half of the button is picture on every one of them.
        const QRect middle(drawn.width() / 4 & ~1, drawn.height() / 4 & ~1, drawn.width() / 2,
                           drawn.height() / 2);
        EXPECT_GT(mixedBlockShare(drawn, middle, 2), 0.05) << name;
    }
}

} // namespace
