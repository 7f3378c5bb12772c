// A finished game looked at again with the engine: at every decision after a throw, what the
// player did, the engine's best move and the points given away between them, and the expected
// final score after each decision. The values are the engine's (the shipped table), so a cost
// is the engine's view of the move, not the exact one (docs/strategy.md).
#pragma once

#include "engine.h"
#include "history.h"

#include <vector>

namespace hexaroll::strategy {

struct ReviewedDecision
{
    int turn = 0;      // index into GameRecord::turns
    int throwIndex = 0; // the throw of the turn the decision followed (0 = the first)
    int seat = 1;
    PlayerView view;   // what the decision was made in: the dice on show, the throws left
    Move chosen;       // what the player did
    Move best;         // the engine's best move
    double cost = 0;   // best.expected - chosen.expected, never below 0
};

struct GameReview
{
    std::vector<ReviewedDecision> decisions; // in order of play
    std::vector<double> costs;               // summed, per seat
    std::vector<int> decisionCounts;         // per seat
    std::vector<double> startValues;         // per seat: the expected final score at the start
    bool reviewed = false; // false for a game kept without its turns
};

// Reviews `record` with `engine`. A game kept without its turns gives an empty review.
GameReview reviewGame(const GameRecord &record, Engine &engine);
// The summed costs per seat only.
std::vector<double> gameCosts(const GameRecord &record, Engine &engine);

} // namespace hexaroll::strategy
