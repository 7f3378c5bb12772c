#include "coach.h"
#include "computer_player.h"
#include "dice.h"
#include "engine.h"
#include "scoring.h"
#include "solo_game.h"
#include "strategy_fixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace hexaroll;
using namespace hexaroll::strategy;
using namespace hexaroll::testing;

namespace {

// A value function for tests: the values of given states, 0 for the finished game.
class TableValues : public ValueFunction
{
public:
    std::map<std::tuple<std::uint32_t, int, int>, float> values;
    float value(std::uint32_t usedMask, int upperSum, int throws) const override
    {
        if (usedMask == kAllUsed) {
            return 0.0f;
        }
        const auto it = values.find({usedMask, upperSum, throws});
        EXPECT_NE(it, values.end())
            << "no value for " << usedMask << " " << upperSum << " " << throws;
        return it == values.end() ? 0.0f : it->second;
    }
};

// The oracle: a turn by brute force over the dice one by one, not over multisets: every
// positional hold of every throw, every way the other dice can fall. `entry` gives the best
// value of entering a throw with r throws left.
class BruteForceTurn
{
public:
    using Entry = std::function<double(const std::array<int, 6> &, int)>;
    explicit BruteForceTurn(Entry entry) : m_entry(std::move(entry)) {}

    // Value of a turn begun with t throws in the account (1..8).
    double start(int t) { return throwHolding({}, 0, t - 1); }

private:
    static constexpr int kKeys = 117649; // 7^6: the counts of the faces

    // The faces' counts in base 7: the same for the same dice in any order (0 = no die).
    static int keyOf(const std::array<int, 6> &dice)
    {
        static constexpr std::array<int, 7> power{0, 1, 7, 49, 343, 2401, 16807};
        int key = 0;
        for (int d : dice) {
            key += power[d];
        }
        return key;
    }

    // The mean over the throws of the dice after the first n, kept; the same kept dice in
    // another order have the same mean, so it is worked out once.
    double throwHolding(const std::array<int, 6> &kept, int n, int left)
    {
        std::vector<double> &memo = m_holdMemo[left];
        if (memo.empty()) {
            memo.assign(kKeys, -1.0);
        }
        double &slot = memo[keyOf(kept)];
        if (slot < 0) {
            slot = throwRest(kept, n, left);
        }
        return slot;
    }

    // The mean over every way the dice from position `from` on can fall.
    double throwRest(std::array<int, 6> dice, int from, int left)
    {
        if (from == 6) {
            return after(dice, left);
        }
        double sum = 0;
        for (int face = 1; face <= 6; ++face) {
            dice[from] = face;
            sum += throwRest(dice, from + 1, left);
        }
        return sum / 6.0;
    }

    double after(const std::array<int, 6> &dice, int left)
    {
        std::vector<double> &memo = m_memo[left];
        if (memo.empty()) {
            memo.assign(kKeys, -1.0);
        }
        double &slot = memo[keyOf(dice)];
        if (slot >= 0) {
            return slot;
        }
        double best = m_entry(dice, left);
        if (left > 0) {
            for (int held = 0; held < 64; ++held) {
                std::array<int, 6> kept{};
                int n = 0;
                for (int k = 0; k < 6; ++k) {
                    if (held >> k & 1) {
                        kept[n++] = dice[k];
                    }
                }
                best = std::max(best, throwHolding(kept, n, left - 1));
            }
        }
        slot = best;
        return best;
    }

    Entry m_entry;
    std::array<std::vector<double>, 8> m_memo;
    std::array<std::vector<double>, 8> m_holdMemo;
};

int scoreIn(const std::array<int, 6> &dice, int category)
{
    std::array<int, 7> values{};
    std::copy(dice.begin(), dice.end(), values.begin() + 1);
    return ruleScore(faceCounts(values), categories()[static_cast<std::size_t>(category)]);
}

} // namespace

