// The review of a finished game against the engine, on small games whose every decision is
// known: the engine's own moves cost nothing, a move away from them costs the difference the
// engine itself gives, and the expected scores follow the decisions.
#include "game_review.h"
#include "scoring.h"

#include <gtest/gtest.h>
#include <random>

using namespace hexaroll;
using namespace hexaroll::strategy;

namespace {

int rowOf(int category)
{
    return category < 6 ? category + 1 : category + 2;
}

// A solitaire game in which every decision is the engine's best move, except that at the
// decisions listed in `worse` the second-best move is made. Returns the record and, per
// decision, the cost the engine itself puts on the move made.
struct PlayedGame
{
    GameRecord record;
    std::vector<double> costs;
    std::vector<double> expected;
};

PlayedGame play(Engine &engine, unsigned seed, const std::vector<int> &worse)
{
    std::mt19937 random(seed);
    PlayedGame out;
    GameRecord &r = out.record;
    r.id = "review-test";
    r.finished = "2025-12-25T14:04:05+00:00";
    r.players.resize(1);
    r.players[0].name = "Ann";
    PlayerView view;
    view.throwsLeft = kThrowsPerTurn;
    int decision = 0;
    for (int turn = 0; turn < kCategoriesPerPlayer; ++turn) {
        HistoryTurn t;
        t.seat = 1;
        std::array<bool, kDice> held{};
        for (;;) {
            HistoryThrow th;
            for (int k = 0; k < kDice; ++k) {
                th.held[k] = held[k];
                th.dice[k] = held[k] ? view.dice[std::size_t(k)] : 1 + int(random() % 6);
                view.dice[std::size_t(k)] = th.dice[k];
            }
            t.throws.push_back(th);
            --view.throwsLeft;
            view.thrown = view.canHold = true;
            const std::vector<Move> moves = engine.moves(view);
            const bool worseHere =
                std::find(worse.begin(), worse.end(), decision) != worse.end() && moves.size() > 1;
            const Move m = moves[worseHere ? 1 : 0];
            out.costs.push_back(moves.front().expected - m.expected);
            out.expected.push_back(m.expected);
            ++decision;
            if (m.kind == Move::Kind::Throw) {
                held = m.hold;
                continue;
            }
            std::array<int, 7> values{};
            for (int k = 0; k < kDice; ++k) {
                values[k + 1] = view.dice[std::size_t(k)];
            }
            t.row = rowOf(m.category);
            t.score = ruleScore(faceCounts(values), categories()[std::size_t(m.category)]);
            r.players[0].scores[std::size_t(m.category)] = t.score;
            view.usedMask |= 1u << m.category;
            if (m.category < 6) {
                view.upperSum += t.score;
            }
            view.throwsLeft += kThrowsPerTurn;
            view.thrown = view.canHold = false;
            break;
        }
        r.turns.push_back(t);
        view.banked = totalOf(r.players[0]);
    }
    r.players[0].total = totalOf(r.players[0]);
    return out;
}

} // namespace

TEST(GameReview, CostsAreTheEnginesOwnDifferencesAtEveryDecision)
{
    Engine engine;
    for (const auto &worse : {std::vector<int>{}, std::vector<int>{0, 5, 11, 30}}) {
        const PlayedGame game = play(engine, 7, worse);
        std::string why;
        ASSERT_TRUE(parseRecord(formatRecord(game.record), &why)) << why;
        Engine fresh;
        const GameReview review = reviewGame(game.record, fresh);
        ASSERT_TRUE(review.reviewed);
        ASSERT_EQ(review.decisions.size(), game.costs.size());
        double sum = 0;
        for (std::size_t i = 0; i < game.costs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(review.decisions[i].cost, game.costs[i], 1e-4);
            EXPECT_NEAR(review.decisions[i].chosen.expected, game.expected[i], 1e-4);
            sum += game.costs[i];
        }
        ASSERT_EQ(review.costs.size(), 1u);
        EXPECT_NEAR(review.costs[0], sum, 1e-3);
        EXPECT_EQ(review.decisionCounts[0], int(game.costs.size()));
        if (worse.empty()) {
            EXPECT_NEAR(sum, 0.0, 1e-6);
        } else {
            EXPECT_GT(sum, 0.0);
        }
        // The last decision ends the game: its expectation is the final total.
        EXPECT_NEAR(review.decisions.back().chosen.expected, game.record.players[0].total, 1e-3);
    }
}

TEST(GameReview, AGameKeptWithoutItsTurnsIsNotReviewed)
{
    Engine engine;
    GameRecord record = play(engine, 3, {}).record;
    record.turns.clear();
    const GameReview review = reviewGame(record, engine);
    EXPECT_FALSE(review.reviewed);
    EXPECT_TRUE(review.decisions.empty());
    EXPECT_EQ(review.costs, std::vector<double>{0.0});
}
