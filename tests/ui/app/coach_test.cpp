// The coach beside the board: opened from the Options menu, it lists the three best moves after
// a throw and says what an entry cost against the best one.
#include "app_rig.h"
#include "board_controls.h"
#include "coach_controls.h"
#include "coach_window.h"
#include "help_controls.h"
#include "help_window.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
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
    rig.click(setup, setup::playerCountOption(1)); // one player
    rig.click(setup, setup::kOkButton);
    QWidget *board = &rig.app().board();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->isVisible(); }));

    auto *item = board->findChild<QAction *>(board::kCoachItem);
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
    EXPECT_EQ(text(coach::advice(1)), "Throw the dice to get advice") << "before the first throw";
    EXPECT_EQ(text(coach::kHeading),
              "The best moves, each with the final score it is expected to give:");

    scriptThrow(rig.random, rig.state(), {4, 4, 4, 4, 4, 4});
    rig.click(board, board::kThrowButton);
    rig.waitForRoll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text(coach::advice(3)).isEmpty(); }));
    EXPECT_TRUE(text(coach::advice(1)).startsWith(QStringLiteral("Enter Grand: ")))
        << text(coach::advice(1)).toStdString();
    EXPECT_FALSE(text(coach::advice(2)).isEmpty());
    EXPECT_TRUE(text(coach::kCost).isEmpty());

    // "Chance" instead of the best move: the coach names the cost.
    rig.click(board, board::categoryButton(20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text(coach::kCost).isEmpty(); }));
    EXPECT_TRUE(text(coach::kCost).startsWith(QStringLiteral("Chance cost ")))
        << text(coach::kCost).toStdString();
    EXPECT_EQ(text(coach::advice(1)), "Throw the dice to get advice") << "until the next throw";

    // Closing the coach unticks the menu item; the game never changed through it.
    coach->close();
    EXPECT_FALSE(item->isChecked());
}

namespace {

// Starts a game of Ann and Bo, both persons, with the coach open.
CoachWindow *openCoachOnTwoPlayers(AppRig &rig)
{
    rig.app().start();
    QWidget *setup = &rig.app().setup();
    if (!QTest::qWaitFor([&] { return setup->isVisible(); })) {
        return nullptr;
    }
    rig.click(setup, setup::playerCountOption(2));
    rig.click(setup, setup::kOkButton);
    rig.app().board().findChild<QAction *>(board::kCoachItem)->trigger();
    CoachWindow *coach = &rig.app().coach();
    return QTest::qWaitFor([&] { return coach->isVisible(); }) ? coach : nullptr;
}

QString labelText(CoachWindow *coach, const char *name)
{
    auto *label = coach->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

// The coach stands wholly on the screen beside the board, in the board's fonts.
TEST(Coach, StandsOnTheScreenBesideTheBoardInTheBoardsFonts)
{
    AppRig rig;
    CoachWindow *coach = openCoachOnTwoPlayers(rig);
    ASSERT_NE(coach, nullptr);
    QWidget *board = &rig.app().board();
    const QRect room = board->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(coach->frameGeometry()))
        << coach->frameGeometry().x() << "," << coach->frameGeometry().y();
    EXPECT_FALSE(coach->frameGeometry().intersects(board->frameGeometry()));
    for (const char *name : {coach::kHeading, coach::advice(1), coach::kCost}) {
        EXPECT_EQ(coach->findChild<QLabel *>(QLatin1String(name))->font().family(),
                  board->findChild<QWidget *>(board::nameBox(1))->font().family())
            << name;
    }

    // With the board where the coach has no room on its right, it stands on the left.
    board->move(room.right() - board->frameGeometry().width(), room.top() + 40);
    coach->hide();
    coach->showBeside(board);
    EXPECT_TRUE(room.contains(coach->frameGeometry()));
    EXPECT_LE(coach->frameGeometry().right(), board->frameGeometry().left());
}

// A person's cost line stays while the other player plays, until that person throws again;
// the coach hides and shows with the board.
TEST(Coach, KeepsTheCostLineUntilThatPersonThrowsAndFollowsTheBoard)
{
    AppRig rig;
    CoachWindow *coach = openCoachOnTwoPlayers(rig);
    ASSERT_NE(coach, nullptr);
    QWidget *board = &rig.app().board();
    const auto throwDice = [&](const std::array<int, 6> &faces) {
        scriptThrow(rig.random, rig.state(), faces);
        rig.click(board, board::kThrowButton);
        rig.waitForRoll();
        coach->refresh();
    };
    throwDice({4, 4, 4, 4, 4, 4});
    rig.click(board, board::categoryButton(20)); // Ann's Chance instead of Grand
    coach->refresh();
    ASSERT_TRUE(labelText(coach, coach::kCost).startsWith("Chance cost "))
        << labelText(coach, coach::kCost).toStdString();
    const QString annsCost = labelText(coach, coach::kCost);
    throwDice({1, 2, 3, 4, 5, 6}); // Bo
    EXPECT_EQ(labelText(coach, coach::kCost), annsCost) << "kept through Bo's throw";
    EXPECT_NE(labelText(coach, coach::advice(1)), "Throw the dice to get advice");

    rig.app().openHelp();
    EXPECT_FALSE(coach->isVisible()) << "hidden with the board";
    rig.click(&rig.app().help(), help::kBackButton); // << Back
    ASSERT_TRUE(board->isVisible());
    EXPECT_TRUE(coach->isVisible()) << "back with the board";
    EXPECT_TRUE(board->findChild<QAction *>(board::kCoachItem)->isChecked());

    rig.click(board, board::categoryButton(16)); // Bo's 1-6, the best move
    coach->refresh();
    throwDice({2, 2, 3, 3, 5, 6}); // Ann again
    EXPECT_NE(labelText(coach, coach::kCost), annsCost) << "gone with Ann's next throw";
}
