// Die pictures: the bit-block copy from the face strip and the immediate repaint.
#include "frame_pacer.h"
#include "picture_box.h"

#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>

using namespace hexaroll;

namespace {

const QRgb kUntouched = qRgb(1, 2, 3);

// A face strip whose every pixel tells where it came from: red = x, green = y % 256,
// blue = y / 256.
QRgb stripPixel(int x, int y)
{
    return qRgb(x, y % 256, y / 256);
}

QImage codedStrip()
{
    QImage strip(96, 192, QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            strip.setPixel(x, y, stripPixel(x, y));
        }
    }
    return strip;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

struct Board
{
    Board()
    {
        strip.setImage(codedStrip());
        die.setParent(&window);
        die.setGeometry(16, 16, 32, 32);
        die.setBackgroundColor(QColor(kUntouched));
    }
    QWidget window;
    PictureBox strip; // like the hidden face strip holder: never shown
    PictureBox die;
};

} // namespace

TEST(PictureBox, CopiesExactlyOneFaceOfTheStrip)
{
    Board b;
    // Face 6 of the red style.
    b.die.bitBlt(0, 0, 32, 32, b.strip, 64, 160, SRCCOPY);
    ASSERT_EQ(b.die.image().size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(b.die.image().pixel(x, y), stripPixel(64 + x, 160 + y)) << x << "," << y;
        }
    }
    EXPECT_EQ(b.strip.image(), codedStrip());
}

// Blocks that reach past either picture are cut to what both hold; the rest of the die stays.
TEST(PictureBox, ClipsTheCopyToBothPictures)
{
    struct Case
    {
        const char *name;
        int x, y, w, h, sx, sy;
        std::uint32_t rop;
        QRect changed;  // in the die
        QPoint fromDie; // strip position of die pixel (0, 0)
    };
    const Case cases[] = {
        {"past the strip's right edge", 0, 0, 32, 32, 80, 0, SRCCOPY, {0, 0, 16, 32}, {80, 0}},
        {"past the strip's bottom", 0, 0, 32, 32, 0, 180, SRCCOPY, {0, 0, 32, 12}, {0, 180}},
        {"above the strip", 0, 0, 32, 32, 32, -10, SRCCOPY, {0, 10, 32, 22}, {32, -10}},
        {"into the die at an offset", 20, 24, 32, 32, 0, 0, SRCCOPY, {20, 24, 12, 8}, {-20, -24}},
        {"left of and above the die", -5, -7, 32, 32, 10, 10, SRCCOPY, {0, 0, 27, 25}, {15, 17}},
        {"a smaller block", 3, 4, 5, 6, 7, 8, SRCCOPY, {3, 4, 5, 6}, {4, 4}},
        {"wholly outside the strip", 0, 0, 32, 32, 96, 0, SRCCOPY, {}, {}},
        {"wholly outside the die", 32, 0, 32, 32, 0, 0, SRCCOPY, {}, {}},
        {"at the int limits",
         INT_MAX,
         INT_MAX,
         INT_MAX,
         INT_MAX,
         INT_MIN,
         INT_MAX,
         SRCCOPY,
         {},
         {}},
        {"near the int limits", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, SRCCOPY, {}, {}},
        {"an empty block", 0, 0, 0, 32, 0, 0, SRCCOPY, {}, {}},
        {"a negative size", 0, 0, -32, -32, 64, 64, SRCCOPY, {}, {}},
        {"another raster operation", 0, 0, 32, 32, 0, 0, 0x00EE0086, {}, {}},
    };
    for (const Case &c : cases) {
        Board b;
        b.die.bitBlt(c.x, c.y, c.w, c.h, b.strip, c.sx, c.sy, c.rop);
        int wrong = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb expected = c.changed.contains(x, y)
                                          ? stripPixel(c.fromDie.x() + x, c.fromDie.y() + y)
                                          : kUntouched;
                wrong += b.die.image().pixel(x, y) != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST(PictureBox, IgnoresASourceThatIsNoPictureBox)
{
    struct Other : PictureSurface
    {
        void bitBlt(int, int, int, int, const PictureSurface &, int, int, std::uint32_t) override {}
        void refresh() override {}
    } other;
    Board b;
    b.die.bitBlt(0, 0, 32, 32, other, 0, 0, SRCCOPY);
    EXPECT_EQ(b.die.image().pixel(0, 0), kUntouched);
}

TEST(PictureBox, CopiesWithinItselfAsIfFromACopy)
{
    PictureBox box;
    box.setImage(codedStrip());
    box.bitBlt(10, 10, 40, 40, box, 0, 0, SRCCOPY);
    EXPECT_EQ(box.image().pixel(10, 10), stripPixel(0, 0));
    EXPECT_EQ(box.image().pixel(49, 49), stripPixel(39, 39));
}

TEST(PictureBox, RefreshHasPaintedBeforeItReturns)
{
    Board b;
    b.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.window));
    QCoreApplication::processEvents();
    PaintCounter counter;
    b.die.installEventFilter(&counter);

    b.die.bitBlt(0, 0, 32, 32, b.strip, 64, 160, SRCCOPY);
    EXPECT_EQ(counter.paints, 0) << "the copy alone must not paint";
    b.die.refresh();
    EXPECT_EQ(counter.paints, 1);
    b.die.refresh();
    EXPECT_EQ(counter.paints, 2);
}

TEST(PictureBox, RefreshGoesThroughItsPacerOnlyWhenShown)
{
    FramePacer::TimePoint now{};
    int sleeps = 0;
    FramePacer pacer([&now] { return now; },
                     [&](FramePacer::Duration d) {
                         now += d;
                         ++sleeps;
                     });
    Board b;
    b.die.setPacer(&pacer);

    b.die.refresh(); // hidden: nothing to present
    EXPECT_EQ(pacer.presents(), 0);

    b.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.window));
    for (int frame = 0; frame < 10; ++frame) {
        b.die.refresh();
    }
    EXPECT_EQ(pacer.presents(), 10);
    EXPECT_EQ(sleeps, 9);
    EXPECT_EQ(pacer.frames(), 10);
    b.die.setPacer(nullptr);
}

TEST(PictureBox, ReportsClicksAndFocus)
{
    Board b;
    b.die.setFocusPolicy(Qt::StrongFocus);
    b.window.show();
    b.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b.window));
    QSignalSpy clicks(&b.die, &PictureBox::clicked);
    QSignalSpy focus(&b.die, &PictureBox::focusReceived);

    QTest::mouseClick(&b.die, Qt::LeftButton);
    QTest::mouseClick(&b.die, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);

    b.die.clearFocus();
    focus.clear();
    b.die.setFocus();
    EXPECT_EQ(focus.count(), 1);
}
