// Die pictures: the face they are told to show, their name for screen readers, clicks, focus.
#include "accessibility.h"
#include "die_picture.h"
#include "face_strip.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace hexaroll;

namespace {

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

} // namespace

TEST(DiePicture, ShowsTheStripCellOfItsFaceAndStyleAndNamesItself)
{
    const struct
    {
        int face;
        DieStyle style;
        QRect cell; // in the strip
        const char *name;
    } cases[] = {
        {1, DieStyle::Neutral, {0, 0, 32, 32}, "Die 3: one, neutral"},
        {5, DieStyle::Held, {32, 128, 32, 32}, "Die 3: five, held"},
        {6, DieStyle::Free, {64, 160, 32, 32}, "Die 3: six, free"},
    };
    ASSERT_EQ(faceStrip().size(), QSize(kStripWidth, kStripHeight));
    for (const auto &c : cases) {
        DiePicture die(3);
        die.showFace(c.face, c.style);
        EXPECT_EQ(faceRect(c.face, c.style), c.cell);
        EXPECT_EQ(die.image(), faceStrip().copy(c.cell)) << c.name;
        EXPECT_EQ(die.face(), c.face);
        EXPECT_EQ(die.style(), c.style);
        EXPECT_EQ(accessibleName(&die).toStdString(), c.name);
    }
    DiePicture die(2);
    EXPECT_EQ(accessibleName(&die).toStdString(), "Die 2") << "no face shown yet";
    die.showFace(7, DieStyle::Held);
    EXPECT_EQ(die.face(), 0) << "a face outside 1..6 changes nothing";
}

TEST(PictureBox, ReportsClicksAndFocus)
{
    QWidget window;
    PictureBox die(&window);
    die.setGeometry(16, 16, 32, 32);
    die.setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicks(&die, &PictureBox::clicked);
    QSignalSpy focus(&die, &PictureBox::focusReceived);

    QTest::mouseClick(&die, Qt::LeftButton);
    QTest::mouseClick(&die, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);

    die.clearFocus();
    focus.clear();
    die.setFocus();
    EXPECT_EQ(focus.count(), 1);
}

// A picture is read when it is first shown, and then only at the screen's ratio: a start on a
// 1x screen decodes none of the 2x and 3x drawings.
TEST(RatioPicture, ReadsOnlyTheDrawingOfTheRatioAskedForWhenFirstAskedFor)
{
    const RatioPicture picture = RatioPicture::fromFile(QStringLiteral(":/pictures/throw.png"));
    EXPECT_EQ(picture.size(), QSize(64, 45)) << "from the file's header";
    EXPECT_EQ(picture.drawingsMade(), 0);

    QWidget window;
    PictureBox box(&window);
    box.setPicture(picture);
    EXPECT_EQ(box.sizeHint(), QSize(64, 45));
    EXPECT_EQ(picture.drawingsMade(), 0) << "not before it is shown";
    box.resize(box.sizeHint());
    (void)box.grab();
    EXPECT_EQ(picture.drawingsMade(), 1) << "the 1x drawing alone";

    // The drawing for a ratio: the first drawn for at least that ratio, else the sharpest.
    const struct
    {
        qreal ratio;
        qreal drawn;
    } cases[] = {{1, 1}, {1.25, 2}, {2, 2}, {2.5, 3}, {3, 3}, {4, 3}};
    for (const auto &c : cases) {
        const QImage image = picture.at(c.ratio);
        EXPECT_EQ(image.devicePixelRatio(), c.drawn) << "at " << c.ratio;
        EXPECT_EQ(image.size(), QSize(64, 45) * c.drawn) << "at " << c.ratio;
    }
    EXPECT_EQ(picture.drawingsMade(), 3);

    EXPECT_TRUE(RatioPicture::fromFile(QStringLiteral(":/pictures/none.png")).at(1).isNull());
    EXPECT_TRUE(RatioPicture().at(2).isNull());
}
