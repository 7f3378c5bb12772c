#include "board_controls.h"
#include "fakes.h"
#include "hiscore_controls.h"
#include "hiscore_store.h"
#include "windows_test_rig.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace hexaroll::testing {
namespace {

class HiscoreWindowTest : public ::testing::Test
{
protected:
    QStringList rows() const { return hiscoreRows(rig); }
    QByteArray fileText() const { return hiFileText(rig); }

    WindowsRig rig;
};

const QStringList kResetRows(5, QStringLiteral("0  ABC"));

TEST_F(HiscoreWindowTest, RowsShowScoreTwoBlanksAndNameOfTheListRead)
{
    EXPECT_EQ(rows(), QStringList(5, QStringLiteral(" ")));

    writeHiscoreFile(rig.hiPath, {{{"Ann", 312}, {"Bo Bo", 80}, {"Cy", 80}, {"", 50}, {"Ed", 0}}});
    rig.game.StartGame(); // reads the file
    showWindow(rig.board());
    rig.game.ShowHiscores();

    EXPECT_TRUE(rig.hiscore.isVisible());
    EXPECT_FALSE(rig.board()->isVisible());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("312  Ann"), QStringLiteral("80  Bo Bo"),
                                   QStringLiteral("80  Cy"), QStringLiteral("50  "),
                                   QStringLiteral("0  Ed")}));
}

// A row too long for its panel shows its beginning, the score, and the whole row in its
// tooltip; a row that fits has no tooltip. Drawn centred and clipped, the score was cut away.
TEST_F(HiscoreWindowTest, ALongNameLeavesItsScoreInSightAndTheWholeRowInTheTooltip)
{
    const std::string longName(64, 'W');
    writeHiscoreFile(rig.hiPath,
                     {{{longName, 412}, {"Tom & Jerry", 300}, {"ABC", 0}, {"ABC", 0}, {"ABC", 0}}});
    rig.game.StartGame();
    showWindow(rig.board());
    rig.game.ShowHiscores();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.hiscore));
    QWidget *first = rig.control(&rig.hiscore, hiscore::row(0));
    QWidget *second = rig.control(&rig.hiscore, hiscore::row(1));
    const QString whole = QStringLiteral("412  ") + QString::fromStdString(longName);
    EXPECT_EQ(first->property("text").toString().toStdString(), whole.toStdString());
    EXPECT_EQ(first->toolTip().toStdString(), whole.toStdString());
    EXPECT_EQ(second->toolTip().toStdString(), "");
    // The score's ink starts inside the panel's face, not at its very edge.
    const QImage image = first->grab().toImage();
    int left = image.width();
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 60) {
                left = std::min(left, x);
                break;
            }
        }
    }
    EXPECT_GT(left, 3) << "the row is cut at its left edge";
}

TEST_F(HiscoreWindowTest, ResetWritesFiveNeutralEntriesToFileMemoryAndRows)
{
    writeHiscoreFile(rig.hiPath,
                     {{{"Ann", 312}, {"Bo", 200}, {"Cy", 100}, {"Di", 50}, {"Ed", 10}}});
    rig.game.StartGame(); // loads the list into memory
    rig.game.ShowHiscores();
    const QByteArray expectedFile = QByteArray::fromStdString(formatHiscores(resetHiscoreList()));

    // A second reset changes nothing further.
    for (int round = 1; round <= 2; ++round) {
        click(rig.control(&rig.hiscore, hiscore::kResetButton));
        EXPECT_EQ(rows(), kResetRows) << "round " << round;
        EXPECT_EQ(fileText(), expectedFile) << "round " << round;
        for (int place = 1; place <= kHiscorePlaces; ++place) {
            EXPECT_EQ(rig.state.HiScore[place], 0);
            EXPECT_EQ(rig.state.HiName[place], "ABC");
        }
    }
    EXPECT_EQ(rig.closer.count(), 0); // no question asked
}

// A reset that cannot be written is said so, and the window goes on showing the list that
// hi.dat still holds, which the next game ranks against.
TEST_F(HiscoreWindowTest, ResetThatCannotWriteTheFileIsToldAndChangesNothing)
{
    const HiscoreList old{{{"Ann", 312}, {"Bo", 200}, {"Cy", 100}, {"Di", 50}, {"Ed", 10}}};
    writeHiscoreFile(rig.hiPath, old);
    rig.game.StartGame();
    rig.game.ShowHiscores();
    const QStringList before = rows();
    {
        hexaroll::testing::RefusedWrites full; // as on a full disk, for root as well
        click(rig.control(&rig.hiscore, hiscore::kResetButton));
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return rig.closer.count() > 0; }));
    EXPECT_EQ(rig.closer.last().text.toStdString(), kHiscoreResetFailedMessage);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(rig.state.HiScore[1], 312);
    EXPECT_EQ(fileText(), QByteArray::fromStdString(formatHiscores(old))) << "the file stays whole";

    click(rig.control(&rig.hiscore, hiscore::kBackButton));
    rig.game.ShowHiscores();
    EXPECT_EQ(rows(), before);
}

TEST_F(HiscoreWindowTest, BackAfterResetReturnsToTheGameInPlay)
{
    rig.game.StartGame();
    rig.state.PlayerCount = 2;
    rig.state.CurrentPlayer = 2;
    rig.state.ThrowsLeft[2] = 5;
    rig.state.DieValue = {0, 6, 5, 4, 3, 2, 1};
    rig.state.DieHeld = {0, 1, 0, 0, 1, 0, 0};
    const GameState before = rig.state;
    showWindow(rig.board());
    rig.game.ShowHiscores();
    click(rig.control(&rig.hiscore, hiscore::kResetButton));

    click(rig.control(&rig.hiscore, hiscore::kBackButton));
    EXPECT_FALSE(rig.hiscore.isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
    expectSameTurn(rig.state, before);
}

TEST_F(HiscoreWindowTest, BackPutsTheFocusOnTheThrowButton)
{
    // SPACE, the throw key, must throw after Back, not press what had the focus before.
    showWindow(rig.board());
    QWidget *one = rig.control(rig.board(), board::categoryButton(1));
    setFocusTo(one);
    ASSERT_TRUE(waitForFocus(one));
    rig.game.ShowHiscores();

    click(rig.control(&rig.hiscore, hiscore::kBackButton));
    EXPECT_TRUE(rig.board()->isVisible());
    EXPECT_TRUE(waitForFocus(rig.throwButton()));
}

// Return presses the button that has the focus: "Reset" resets, "<< Back" goes back.
TEST_F(HiscoreWindowTest, ReturnPressesTheFocusedButton)
{
    writeHiscoreFile(rig.hiPath,
                     {{{"Ann", 312}, {"Bo", 200}, {"Cy", 100}, {"Di", 50}, {"Ed", 10}}});
    rig.game.StartGame();
    showWindow(rig.board());
    rig.game.ShowHiscores();
    QWidget *reset = rig.control(&rig.hiscore, hiscore::kResetButton);
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Return);
    EXPECT_TRUE(rig.hiscore.isVisible());
    EXPECT_EQ(rig.state.HiScore[1], 0) << "reset";
    QWidget *back = rig.control(&rig.hiscore, hiscore::kBackButton);
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Return);
    EXPECT_FALSE(rig.hiscore.isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
}

} // namespace
} // namespace hexaroll::testing