TEST(Engine, LastTurnValuesAgreeWithBruteForce)
{
    // One category left; the game ends with the entry, so the engine's values are exact.
    struct Case
    {
        int category;
        int upperSum;
        double bonusFrom; // upper sum that earns the bonus; 0 = none
    };
    const Case cases[] = {{kChance, 0, 0}, {kGrand, 0, 0}, {kSixes, 60, 84}, {kStraight16, 0, 0}};
    Engine engine;
    for (const Case &c : cases) {
        BruteForceTurn oracle([&](const std::array<int, 6> &dice, int) {
            const int score = scoreIn(dice, c.category);
            return score + (c.bonusFrom > 0 && c.upperSum + score >= c.bonusFrom ? 50.0 : 0.0);
        });
        for (int t = 1; t <= 3; ++t) {
            PlayerView v;
            v.usedMask = onlyFree({c.category});
            v.upperSum = c.upperSum;
            v.throwsLeft = t;
            const std::vector<Move> moves = engine.moves(v);
            ASSERT_EQ(moves.size(), 1U);
            EXPECT_NEAR(moves[0].expected, oracle.start(t), 1e-3)
                << categories()[std::size_t(c.category)].caption << " with " << t << " throws";
        }
    }
}

TEST(Engine, TwoCategoryEndGameAgreesWithBruteForce)
{
    // Chance and Grand free, three throws: the values of the states left after the first
    // entry come from the brute force of the last turn, the rest from the engine.
    TableValues values;
    std::map<std::pair<int, int>, double> last; // (category, throws) -> value
    for (int c : {kChance, kGrand}) {
        BruteForceTurn oracle(
            [&](const std::array<int, 6> &dice, int) { return double(scoreIn(dice, c)); });
        for (int t = 3; t <= 5; ++t) {
            last[{c, t}] = oracle.start(t);
            values.values[{onlyFree({c}), kDecided, t}] = float(last[{c, t}]);
        }
    }
    BruteForceTurn oracle([&](const std::array<int, 6> &dice, int left) {
        return std::max(scoreIn(dice, kChance) + last[{kGrand, left + 3}],
                        scoreIn(dice, kGrand) + last[{kChance, left + 3}]);
    });
    Engine engine(values);
    PlayerView v;
    v.usedMask = onlyFree({kChance, kGrand});
    v.upperSum = 90;
    v.banked = 140; // the bonus is in; nothing more can be earned in the upper block
    v.throwsLeft = 3;
    EXPECT_NEAR(engine.best(v).expected, 140 + oracle.start(3), 1e-3);
}

TEST(Engine, ObviousMoves)
{
    Engine engine;
    const struct
    {
        const char *what;
        std::uint32_t used;
        std::array<int, 6> dice;
        int throwsLeft;
        int category;               // the entry expected, or -1 for a throw
        std::array<bool, 6> hold{}; // the dice held for that throw
    } cases[] = {
        {"six equal dice with Grand free", 0, {4, 4, 4, 4, 4, 4}, 2, kGrand},
        {"six sixes, Grand or Chance, no throw left",
         onlyFree({kGrand, kChance}),
         {6, 6, 6, 6, 6, 6},
         0,
         kGrand},
        {"a straight 1-6 on the last throw", 0, {3, 1, 6, 2, 5, 4}, 0, kStraight16},
        {"Chance alone, high dice, none left", onlyFree({kChance}), {6, 6, 5, 6, 5, 6}, 0, kChance},
        {"five sixes with Grand free hold the sixes",
         onlyFree({kGrand}),
         {6, 6, 2, 6, 6, 6},
         2,
         -1,
         {true, true, false, true, true, true}},
    };
    for (const auto &c : cases) {
        const Move m = engine.best(thrown(c.used, c.dice, c.throwsLeft));
        if (c.category >= 0) {
            EXPECT_EQ(m.kind, Move::Kind::Enter) << c.what;
            EXPECT_EQ(m.category, c.category) << c.what;
        } else {
            EXPECT_EQ(m.kind, Move::Kind::Throw) << c.what;
            EXPECT_EQ(m.hold, c.hold) << c.what;
        }
    }
}

