#include "computer_player.h"
#include "engine.h"
#include "strategy_fixture.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <random>

using namespace hexaroll;
using namespace hexaroll::strategy;
using namespace hexaroll::testing;

namespace {

std::uint32_t usedOf(std::initializer_list<int> used)
{
    std::uint32_t mask = 0;
    for (int c : used) {
        mask |= 1U << c;
    }
    return mask;
}

// The held faces of a move, to find it among the engine's moves.
std::array<int, 7> heldFaces(const Move &m, const PlayerView &v)
{
    std::array<int, 7> faces{};
    for (int k = 0; k < 6; ++k) {
        faces[v.dice[k]] += m.hold[k] ? 1 : 0;
    }
    return faces;
}

// Dice that invite keeping them all: six of a face with Grand gone, a straight with its
// categories gone. Holding all six and throwing would only spend a throw.
TEST(Levels, NoLevelHoldsAllSixAndThrows)
{
    const struct
    {
        std::uint32_t used;
        std::array<int, 6> dice;
        int throwsLeft;
    } cases[] = {
        {usedOf({kGrand}), {3, 3, 3, 3, 3, 3}, 12},
        {usedOf({kGrand, kThrees, kThreefold, kFourfold, kFivefold}), {3, 3, 3, 3, 3, 3}, 12},
        {usedOf({kStraight16, kStraight26, kStraight15}), {1, 2, 3, 4, 5, 6}, 20},
        {usedOf({kGrand, kChance}), {6, 6, 6, 6, 6, 6}, 3},
    };
    for (Level level : {Level::Easy, Level::Medium, Level::Hard, Level::Expectation}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            ComputerPlayer player(level, seed);
            for (const auto &c : cases) {
                player.choose(PlayerView{.usedMask = c.used, .throwsLeft = c.throwsLeft + 1});
                const Move m = player.choose(thrown(c.used, c.dice, c.throwsLeft));
                if (m.kind == Move::Kind::Throw) {
                    EXPECT_LT(std::count(m.hold.begin(), m.hold.end(), true), 6)
                        << levelName(level) << " seed " << seed << " used " << c.used;
                }
            }
        }
    }
}

// A beginner still knows a made pattern when it sees one: whatever the throws in hand, it
// enters it while its category is free.
TEST(Levels, EasyEntersAMadePatternWhoseCategoryIsFree)
{
    const struct
    {
        const char *what;
        std::uint32_t used;
        std::array<int, 6> dice;
        int category;
    } cases[] = {
        {"a straight 1-6", 0, {3, 1, 6, 2, 5, 4}, kStraight16},
        {"a straight 1-6, that category used: 2-6",
         usedOf({kStraight16}),
         {3, 1, 6, 2, 5, 4},
         kStraight26},
        {"a straight 2-6", 0, {6, 2, 5, 4, 3, 6}, kStraight26},
        {"a straight 1-5", 0, {1, 2, 3, 4, 5, 1}, kStraight15},
        {"six of a kind", 0, {2, 2, 2, 2, 2, 2}, kGrand},
    };
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        ComputerPlayer easy(Level::Easy, seed);
        for (const auto &c : cases) {
            for (int left : {0, 2, 9}) {
                easy.choose(PlayerView{.usedMask = c.used, .throwsLeft = left + 1});
                const Move m = easy.choose(thrown(c.used, c.dice, left));
                EXPECT_EQ(m.kind, Move::Kind::Enter) << c.what << ", " << left << " left";
                EXPECT_EQ(m.category, c.category) << c.what << ", " << left << " left";
            }
        }
    }
}

// Medium errs, but only among the moves near the best: from many states, no move it makes
// gives away more than its bound against the engine's best.
TEST(Levels, MediumStaysWithinItsBoundOfTheBest)
{
    std::mt19937_64 random(5);
    Engine engine;
    ComputerPlayer medium(Level::Medium, 9);
    int notBest = 0;
    for (int n = 0; n < 400; ++n) {
        PlayerView v;
        do {
            v.usedMask = std::uniform_int_distribution<std::uint32_t>(0, kAllUsed - 1)(random);
        } while (std::popcount(v.usedMask) > 17);
        v.upperSum = int(random() % 60);
        v.throwsLeft = 1 + int(random() % 8);
        v.thrown = true;
        v.canHold = true;
        for (int &d : v.dice) {
            d = 1 + int(random() % 6);
        }
        const std::vector<Move> moves = engine.moves(v);
        const Move m = medium.choose(v);
        const auto it = std::find_if(moves.begin(), moves.end(), [&](const Move &e) {
            return e.kind == m.kind &&
                   (m.kind == Move::Kind::Enter ? e.category == m.category
                                                : heldFaces(e, v) == heldFaces(m, v));
        });
        ASSERT_NE(it, moves.end()) << "a move the engine does not know, state " << n;
        EXPECT_GE(it->expected, moves.front().expected - ComputerPlayer::kMediumBound)
            << "state " << n;
        notBest += it != moves.begin() ? 1 : 0;
    }
    EXPECT_GT(notBest, 20) << "Medium is not Hard: it sometimes takes another near move";
}

} // namespace

