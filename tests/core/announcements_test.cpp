// What the game tells a screen reader, played through the core with a fake board.
#include "announcements.h"
#include "fakes.h"
#include "game_flow.h"

#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

constexpr int kOnePair = 8;
constexpr int kChance = 20;

class News : public ::testing::Test
{
protected:
    void start(int players, std::array<std::string, 4> names = {"Ann", "Bo", "Cy", "Di"})
    {
        g.StartGame();
        g.ConfirmSetup(players, names);
    }
    std::string last() const { return rig.view.news.empty() ? "" : rig.view.news.back(); }
    std::string lastRefusal() const
    {
        return rig.view.refusals.empty() ? "" : rig.view.refusals.back();
    }

    GameRig rig;
    Game &g = rig.game;
    GameState &s = rig.state;
};

// A roll, an entry and the next turn's start, in the words of the game.
TEST_F(News, ATurnIsToldFromRollToTheNextPlayer)
{
    start(2);
    EXPECT_EQ(last(), "Ann's turn, 3 throws");
    rig.throwDice({6, 6, 3, 6, 6, 5});
    EXPECT_EQ(last(), "Ann: 6, 6, 3, 6, 6, 5; 2 throws left");
    ASSERT_TRUE(g.ToggleHold(3));
    EXPECT_EQ(last(), "Die 3: three, held");
    rig.throwDice({6, 6, 0, 6, 1, 2});
    EXPECT_EQ(last(), "Ann: 6, 6, 3, 6, 1, 2; 1 throw left");
    ASSERT_TRUE(g.ChooseCategory(kOnePair));
    EXPECT_EQ(last(), "Ann entered 12 in 1 Pair. Bo's turn, 3 throws. Ann 12, Bo 0");
    rig.throwDice({1, 1, 2, 2, 3, 3});
    ASSERT_TRUE(g.ChooseCategory(kChance));
    EXPECT_EQ(last(), "Bo entered 12 in Chance. Ann's turn, 4 throws. Ann 12, Bo 12");
    // Whose turn it is, asked at any time, reads the same state.
    EXPECT_EQ(turnNews(s), "Ann's turn, 4 throws");
}

TEST_F(News, RefusedCommandsSayWhy)
{
    start(1);
    EXPECT_FALSE(g.ChooseCategory(kOnePair));
    EXPECT_EQ(lastRefusal(), "Throw the dice first");
    rig.throwDice({2, 2, 3, 4, 5, 6});
    ASSERT_TRUE(g.ChooseCategory(kOnePair));
    rig.throwDice({2, 2, 3, 4, 5, 6});
    EXPECT_FALSE(g.ChooseCategory(kOnePair));
    EXPECT_EQ(lastRefusal(), "1 Pair is used");
    EXPECT_EQ(s.CurrentPlayer, 1) << "the turn goes on";
    for (int k = 0; k < 4; ++k) {
        g.ThrowCommand();
        g.Timer1Tick();
        g.Timer2Tick();
    }
    EXPECT_EQ(s.ThrowsLeft[1], 0);
    EXPECT_FALSE(g.ThrowCommand());
    EXPECT_EQ(lastRefusal(), "No throws left");
}

TEST_F(News, StraightsLoseTheirBlankAndBlankNamesArePlayerNumbers)
{
    start(2, {"Ann", "  ", "", ""});
    rig.throwDice({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(g.ChooseCategory(16)); // "1-6 "
    EXPECT_EQ(last(), "Ann entered 25 in 1-6. Player 2's turn, 3 throws. Ann 25, Player 2 0");
}

TEST_F(News, UndoAndTheEndAreTold)
{
    start(1);
    rig.throwDice({4, 4, 1, 2, 3, 5});
    ASSERT_TRUE(g.ChooseCategory(kOnePair));
    g.UndoChoice();
    EXPECT_EQ(last(), "Ann's 1 Pair is free again; choose again");
    ASSERT_TRUE(g.ChooseCategory(kOnePair));
    // The other nineteen categories, each after a throw of sixes.
    for (const Category &category : categories()) {
        if (category.row == kOnePair) {
            continue;
        }
        rig.throwDice({6, 6, 6, 6, 6, 6});
        ASSERT_TRUE(g.ChooseCategory(category.row)) << category.caption;
    }
    const std::string expected =
        "Game over: Ann wins with " + std::to_string(totalOf(s, 1)) + " points";
    EXPECT_EQ(last(),
              "Ann entered 50 in Grand. " + expected + ". Ann " + std::to_string(totalOf(s, 1)));
    EXPECT_EQ(winnerNews(s), expected);
}

// A computer's turn is told once, at its entry, with its throws; none of its rolls or holds
// is told on its own, so a screen reader is not flooded while the computer plays.
TEST_F(News, AComputersTurnIsOneSummaryAtItsEnd)
{
    s.ComputerLevel[2] = 3;
    start(2, {"Ann", "Hal", "", ""});
    rig.throwDice({6, 6, 3, 6, 6, 5});
    ASSERT_TRUE(g.ChooseCategory(kOnePair));
    const std::size_t before = rig.view.news.size();
    rig.throwDice({6, 6, 1, 2, 3, 4}, Mover::Computer);
    ASSERT_TRUE(g.ToggleHold(1, Mover::Computer));
    ASSERT_TRUE(g.ToggleHold(2, Mover::Computer));
    rig.throwDice({0, 0, 6, 2, 3, 4}, Mover::Computer);
    rig.throwDice({0, 0, 6, 5, 5, 4}, Mover::Computer);
    EXPECT_EQ(rig.view.news.size(), before) << last();
    ASSERT_TRUE(g.ChooseCategory(11, Mover::Computer)); // Threefold
    ASSERT_EQ(rig.view.news.size(), before + 1);
    EXPECT_EQ(last(), "Hal threw 3 times and entered 18 in Threefold; Ann's turn, 5 throws. "
                      "Ann 12, Hal 18");

    // One throw is "once"; the person's news is told step by step as before.
    rig.throwDice({1, 2, 3, 4, 5, 5});
    EXPECT_EQ(last(), "Ann: 1, 2, 3, 4, 5, 5; 4 throws left");
    ASSERT_TRUE(g.ChooseCategory(kChance));
    rig.throwDice({2, 2, 2, 2, 1, 1}, Mover::Computer);
    ASSERT_TRUE(g.ChooseCategory(kOnePair, Mover::Computer));
    EXPECT_EQ(last(),
              "Hal threw once and entered 4 in 1 Pair; Ann's turn, 7 throws. Ann 32, Hal 22");
}

// A resumed game says whose turn it is, and the dice when they show a throw of the turn.
TEST_F(News, AResumedGameSaysWhoseTurnAndTheDice)
{
    start(2, {"Ann", "Bo", "", ""});
    rig.throwDice({6, 6, 3, 6, 1, 2});
    ASSERT_TRUE(g.ToggleHold(1));
    ASSERT_TRUE(g.ToggleHold(2));
    EXPECT_EQ(resumeNews(s, true), "Ann's turn, 2 throws; the dice: 6 held, 6 held, 3, 6, 1, 2");
    EXPECT_EQ(resumeNews(s, false), "Ann's turn, 2 throws");

    const SavedGame saved = captureGame(s);
    g.StartGame();
    g.ResumeGame(saved);
    EXPECT_EQ(last(), "Ann's turn, 2 throws; the dice: 6 held, 6 held, 3, 6, 1, 2");
}

} // namespace
