// The 3-D controls driven with real events: hints, focus keys, pictures and states.
#include "hint_label.h"
#include "ss_command.h"
#include "ss_frame.h"
#include "ss_option.h"
#include "ss_panel.h"
#include "ss_ribbon.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace hexaroll;

namespace {

// Moves the pointer, without a mouse button, to the middle of w; through the window, so the
// move takes the way a real one takes from the windowing system to the widget under it.
void movePointerOver(QWidget *w)
{
    // The centre is turned from w's coordinates into the window's, which the window handle
    // expects. The handle exists only once the window has been created, so callers show it first.
    const QPoint pos = w->mapTo(w->window(), w->rect().center());
    QTest::mouseMove(w->window()->windowHandle(), pos);
    QCoreApplication::processEvents();
}

QPixmap filled(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// A widget gets the keyboard focus only in an active window, so tests that check focus start here.
// A failed ASSERT leaves this helper but not the test that called it.
void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace

TEST(Twips, ConvertsToRoundedPixels)
{
    struct Case
    {
        int twips;
        int pixels;
    };
    // At 96 dpi a pixel is 15 twips, so 7 twips (0.47) round to 0 and 8 (0.53) to 1. Negative
    // values mirror this: -8 gives -1 and -7 gives 0.
    const Case cases[] = {{0, 0},      {7, 0},      {8, 1},      {15, 1},  {1095, 73},
                          {7470, 498}, {7575, 505}, {-240, -16}, {-8, -1}, {-7, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips << " twips";
    }
}

TEST(Twips, PlacesWithoutShrinkingToTheParent)
{
    QWidget window;
    placeTwips(&window, 120, 615, 7470, 6480);
    auto *panel = new QWidget(&window);
    // Taller than the window: it must keep its height and be cut off by the window's edge.
    placeTwips(panel, 0, 0, 3855, 7575);
    auto *frame = new QWidget(&window);
    placeTwips(frame, 3840, -240, 4575, 6975);
    // Each number is divided by 15: 120, 615, 7470, 6480 become 8, 41, 498, 432. The panel keeps
    // its 505 pixels although the window has only 432, and the frame keeps its negative top of
    // -16.
    EXPECT_EQ(window.geometry(), QRect(8, 41, 498, 432));
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 257, 505));
    EXPECT_EQ(frame->geometry(), QRect(256, -16, 305, 465));
}

// A control with a hint keeps its pointer moves: one that let them travel on would reach the
// panel underneath, whose own hint (the empty text on the board) would replace the control's.
TEST(PointerMoves, HintControlsKeepTheirMoves)
{
    QWidget window;
    auto *panel = new SSPanel(&window);
    panel->setGeometry(0, 0, 300, 200);
    auto *command = new SSCommand(QStringLiteral("One"), panel);
    command->setGeometry(10, 10, 60, 20);
    auto *ribbon = new SSRibbon(panel);
    ribbon->setGeometry(10, 40, 39, 39);
    auto *label = new HintLabel(QStringLiteral("Sum"), panel);
    label->setGeometry(10, 90, 60, 20);
    // The four controls do not overlap, so the middle of each belongs to it alone, and the point
    // (250, 150) used at the end lies on bare panel.
    auto *inner = new SSPanel(panel);
    inner->setGeometry(100, 10, 100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // This spy listens through the whole loop, so a single move passed on by any of the four
    // controls would show in its count.
    QSignalSpy panelMoves(panel, &SSPanel::pointerMoved);
    const struct
    {
        QWidget *control;
        QSignalSpy moves;
    } cases[] = {
        {command, QSignalSpy(command, &SSCommand::pointerMoved)},
        {ribbon, QSignalSpy(ribbon, &SSRibbon::pointerMoved)},
        {label, QSignalSpy(label, &HintLabel::pointerMoved)},
        {inner, QSignalSpy(inner, &SSPanel::pointerMoved)},
    };
    for (const auto &c : cases) {
        movePointerOver(c.control);
        EXPECT_EQ(c.moves.count(), 1) << c.control->metaObject()->className();
    }
    EXPECT_EQ(panelMoves.count(), 0);

    // Proves that the zero before was not due to a panel that never reports.
    QTest::mouseMove(window.windowHandle(), QPoint(250, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(panelMoves.count(), 1) << "the bare panel reports its own moves";
}

TEST(SSCommand, UpAndDownWalkTheButtonsOfItsContainerInTabOrder)
{
    QWidget window;
    auto *column = new QWidget(&window);
    SSCommand *buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new SSCommand(QStringLiteral("Row %1").arg(i), column);
        buttons[i]->setGeometry(0, 20 * i, 60, 18);
    }
    // A control of another container inside the Tab sequence, and a Tab order that differs
    // from the order of creation: 0, 2, (edit), 1, 3.
    auto *edit = new QLineEdit(&window);
    edit->move(100, 0);
    // Each call puts its second widget right after its first, so the calls must follow the wanted
    // chain from front to back.
    QWidget::setTabOrder(buttons[0], buttons[2]);
    QWidget::setTabOrder(buttons[2], edit);
    QWidget::setTabOrder(edit, buttons[1]);
    QWidget::setTabOrder(buttons[1], buttons[3]);
    showActive(window);

    // The edit stands between buttons 2 and 1 in the Tab order but has another parent, so Down
    // from 2 must skip it to reach 1, and Up from 1 must skip it to reach 2. Both ends wrap: 3
    // down to 0, and 0 up to 3.
    const struct
    {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {0, Qt::Key_Down, 2}, {2, Qt::Key_Down, 1},
        {1, Qt::Key_Down, 3}, {3, Qt::Key_Down, 0}, // wraps around
        {0, Qt::Key_Up, 3},   {1, Qt::Key_Up, 2},
    };
    for (const auto &c : cases) {
        // The focus is set anew for each case, so a failed step does not mislead the next.
        buttons[c.from]->setFocus();
        QTest::keyClick(buttons[c.from], c.key);
        EXPECT_TRUE(buttons[c.to]->hasFocus())
            << "from " << c.from << (c.key == Qt::Key_Down ? " down" : " up") << ", focus on "
            << qPrintable(QApplication::focusWidget()->metaObject()->className());
    }
}

TEST(SSCommand, ShowsItsPictureCentredAndAFocusMark)
{
    QWidget window;
    auto *button = new SSCommand(&window);
    button->setGeometry(0, 0, 72, 53);
    button->setPicture(filled(QSize(20, 20), Qt::red));
    auto *other = new SSCommand(QStringLiteral("x"), &window);
    other->setGeometry(100, 0, 40, 20);
    showActive(window);

    // The focus is moved away first, so the grab shows the button without its mark.
    other->setFocus();
    const QImage unfocused = button->grab().toImage();
    // A 20 by 20 picture centred in 72 by 53 covers about x 26 to 45 and y 16 to 36, so (36, 26)
    // is inside. The point (10, 10) would be red if the picture sat in the corner, and (36, 10) if
    // it sat at the top; a stretched picture would colour both.
    EXPECT_EQ(unfocused.pixelColor(36, 26), QColor(Qt::red));
    EXPECT_NE(unfocused.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_NE(unfocused.pixelColor(36, 10), QColor(Qt::red));

    button->setFocus();
    // The whole image is compared, so the test holds for any look of the mark.
    EXPECT_NE(button->grab().toImage(), unfocused);
}

TEST(SSRibbon, ClicksToggleTheStateAndReportTheNewValue)
{
    QWidget window;
    auto *focused = new SSCommand(QStringLiteral("Throw"), &window);
    focused->setGeometry(0, 0, 60, 30);
    auto *ribbon = new SSRibbon(&window);
    ribbon->setGeometry(100, 0, 39, 39);
    // The first picture is for the value false, the second for true. At 33 pixels in a 39 pixel
    // ribbon they cover the centre that is sampled below.
    ribbon->setPictures(filled(QSize(33, 33), Qt::red), filled(QSize(33, 33), Qt::blue));
    showActive(window);
    focused->setFocus();
    QSignalSpy clicks(ribbon, &SSRibbon::valueClicked);
    const auto centre = [ribbon] { return ribbon->grab().toImage().pixelColor(19, 19); };

    EXPECT_FALSE(ribbon->value());
    EXPECT_EQ(centre(), QColor(Qt::red));

    QTest::mouseClick(ribbon, Qt::LeftButton);
    EXPECT_TRUE(ribbon->value());
    EXPECT_EQ(centre(), QColor(Qt::blue));
    QTest::mouseClick(ribbon, Qt::LeftButton);
    EXPECT_FALSE(ribbon->value());
    // An ASSERT, because the next two lines index into the recorded clicks. Each click carries the
    // value after the toggle.
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0).at(0).toBool(), true);
    EXPECT_EQ(clicks.at(1).at(0).toBool(), false);
    // The click must leave the focus where it was (SPACE still throws).
    EXPECT_TRUE(focused->hasFocus());

    // Setting the value from code changes the state and the picture but emits no valueClicked, so
    // the count stays at 2.
    ribbon->setValue(true);
    EXPECT_TRUE(ribbon->isChecked());
    EXPECT_EQ(centre(), QColor(Qt::blue));
    EXPECT_EQ(clicks.count(), 2);
}

TEST(SSOption, EachContainerIsOneExclusiveGroup)
{
    QWidget window;
    auto *players = new QWidget(&window);
    auto *other = new QWidget(&window);
    other->move(0, 100);
    SSOption *count[4];
    for (int i = 0; i < 4; ++i) {
        count[i] = new SSOption(QString::number(i + 1), players);
        count[i]->move(0, 20 * i);
    }
    auto *otherA = new SSOption(QStringLiteral("a"), other);
    auto *otherB = new SSOption(QStringLiteral("b"), other);
    otherB->move(0, 20);
    showActive(window);

    // One option is set in each container before the click, so the checks can tell clearing within
    // the group from clearing across groups.
    count[0]->setValue(true);
    otherB->setValue(true);
    QTest::mouseClick(count[2], Qt::LeftButton, {}, QPoint(5, count[2]->height() / 2));
    EXPECT_TRUE(count[2]->value());
    EXPECT_FALSE(count[0]->value());
    EXPECT_TRUE(otherB->value());
    EXPECT_FALSE(otherA->value());

    // The exclusion holds for values set from code as well as for clicks.
    count[3]->setValue(true);
    EXPECT_FALSE(count[2]->value());
    EXPECT_TRUE(otherB->value());
}

TEST(Captions, PanelAndFrameExposeTheirCaptionAsTextProperty)
{
    SSPanel panel;
    SSFrame frame;
    for (QObject *o : {static_cast<QObject *>(&panel), static_cast<QObject *>(&frame)}) {
        // setProperty returns true only for a property the class declares; for an unknown name it
        // would store a dynamic one and return false. The leading blank checks that the caption is
        // not trimmed.
        EXPECT_TRUE(o->setProperty("text", QStringLiteral(" Total sum")));
        EXPECT_EQ(o->property("text").toString(), QStringLiteral(" Total sum"));
    }
    // The getters must return what was set through the property, so both routes share one caption.
    EXPECT_EQ(panel.text(), QStringLiteral(" Total sum"));
    EXPECT_EQ(frame.text(), QStringLiteral(" Total sum"));
}
