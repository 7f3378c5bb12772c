// The coach beside the board: opened from the Options menu, it lists the three best moves after
// a throw and says what an entry cost against the best one.
#include "app_rig.h"
#include "coach_window.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

TEST(Coach, ShowsTheThreeBestMovesAfterAThrowAndTheCostOfAnEntry)
{
    AppRig rig;
    rig.app().start();
    QWidget *setup = &rig.app().setup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup->isVisible(); }));
    rig.click(setup, QStringLiteral("Option3D1")); // one player
    rig.click(setup, QStringLiteral("Command3D1"));
    QWidget *board = &rig.app().board();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->isVisible(); }));

    auto *item = board->findChild<QAction *>(QStringLiteral("coach"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_EQ(item->text(), QStringLiteral("&Coach"));
    EXPECT_FALSE(item->shortcut().isEmpty());
    item->trigger();
    CoachWindow *coach = &rig.app().coach();
    ASSERT_TRUE(QTest::qWaitFor([&] { return coach->isVisible(); }));
    EXPECT_GE(coach->x(), board->frameGeometry().right()) << "beside the board";
    auto text = [&](const char *name) {
        auto *label = coach->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(text("Advice1"), QString()) << "nothing to advise before the first throw";

    scriptThrow(rig.random, rig.state(), {4, 4, 4, 4, 4, 4});
    rig.click(board, QStringLiteral("Command3D24"));
    rig.waitForRoll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text("Advice3").isEmpty(); }));
    EXPECT_TRUE(text("Advice1").startsWith(QStringLiteral("Enter Grand: ")))
        << text("Advice1").toStdString();
    EXPECT_FALSE(text("Advice2").isEmpty());
    EXPECT_TRUE(text("Cost").isEmpty());

    // "Chance" instead of the best move: the coach names the cost.
    rig.click(board, QStringLiteral("Command3D28"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text("Cost").isEmpty(); }));
    EXPECT_TRUE(text("Cost").startsWith(QStringLiteral("Chance cost ")))
        << text("Cost").toStdString();
    EXPECT_TRUE(text("Advice1").isEmpty()) << "no advice until the next throw";

    // Closing the coach unticks the menu item; the game never changed through it.
    coach->close();
    EXPECT_FALSE(item->isChecked());
}
