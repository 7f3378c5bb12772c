/*
 * Replays a recorded game and prices each decision by the expected score it gave up against the
 * engine's best move. Each seat's state is rebuilt from the turns before, so the turns must come
 * in playing order. After every throw the engine lists the open moves, the player's own is looked
 * up among them, and the difference is added to that seat's cost.
 */
#include "game_review.h"

#include <algorithm>

namespace hexaroll::strategy {

namespace {

// The faces of the dice a hold keeps, as counts: two holds of the same faces are one move.
std::array<int, 7> heldFaces(const std::array<bool, kDice> &hold, const std::array<int, 6> &dice)
{
    std::array<int, 7> counts{};
    for (int k = 0; k < kDice; ++k) {
        if (hold[k]) {
            ++counts[dice[k]];
        }
    }
    return counts;
}

// What a player carries from one turn to the next. The lower sum is kept apart because the bonus
// depends on the upper sum alone.
struct Seat
{
    std::uint32_t usedMask = 0;
    int upperSum = 0;
    int lower = 0;
    int throws = kThrowsPerTurn;

    int banked() const { return upperSum + lower + upperBonus(upperSum); }
};

} // namespace

GameReview reviewGame(const GameRecord &record, Engine &engine)
{
    GameReview review;
    const std::size_t n = record.players.size();
    review.costs.assign(n, 0.0);
    review.decisionCounts.assign(n, 0);
    review.startValues.assign(n, 0.0);
    if (record.turns.empty()) {
        return review;
    }
    review.reviewed = true;
    std::vector<Seat> seats(n);
    {
        PlayerView start;
        start.throwsLeft = kThrowsPerTurn;
        // With nothing thrown yet the engine's one move is the throw, so its expected score is the
        // value of a whole game, the same for every seat.
        const Move first = engine.best(start);
        std::fill(review.startValues.begin(), review.startValues.end(), first.expected);
    }
    for (std::size_t t = 0; t < record.turns.size(); ++t) {
        const HistoryTurn &turn = record.turns[t];
        const std::size_t s = std::size_t(turn.seat - 1);
        Seat &seat = seats[s];
        for (std::size_t i = 0; i < turn.throws.size(); ++i) {
            // The view wants the throws left after this one, so the throw is paid for first.
            --seat.throws;
            PlayerView view;
            view.usedMask = seat.usedMask;
            view.upperSum = seat.upperSum;
            view.banked = seat.banked();
            view.throwsLeft = seat.throws;
            view.thrown = true;
            view.canHold = true;
            view.dice = turn.throws[i].dice;
            const std::vector<Move> moves = engine.moves(view);
            if (moves.empty()) {
                continue;
            }
            const bool last = i + 1 == turn.throws.size();
            const Move *chosen = nullptr;
            if (last) {
                const int c = categoryIndexOfRow(turn.row);
                for (const Move &m : moves) {
                    if (m.kind == Move::Kind::Enter && m.category == c) {
                        chosen = &m;
                        break;
                    }
                }
            } else {
                // The dice kept after throw i are recorded with throw i + 1. Faces are compared,
                // not positions: with 3 3 5 on show, a player may keep the second 3 where the
                // engine's move marks the first.
                const auto kept = heldFaces(turn.throws[i + 1].held, view.dice);
                for (const Move &m : moves) {
                    if (m.kind == Move::Kind::Throw && heldFaces(m.hold, view.dice) == kept) {
                        chosen = &m;
                        break;
                    }
                }
            }
            if (!chosen) {
                continue; // a move the engine does not offer: not valued
            }
            ReviewedDecision d;
            d.turn = int(t);
            d.throwIndex = int(i);
            d.seat = turn.seat;
            d.view = view;
            d.chosen = *chosen;
            // The moves come sorted by expected score, so the front one is the yardstick: 250
            // against a chosen 247.5 costs 2.5.
            d.best = moves.front();
            if (!last) {
                d.chosen.hold = turn.throws[i + 1].held; // the dice the player kept
            }
            d.cost = std::max(0.0, d.best.expected - d.chosen.expected);
            review.costs[s] += d.cost;
            ++review.decisionCounts[s];
            review.decisions.push_back(d);
        }
        const int c = categoryIndexOfRow(turn.row);
        seat.usedMask |= 1u << c;
        if (c < kUpperCategories) {
            seat.upperSum += turn.score;
        } else {
            seat.lower += turn.score;
        }
        // Unspent throws carry over: a seat that leaves two starts its next turn with
        // kThrowsPerTurn + 2.
        seat.throws += kThrowsPerTurn;
    }
    return review;
}

std::vector<double> gameCosts(const GameRecord &record, Engine &engine)
{
    return reviewGame(record, engine).costs;
}

} // namespace hexaroll::strategy