TEST(Engine, EveryLevelPlaysOnlyLegalMovesFromRandomStates)
{
    std::mt19937_64 random(12);
    SystemDiceRandom dice(7);
    for (Level level : {Level::Easy, Level::Medium, Level::Hard}) {
        ComputerPlayer player(level, 3);
        for (int n = 0; n < 1500; ++n) {
            SoloGame game(dice);
            GameState &s = game.state();
            // A random used set (never all), upper scores the used upper rows could hold,
            // throws, and either a fresh turn or dice thrown in it, some of them held.
            const std::uint32_t used =
                std::uniform_int_distribution<std::uint32_t>(0, kAllUsed - 1)(random);
            for (int c = 0; c < kCategoriesPerPlayer; ++c) {
                const Category &cat = categories()[std::size_t(c)];
                if (used >> c & 1U) {
                    s.UsedTable[1][cat.row] = 1;
                    s.ScoreTable[1][cat.row] = static_cast<std::int16_t>(
                        c < 6 ? (c + 1) * int(random() % 7) : int(random() % 30));
                }
            }
            s.ThrowsLeft[1] = static_cast<std::int16_t>(random() % 42);
            if (random() % 3 != 0) {
                for (int k = 1; k <= kDice; ++k) {
                    s.DieValue[k] = int(random() % 6) + 1;
                    s.DieWork[k] = s.DieValue[k];
                    s.DieHeld[k] = int(random() % 2);
                }
                s.MayChoose = 1;
                // The help window opened since: the dice stay thrown, holds and all, but no
                // hold can change before the next throw.
                if (random() % 3 == 0) {
                    s.DieWork.fill(0);
                }
            }
            if (!s.MayChoose && s.ThrowsLeft[1] == 0) {
                s.ThrowsLeft[1] = 1; // a turn always begins with a throw to make
            }
            // Play the turn out: every move must be one the game accepts.
            for (int step = 0; step < 60 && !game.over(); ++step) {
                const PlayerView v = game.view();
                const Move m = player.choose(v);
                if (!v.thrown) {
                    EXPECT_EQ(m.kind, Move::Kind::Throw);
                    EXPECT_EQ(m.hold, (std::array<bool, 6>{})) << "nothing held before a throw";
                }
                if (m.kind == Move::Kind::Enter) {
                    ASSERT_GE(m.category, 0);
                    EXPECT_EQ(v.usedMask >> m.category & 1U, 0U) << "a used category";
                } else {
                    EXPECT_GT(v.throwsLeft, 0) << "a throw with none left";
                    EXPECT_LT(std::count(m.hold.begin(), m.hold.end(), true), kDice)
                        << levelName(level) << " held all six dice and threw";
                }
                ASSERT_TRUE(game.play(m)) << levelName(level) << " state " << n;
                if (m.kind == Move::Kind::Enter) {
                    break;
                }
            }
        }
    }
}

TEST(Engine, HardPlaysWholeGamesToTheEnd)
{
    SystemDiceRandom dice(5);
    ComputerPlayer player(Level::Hard, 1);
    for (int g = 0; g < 20; ++g) {
        SoloGame game(dice);
        int moves = 0;
        while (!game.over()) {
            ASSERT_TRUE(game.play(player.choose(game.view())));
            ASSERT_LT(++moves, 1000);
        }
        EXPECT_GT(game.total(), 100);
    }
}

// A hold names the dice by their places and their faces, so a player finds them on the board.
TEST(Coach, NamesTheDiceToHoldByPlaceAndFace)
{
    PlayerView view;
    view.dice = {5, 1, 3, 3, 6, 2};
    const struct
    {
        std::array<bool, 6> hold;
        const char *said;
    } cases[] = {
        {{true, false, true, true, false, false}, "Hold dice 1, 3, 4: 5, 3, 3 and throw"},
        {{false, false, false, false, true, false}, "Hold die 5: 6 and throw"},
        {{}, "Throw all dice"},
    };
    for (const auto &c : cases) {
        Move move;
        move.hold = c.hold;
        EXPECT_EQ(Coach::describe(move, view), c.said);
    }
}

namespace {

// The first throw of a lone player's turn showing six fives, two throws left.
void throwAllFives(GameState &s)
{
    s.DieValue = {0, 5, 5, 5, 5, 5, 5};
    s.DieWork = s.DieValue;
    s.ThrowsLeft[1] = 2;
    s.MayChoose = 1;
}

} // namespace

TEST(Coach, ListsTheThreeBestMovesAfterAThrowAndTheCostOfTheEntry)
{
    SystemDiceRandom dice(1);
    SoloGame game(dice);
    Coach coach;
    EXPECT_TRUE(coach.advise(game.state()).moves.empty()) << "nothing to advise before a throw";
    GameState &s = game.state();
    throwAllFives(s);
    const CoachAdvice advice = coach.advise(s);
    ASSERT_EQ(advice.moves.size(), 3U);
    EXPECT_EQ(advice.moves[0].rfind("Enter Grand: ", 0), 0U) << advice.moves[0];
    EXPECT_TRUE(advice.cost.empty());
    // The player enters Chance instead: the coach says what that cost against Grand.
    ASSERT_TRUE(game.enter(kChance));
    const CoachAdvice after = coach.advise(game.state());
    EXPECT_TRUE(after.moves.empty());
    EXPECT_EQ(after.cost.rfind("Chance cost ", 0), 0U) << after.cost;
    EXPECT_NE(after.cost.find("against Enter Grand."), std::string::npos) << after.cost;
}

