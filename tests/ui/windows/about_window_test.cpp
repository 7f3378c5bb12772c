#include "windows_test_rig.h"

#include <QTest>
#include <gtest/gtest.h>

namespace hexaroll::testing {
namespace {

TEST(AboutWindow, OkReturnsToTheSameTurnWithTheFocusOnTheThrowButton)
{
    WindowsRig rig;
    rig.state.PlayerCount = 3;
    rig.state.CurrentPlayer = 2;
    rig.state.ThrowsLeft = {0, 3, 4, 1, 0, 0, 0};
    rig.state.DieValue = {0, 1, 6, 6, 2, 5, 3};
    rig.state.DieHeld = {0, 0, 1, 1, 0, 0, 0};
    rig.state.DieWork = rig.state.DieValue;
    rig.state.MayChoose = 1;
    const GameState before = rig.state;
    showWindow(rig.board());

    rig.about.open();
    hideWindow(rig.board());
    EXPECT_TRUE(rig.about.isVisible());
    click(rig.control(&rig.about, "Command3D1"));

    EXPECT_FALSE(rig.about.isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
    EXPECT_TRUE(waitForFocus(rig.throwButton()));
    EXPECT_EQ(rig.state.CurrentPlayer, before.CurrentPlayer);
    EXPECT_EQ(rig.state.ThrowsLeft, before.ThrowsLeft);
    EXPECT_EQ(rig.state.DieValue, before.DieValue);
    EXPECT_EQ(rig.state.DieHeld, before.DieHeld);
    EXPECT_EQ(rig.state.DieWork, before.DieWork);
    EXPECT_EQ(rig.state.MayChoose, before.MayChoose);
}

TEST(AboutWindow, EscapeActsAsOk)
{
    WindowsRig rig;
    showWindow(rig.board());
    rig.about.open();
    hideWindow(rig.board());
    QWidget *portrait = rig.control(&rig.about, "Picture1");
    portrait->setFocus();
    QTest::keyClick(portrait, Qt::Key_Escape);
    EXPECT_FALSE(rig.about.isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
    EXPECT_TRUE(waitForFocus(rig.throwButton()));
}

TEST(AboutWindow, TitleBarCloseEndsTheProgram)
{
    WindowsRig rig;
    rig.about.open();
    closeFromTitleBar(&rig.about);
    EXPECT_TRUE(noWindowShown());
}

} // namespace
} // namespace hexaroll::testing