namespace {

// The last turn, Chance alone free, four sixes and two others on show with one throw left.
// Entering gives the best expectation; but when the other player has, or surely will have,
// more than that would make, only throwing again can still win, and Hard, playing to finish
// first, does so. When the Chance is enough to win or tie, it enters.
// A rival with only Grand left ends where it is or 50 points up, nothing between: a bell about
// its expected total (the former forecast) made Hard enter a sure loss there, as if a point
// less than the rival were still half a game.
TEST(Levels, HardPlaysForTheWinInTheLastTurn)
{
    PlayerView finished;
    finished.usedMask = kAllUsed;
    PlayerView grandLeft;
    grandLeft.usedMask = kAllUsed & ~(1U << kGrand);
    grandLeft.upperSum = 90;
    grandLeft.throwsLeft = 3;
    Outlook outlook(FittedValues::shipped());
    const double grand = outlook.pointsToCome(grandLeft.usedMask, grandLeft.upperSum, 3)[kBonus];
    ASSERT_GT(grand, 0.0);
    ASSERT_LT(grand, 0.1);
    const double noGrand = 1 - grand;
    const struct
    {
        std::array<int, 6> dice;
        PlayerView rival; // with `rivalBanked` points
        int rivalBanked;
        bool enters;
        // Faces and how many of each stay when it throws again.
        std::vector<std::pair<int, int>> held;
        double chance; // of finishing first, ties half
    } cases[] = {
        // Four sixes and two fives (34) against a finished rival.
        // Both fives again: a tie with two sixes, nothing better.
        {{6, 5, 6, 6, 5, 6}, finished, 336, false, {{6, 4}}, 1.0 / 72.0},
        // One five again: a tie with a six.
        {{6, 5, 6, 6, 5, 6}, finished, 335, false, {{6, 4}}, 1.0 / 12.0},
        {{6, 5, 6, 6, 5, 6}, finished, 334, true, {}, 0.5}, // the 34 ties
        {{6, 5, 6, 6, 5, 6}, finished, 333, true, {}, 1.0},
        // Four sixes, a five and a four (33) against a rival with only Grand left.
        // The 33 loses; a six wins, a five ties.
        {{6, 4, 6, 6, 5, 6}, grandLeft, 334, false, {{6, 4}, {5, 1}}, noGrand * (1 + 0.5) / 6},
        {{6, 4, 6, 6, 5, 6}, grandLeft, 333, true, {}, noGrand * 0.5}, // the 33 ties
    };
    for (const auto &c : cases) {
        PlayerView me = thrown(kAllUsed & ~(1U << kChance), c.dice, 1);
        me.upperSum = 90;
        me.banked = 300;
        PlayerView rival = c.rival;
        rival.banked = c.rivalBanked;
        const std::string what = "rival " + std::to_string(c.rivalBanked) +
                                 (rival.usedMask == kAllUsed ? ", finished" : ", Grand left");
        const std::array<PlayerView, 1> rivals{rival};
        ComputerPlayer hard(Level::Hard, 1);
        const Move m = hard.choose(me, rivals);
        EXPECT_EQ(m.kind == Move::Kind::Enter, c.enters) << what;
        if (!c.enters) {
            for (const auto &[face, count] : c.held) {
                EXPECT_EQ(heldFaces(m, me)[std::size_t(face)], count)
                    << "the " << face << "s held, " << what;
            }
        }
        Engine engine;
        const std::vector<Move> moves = engine.winMoves(me, rivals);
        ASSERT_FALSE(moves.empty()) << what;
        // In the last turn the points to come are certain once entered, so the worth less
        // the points' share is the chance itself.
        EXPECT_NEAR(moves.front().chance - Engine::kPointWorth * moves.front().expected, c.chance,
                    1e-4)
            << what;
        // The player of expected points enters the Chance whatever the other has.
        ComputerPlayer expectation(Level::Expectation, 1);
        EXPECT_EQ(expectation.choose(me, rivals).kind, Move::Kind::Enter) << what;
    }
}

} // namespace
