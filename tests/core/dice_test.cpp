/*
 * Checks throwing and resetting the dice, the spread of the random source and the words for faces
 * and styles. Scripted streams replace chance, so each result can be traced to the value that made
 * it, and the count left over shows how many were drawn. A throw takes its results from one stream
 * and its rolling pictures from another, and both skip held dice.
 */
#include "dice.h"
#include "fakes.h"

#include <gtest/gtest.h>
#include <map>

using namespace hexaroll;
using namespace hexaroll::testing;

TEST(Dice, AThrowTakesOneValuePerFreeDieAndItsFramesFromTheSecondStream)
{
    GameState s;
    s.DieValue = {0, 1, 2, 3, 4, 5, 6};
    s.DieHeld[2] = 1;
    ScriptedRandom random;
    // Five values for six dice: die 2 is held, so they go in order to dice 1, 3, 4, 5 and 6.
    random.push({6, 5, 4, 3, 2});
    ScriptedRandom frames;
    for (int v = 0; v < 9 * 5; ++v) {
        frames.push(v % 6 + 1);
    }
    const std::vector<RollFrame> roll = ThrowDice(s, random, frames);

    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(frames.left(), 0u) << "nine frames of five free dice";
    EXPECT_EQ(s.DieValue, (std::array<int, 7>{0, 6, 2, 5, 4, 3, 2}));
    EXPECT_EQ(s.DieWork, (std::array<int, 7>{0, 6, 0, 5, 4, 3, 2})) << "a held die is not thrown";
    ASSERT_EQ(roll.size(), std::size_t(kRollFrames));
    // Frames count dice from 0 while the state's arrays count from 1, so index 1 here is die 2.
    EXPECT_EQ(roll.back(), (RollFrame{6, 0, 5, 4, 3, 2})) << "the last frame is the result";
    // Frame by frame, die by die: the second stream's values in the order of the dice.
    EXPECT_EQ(roll[0], (RollFrame{1, 0, 2, 3, 4, 5}));
    // Five values a frame against a cycle of six: the second frame starts at v = 5, which gives 6,
    // then wraps to 1.
    EXPECT_EQ(roll[1], (RollFrame{6, 0, 1, 2, 3, 4}));
    for (const RollFrame &frame : roll) {
        EXPECT_EQ(frame[1], 0) << "a held die keeps its picture through the roll";
    }
}

TEST(Dice, AllHeldThrowsNothingAndShowsNothing)
{
    GameState s;
    s.DieValue = {0, 1, 2, 3, 4, 5, 6};
    s.DieHeld = {0, 1, 1, 1, 1, 1, 1};
    ScriptedRandom random;
    ScriptedRandom frames;
    // A value that must still be there after the throw, proving that no frame was drawn.
    frames.push(9);
    const auto roll = ThrowDice(s, random, frames);
    EXPECT_EQ(s.DieValue, (std::array<int, 7>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(frames.left(), 1u);
    for (const RollFrame &frame : roll) {
        EXPECT_EQ(frame, RollFrame{});
    }
}

TEST(Dice, ResetsShowFacesOneToSixInWhite)
{
    GameRig rig;
    GameState &s = rig.state;
    s.DieValue = {0, 6, 6, 6, 6, 6, 6};
    s.DieHeld = {0, 1, 1, 1, 1, 1, 1};
    s.DieWork = {0, 6, 6, 6, 6, 6, 6};
    ResetHelpDice(s, rig.view.help);
    EXPECT_EQ(s.DieWork, (std::array<int, 7>{}));
    EXPECT_EQ(s.DieHeld[1], 1) << "the help window's reset leaves the holds";
    EXPECT_EQ(rig.view.dice.shown[1], DieLook{}) << "and the board's dice";
    ResetBoardDice(s, rig.view.dice);
    EXPECT_EQ(s.DieHeld, (std::array<int, 7>{}));
    EXPECT_EQ(s.DieValue[1], 6) << "the values stay as thrown";
    for (int k = 1; k <= 6; ++k) {
        const DieLook neutral{k, DieStyle::Neutral};
        EXPECT_EQ(rig.view.dice.shown[k], neutral);
        EXPECT_EQ(s.DieShown[k], neutral);
        EXPECT_EQ(rig.view.help.shown[k], neutral);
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
    // A face never drawn would have no entry and so add nothing to the sum below, hence the stop
    // here.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
    // Chi-square with 5 degrees of freedom; 20.5 is the 0.1 % critical value.
    double chi = 0;
    for (const auto &[value, count] : seen) {
        const double d = count - draws / 6.0;
        // Each face is expected 10000 times; one seen 10100 times adds 100 * 100 / 10000 = 1.
        chi += d * d / (draws / 6.0);
    }
    EXPECT_LT(chi, 20.5);
}

TEST(Dice, FaceWords)
{
    EXPECT_STREQ(faceWord(1), "one");
    EXPECT_STREQ(faceWord(5), "five");
    // Out of range gives an empty string, not null, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(faceWord(7), "");
    EXPECT_STREQ(styleWord(DieStyle::Held), "held");
    EXPECT_STREQ(styleWord(DieStyle::Neutral), "neutral");
}
