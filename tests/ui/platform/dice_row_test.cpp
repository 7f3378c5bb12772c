// A roll on six die pictures, paced by a frame clock that the test ticks: one frame per
// refresh, painted as it comes, the end reported once the last frame is on the screen.
#include "dice_row.h"
#include "manual_frame_clock.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

std::array<DiePicture *, kDice> makeDice(QWidget *window)
{
    std::array<DiePicture *, kDice> dice{};
    for (int k = 0; k < kDice; ++k) {
        dice[k] = new DiePicture(k + 1, window);
        dice[k]->setGeometry(10 + 40 * k, 10, 32, 32);
        dice[k]->showFace(k + 1, DieStyle::Neutral);
    }
    return dice;
}

struct Row
{
    Row()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        dice[0]->installEventFilter(&paints);
    }
    QWidget window;
    std::array<DiePicture *, kDice> dice = makeDice(&window);
    ManualFrameClock clock;
    DiceRow row{dice, clock};
    PaintCounter paints;
};

std::vector<RollFrame> tenFrames()
{
    std::vector<RollFrame> frames;
    for (int f = 1; f <= 10; ++f) {
        // Die 2 is held; the others count up so each frame differs from the last.
        frames.push_back({f % 6 + 1, 0, (f + 1) % 6 + 1, (f + 2) % 6 + 1, 6, f % 2 + 1});
    }
    return frames;
}

} // namespace

TEST(DiceRow, ShowsOneFramePerRefreshAndReportsTheLastOnTheScreen)
{
    Row r;
    QSignalSpy ended(&r.row, &DiceRow::rollEnded);
    int done = 0;
    const std::vector<RollFrame> frames = tenFrames();
    r.row.playRoll(frames, [&] { ++done; });

    // The first frame at once, painted before the call returns; nothing waited for.
    EXPECT_EQ(r.paints.paints, 1);
    EXPECT_EQ(r.dice[0]->face(), frames[0][0]);
    EXPECT_TRUE(r.row.isRolling());
    for (std::size_t f = 1; f < frames.size(); ++f) {
        ASSERT_EQ(done, 0) << "frame " << f << " is not on the screen yet";
        ASSERT_TRUE(r.clock.tick());
        EXPECT_EQ(r.paints.paints, int(f) + 1) << "each frame is painted at its refresh";
        EXPECT_EQ(r.dice[2]->face(), frames[f][2]);
        EXPECT_EQ(r.dice[2]->style(), DieStyle::Free);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(r.clock.isRunning());
    EXPECT_FALSE(r.row.isRolling());
    EXPECT_EQ(r.dice[1]->face(), 2) << "the held die keeps its picture";
    EXPECT_EQ(r.dice[1]->style(), DieStyle::Neutral);
    EXPECT_EQ(r.dice[4]->face(), 6);
}

TEST(DiceRow, AFaceShownOrANewRollEndsARollWithoutItsDone)
{
    Row r;
    int done = 0;
    r.row.playRoll(tenFrames(), [&] { ++done; });
    r.clock.tick();
    r.row.showDie(1, 4, DieStyle::Neutral);
    EXPECT_FALSE(r.row.isRolling());
    EXPECT_FALSE(r.clock.tick());
    EXPECT_EQ(r.dice[0]->face(), 4);

    r.row.playRoll(tenFrames(), [&] { ++done; });
    r.row.playRoll(tenFrames(), [&] { done += 10; });
    EXPECT_EQ(r.clock.runOut(), 9);
    EXPECT_EQ(done, 10);
}

TEST(DiceRow, ARollThatChangesNoDieIsOverAtOnce)
{
    Row r;
    int done = 0;
    r.row.playRoll(std::vector<RollFrame>(10, RollFrame{}), [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(r.clock.isRunning());
    EXPECT_EQ(r.paints.paints, 0);
}