// The expected scores and the cost are written by the number format the coach is given (the
// game's language), and without one in English, whatever the C library's locale is.
TEST(Coach, WritesItsNumbersByTheGivenFormat)
{
    struct Case
    {
        double value;
        int decimals;
        const char *english;
    };
    for (const Case &c : {Case{379.6, 1, "379.6"}, Case{0.04, 1, "0.0"}, Case{-3.25, 2, "-3.25"},
                          Case{12.0, 0, "12"}}) {
        EXPECT_EQ(formatNumber({}, c.value, c.decimals), c.english) << c.value;
    }

    SystemDiceRandom dice(1);
    SoloGame game(dice);
    Coach coach;
    coach.setNumberFormat([](double, int decimals) { return "<" + std::to_string(decimals) + ">"; });
    GameState &s = game.state();
    throwAllFives(s);
    const CoachAdvice advice = coach.advise(s);
    ASSERT_EQ(advice.moves.size(), 3U);
    for (const std::string &move : advice.moves) {
        EXPECT_TRUE(move.ends_with(": <1>")) << move;
    }
    ASSERT_TRUE(game.enter(kChance));
    const std::string cost = coach.advise(game.state()).cost;
    EXPECT_EQ(cost.rfind("Chance cost <1> points against ", 0), 0U) << cost;
}

// After the help window a held die stays held until the next throw: every throw the coach
// advises keeps it, as the player cannot release it.
TEST(Coach, AdvisesOnlyMovesThePlayerCanMakeAfterTheHelpWindow)
{
    SystemDiceRandom dice(1);
    SoloGame game(dice);
    Coach coach;
    GameState &s = game.state();
    // 1 Pair, Fourfold and Chance used: the best moves are throws.
    for (const int row : {8, 12, 20}) {
        s.UsedTable[1][row] = 1;
    }
    s.DieValue = {0, 6, 2, 3, 1, 4, 6};
    s.DieHeld = {0, 1, 0, 0, 0, 0, 0};
    s.ThrowsLeft[1] = 4;
    s.MayChoose = 1;
    const std::vector<Move> moves = Engine().moves(viewOf(s, 1));
    std::size_t throws = 0;
    for (const Move &m : moves) {
        if (m.kind == Move::Kind::Throw) {
            ++throws;
            EXPECT_EQ(m.hold, (std::array<bool, 6>{true, false, false, false, false, false}));
        }
    }
    EXPECT_EQ(throws, 1U) << "the one throw there is";
    const CoachAdvice advice = coach.advise(s);
    ASSERT_FALSE(advice.moves.empty());
    for (const std::string &move : advice.moves) {
        EXPECT_EQ(move.find("Throw all dice"), std::string::npos) << move;
        if (move.find("throw") != std::string::npos) {
            EXPECT_EQ(move.rfind("Hold die 1: 6 and throw: ", 0), 0U) << move;
        }
    }
}

// A move asked for again in the same state (after a pause, or a plan dropped) is the same: Hard
// gives the same move, Easy the same throw (its entries draw from its misjudgement), and Easy
// counts no throw twice, so a turn asked again and again throws as a turn asked once.
TEST(Engine, EasyAndHardGiveTheSameMoveWhenAskedAgain)
{
    for (Level level : {Level::Easy, Level::Hard}) {
        SystemDiceRandom dice(9);
        std::mt19937 asks(4);
        ComputerPlayer player(level, 2);
        SoloGame game(dice);
        int moves = 0;
        while (!game.over()) {
            const PlayerView v = game.view();
            const Move m = player.choose(v);
            for (unsigned again = asks() % 3; again > 0; --again) {
                const Move repeat = player.choose(v);
                if (level == Level::Easy && m.kind == Move::Kind::Enter) {
                    continue;
                }
                EXPECT_EQ(repeat.kind, m.kind) << levelName(level) << " move " << moves;
                EXPECT_EQ(repeat.hold, m.hold) << levelName(level) << " move " << moves;
                EXPECT_EQ(repeat.category, m.category) << levelName(level) << " move " << moves;
            }
            ASSERT_TRUE(game.play(m));
            ASSERT_LT(++moves, 1000);
        }
    }
}
