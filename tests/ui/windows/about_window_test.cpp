/*
 * Drives the about window through the shared rig, which holds the game state, the board and the
 * dialogs. The tests open the window and hide the board themselves, then press OK by mouse or by
 * key and look at which window is left in sight. One test also compares the turn before and after,
 * and another measures the labels against the portrait.
 */
#include "about_controls.h"
#include "windows_test_rig.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace hexaroll::testing {
namespace {

TEST(AboutWindow, OkReturnsToTheSameTurnWithTheFocusOnTheThrowButton)
{
    WindowsRig rig;
    rig.state.PlayerCount = 3;
    rig.state.CurrentPlayer = 2;
    // Players count from 1, so entry 0 stays unused: player 2, whose turn it is, has 4 throws
    // left.
    rig.state.ThrowsLeft = {0, 3, 4, 1, 0, 0, 0};
    rig.state.DieValue = {0, 1, 6, 6, 2, 5, 3};
    rig.state.DieHeld = {0, 0, 1, 1, 0, 0, 0};
    rig.state.DieWork = rig.state.DieValue;
    rig.state.MayChoose = 1;
    // Copied before any window is shown, so a change made by opening or by OK is caught in the
    // comparison at the end.
    const GameState before = rig.state;
    showWindow(rig.board());

    rig.about.open();
    hideWindow(rig.board());
    EXPECT_TRUE(rig.about.isVisible());
    click(rig.control(&rig.about, about::kOkButton));

    EXPECT_FALSE(rig.about.isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
    EXPECT_TRUE(waitForFocus(rig.throwButton()));
    expectSameTurn(rig.state, before);
}

// The notice of use and the addresses are real text a player can select and copy, beside the
// portrait and inside the window, none on top of another.
TEST(AboutWindow, TextsAreSelectableTextBesideThePortrait)
{
    WindowsRig rig;
    rig.about.open();
    const QRect portrait = rig.control(&rig.about, about::kPortrait)->geometry();
    const QList<QLabel *> labels = rig.about.findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 7);
    for (const QLabel *label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_TRUE(rig.about.rect().contains(label->geometry()));
        // QRect::right() is the last column inside the label, so strictly less means the two share
        // no column.
        EXPECT_LT(label->geometry().right(), portrait.left());
        for (const QLabel *other : labels) {
            // A label's rectangle meets itself, so that pair is let through.
            EXPECT_TRUE(other == label || !other->geometry().intersects(label->geometry()))
                << other->objectName().toStdString();
        }
    }
    const auto *notice = rig.about.findChild<QLabel *>(about::kNotice);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().contains("free"));
    EXPECT_TRUE(notice->text().contains("share"));
    EXPECT_TRUE(notice->text().contains("MIT licence"));
    // The whole notice fits its place.
    EXPECT_LE(notice->heightForWidth(notice->width()), notice->height());
}

TEST(AboutWindow, ReturnPressesOk)
{
    WindowsRig rig;
    showWindow(rig.board());
    rig.about.open();
    hideWindow(rig.board());
    QWidget *ok = rig.control(&rig.about, about::kOkButton);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Each key press closes the window and brings the board back, so both are set up again for
        // the next key.
        rig.about.open();
        hideWindow(rig.board());
        ok->setFocus();
        QTest::keyClick(ok, key);
        EXPECT_FALSE(rig.about.isVisible()) << key;
        EXPECT_TRUE(rig.board()->isVisible()) << key;
    }
}

} // namespace
} // namespace hexaroll::testing
