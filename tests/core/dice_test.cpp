#include "dice.h"
#include "fakes.h"

#include <gtest/gtest.h>
#include <map>

using namespace hexaroll;
using namespace hexaroll::testing;

TEST(Dice, DrawDieCopiesExactlyTheStripCellOfFaceAndStyle)
{
    const FakeSurface strip = makeCodedStrip();
    EXPECT_EQ(stripCell(6, 3).x, 64);
    EXPECT_EQ(stripCell(6, 3).y, 160);
    for (int style = 1; style <= 3; ++style) {
        for (int face = 1; face <= 6; ++face) {
            FakeSurface die;
            DrawDie(strip, die, face, style);
            EXPECT_EQ(die.refreshes, 1);
            for (int y = 0; y < kFaceSize; ++y) {
                for (int x = 0; x < kFaceSize; ++x) {
                    ASSERT_EQ(die.pixel(x, y),
                              strip.pixel(32 * (style - 1) + x, 32 * (face - 1) + y))
                        << "face " << face << " style " << style << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Dice, RollDiceGivesFreeDiceNewValuesAndLeavesHeldOnesAlone)
{
    GameRig rig;
    GameState &s = rig.state;
    s.DieValue = {0, 1, 2, 3, 4, 5, 6};
    rig.board.dice[2].pixels.assign(rig.board.dice[2].pixels.size(), 7);
    s.DieHeld[2] = 1;
    rig.random.push({6, 6, 6, 6, 6});
    std::array<PictureSurface *, 6> dice{};
    for (int k = 1; k <= 6; ++k) {
        dice[k - 1] = &rig.board.dice[k];
    }
    RollDice(s, rig.random, rig.board.strip, kStyleFree, dice);
    EXPECT_EQ(s.DieValue, (std::array<int, 7>{0, 6, 2, 6, 6, 6, 6}));
    EXPECT_EQ(s.DieWork[2], 0) << "a held die is not thrown";
    EXPECT_EQ(s.DieWork[1], 6);
    EXPECT_EQ(rig.board.dice[2].pixel(5, 5), 7u) << "a held die is not redrawn";
    EXPECT_EQ(rig.board.shown(1).face, 6);
    EXPECT_EQ(rig.board.shown(1).style, kStyleFree);
}

TEST(Dice, ResetsShowFacesOneToSixInWhite)
{
    GameRig rig;
    GameState &s = rig.state;
    s.DieValue = {0, 6, 6, 6, 6, 6, 6};
    s.DieHeld = {0, 1, 1, 1, 1, 1, 1};
    s.DieWork = {0, 6, 6, 6, 6, 6, 6};
    ResetHelpDice(s, rig.board.strip, rig.windows);
    EXPECT_EQ(s.DieWork, (std::array<int, 7>{}));
    EXPECT_EQ(s.DieHeld[1], 1) << "the help window's reset leaves the holds";
    ResetBoardDice(s, rig.board);
    EXPECT_EQ(s.DieHeld, (std::array<int, 7>{}));
    EXPECT_EQ(s.DieValue[1], 6) << "the values stay as thrown";
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rig.board.shown(k).face, k);
        EXPECT_EQ(rig.board.shown(k).style, kStyleNeutral);
        EXPECT_EQ(shownOn(rig.windows.helpDice[k]).face, k);
        EXPECT_EQ(shownOn(rig.windows.helpDice[k]).style, kStyleNeutral);
    }
}

TEST(Dice, SystemRandomIsUniformOverOneToSix)
{
    SystemDiceRandom random(12345);
    std::map<int, int> seen;
    constexpr int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        ++seen[random.nextDie()];
    }
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
    // Chi-square with 5 degrees of freedom; 20.5 is the 0.1 % critical value.
    double chi = 0;
    for (const auto &[value, count] : seen) {
        const double d = count - draws / 6.0;
        chi += d * d / (draws / 6.0);
    }
    EXPECT_LT(chi, 20.5);
}

TEST(Dice, FaceWords)
{
    EXPECT_STREQ(faceWord(1), "one");
    EXPECT_STREQ(faceWord(5), "five");
    EXPECT_STREQ(faceWord(7), "");
    EXPECT_STREQ(styleWord(kStyleHeld), "held");
    EXPECT_STREQ(styleWord(0), "");
}
