/*
 * Checks the help window's texts and its dice examples. Topics are compared as joined text, and
 * examples are rolled many times and held against their pattern of letters and digits. The last
 * test drives both through a fake view with scripted dice; its steps build on each other, since
 * each later check relies on the dice the earlier click left showing.
 */
#include "fakes.h"
#include "help_content.h"

#include <gtest/gtest.h>
#include <set>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {
// Finds an example by its exact caption. An unknown caption throws, so a renamed entry fails the
// test with that caption as the message instead of checking the wrong example.
const HelpDemo &demo(const char *caption)
{
    for (const HelpDemo &d : helpDemos()) {
        if (std::string(d.caption) == caption) {
            return d;
        }
    }
    throw std::logic_error(caption);
}
const HelpTopic &topic(const char *caption)
{
    for (const HelpTopic &t : helpTopics()) {
        if (std::string(t.caption) == caption) {
            return t;
        }
    }
    throw std::logic_error(caption);
}
} // namespace

TEST(HelpTopics, TextsAreThePiecesJoinedAsTheyStand)
{
    EXPECT_EQ(topic("Keys").text,
              "You can use the keys 1-6 for dice selection and SPACE for throwing the dice. The "
              "TAB key marks the top button on the scoreboard, then use DOWN key for selection.  "
              "SPACE activates the selected button.");
    EXPECT_EQ(topic("Remain").text,
              "Remain: shows how many throws you can use.Every turn you get three throws and if "
              "you have throws left from an earlier turn they are added to the current throws. If "
              "you only uses one throw in your first turn then you have five throws turn two.");
    EXPECT_EQ(topic("Bonus").text,
              "You get a Bonus if the first sum (the upper) exceeds 83 points.This is achieved by "
              "getting at least four of every (4 ones 4 twos 4 threes 4 fours ...)");
    EXPECT_EQ(topic("Sound").text, "You should turn the sound off if your computer don't can play "
                                   "WAV files. The animation of the dices becomes smoother with "
                                   "sound off.");
    EXPECT_EQ(topic("Basics").text,
              "Hexaroll is a dice game which is similar to old Yatzy. Some rules of Hexaroll "
              "differs from Yatzy. First, Hexaroll uses six dices insteed of five, this makes it "
              "possible to have new combinations. And second, you can save unused throws and use "
              "them in later turns, which makes it a little more strategic. Otherwise the rules "
              "are just like in Yatzy, your goal is to get as many of the different combinations "
              "as possible by throwing dices. ");
    // The missing blank after the full stop is where two pieces meet. Searching for the joints
    // alone covers the joining without repeating the whole text.
    EXPECT_NE(topic("Strategy").text.find("pair direct to gain throws.If you have two"),
              std::string::npos);
    EXPECT_NE(topic("Strategy").text.find("on a House.First throw"), std::string::npos);

    // A set, so the check is about which topics reset the dice and not about their order in the
    // list.
    std::set<std::string> resetting;
    for (const HelpTopic &t : helpTopics()) {
        if (t.resetsDice) {
            resetting.insert(t.caption);
        }
    }
    EXPECT_EQ(resetting, (std::set<std::string>{"Basics", "Remain", "Bonus"}));
}

TEST(HelpDemos, ValuesThatMustDifferDoAndColoursFollowThePattern)
{
    SystemDiceRandom random(7);
    for (const HelpDemo &d : helpDemos()) {
        SCOPED_TRACE(d.caption);
        // Two letters drawn independently would agree about once in six rolls, so 300 rolls make a
        // missing redraw all but certain to show.
        for (int click = 0; click < 300; ++click) {
            const std::array<DemoDie, 6> dice = rollDemo(d, random);
            // Indexed by the pattern letter itself. 0 means the letter has not been met in this
            // roll, which works because a face is at least 1.
            std::array<int, 128> valueOf{};
            for (int i = 0; i < 6; ++i) {
                const char mark = d.pattern[i];
                ASSERT_GE(dice[i].face, 1);
                ASSERT_LE(dice[i].face, 6);
                EXPECT_EQ(dice[i].style, mark == 'r' ? DieStyle::Neutral : DieStyle::Held);
                if (mark >= '1' && mark <= '6') {
                    // A digit in the pattern fixes the face: '4' - '0' is 4.
                    EXPECT_EQ(dice[i].face, mark - '0');
                }
                if (mark == 'a' || mark == 'b' || mark == 'c') {
                    if (valueOf[mark] == 0) {
                        valueOf[mark] = dice[i].face;
                    }
                    ASSERT_EQ(dice[i].face, valueOf[mark]) << "one letter, one value";
                }
            }
            // Still 0 when the pattern has no such letter, and then there is nothing to compare.
            if (valueOf['b']) {
                ASSERT_NE(valueOf['b'], valueOf['a']);
            }
            if (valueOf['c']) {
                ASSERT_NE(valueOf['c'], valueOf['a']);
                ASSERT_NE(valueOf['c'], valueOf['b']);
            }
        }
    }
}

TEST(HelpDemos, AClickResetsThenDrawsTheExampleOnTheHelpDice)
{
    GameRig rig;
    // Dice count from 1, so element 0 is spare. The threes are there to be cleared: starting from
    // zeros, the check on DieWork below would pass even if the click reset nothing.
    rig.state.DieWork = {0, 3, 3, 3, 3, 3, 3};
    rig.random.push({2, 2, 5, 4, 1}); // a = 2; b drawn again until it differs: 5; then r, r
    const std::string description = ShowDemo(rig.state, rig.view, rig.random, demo("2 pair"));
    EXPECT_EQ(description, "Two pairs (see pair)");
    constexpr DieStyle held = DieStyle::Held;
    constexpr DieStyle neutral = DieStyle::Neutral;
    const std::array<DieLook, 6> want{
        {{2, held}, {2, held}, {5, held}, {5, held}, {4, neutral}, {1, neutral}}};
    for (int k = 1; k <= 6; ++k) {
        // The view numbers its dice from 1, the expected array from 0.
        EXPECT_EQ(rig.view.help.shown[k], want[k - 1]) << k;
    }
    EXPECT_EQ(rig.state.DieWork, (std::array<int, 7>{}));

    EXPECT_EQ(ShowTopic(rig.state, rig.view, topic("Strategy")), topic("Strategy").text);
    EXPECT_EQ(rig.view.help.shown[1].style, held) << "Strategy keeps the dice";
    ShowTopic(rig.state, rig.view, topic("Bonus"));
    // Die 1 was still held one step earlier, so only this topic's reset can have made it neutral.
    EXPECT_EQ(rig.view.help.shown[1].style, neutral);
}
