// Self-play of the computer players, with no view:
//   hexaroll-selfplay --level easy|medium|hard --games N --seed S [--trace FILE]
// plays N solitaire games and prints one line of figures; --trace writes every move as one
// JSON object a line.
#include "computer_player.h"
#include "dice.h"
#include "dice_sets.h"
#include "game_state.h"
#include "scoring.h"
#include "solo_game.h"
#include "value_function.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using namespace hexaroll;
using namespace hexaroll::strategy;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: hexaroll-selfplay --level easy|medium|hard --games N --seed S "
                         "[--trace FILE]\n");
    return 2;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

bool parseNumber(const char *text, unsigned long long &out)
{
    char *end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

// The CPU time of this thread: on a shared machine the wall clock also counts the time other
// programs had the core.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

double percentile(const std::vector<int> &sorted, double p)
{
    const double at = p * double(sorted.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(at));
    const std::size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (at - double(low)) * (sorted[high] - sorted[low]);
}

} // namespace

int main(int argc, char **argv)
{
    std::optional<Level> level;
    unsigned long long games = 0;
    unsigned long long seed = 0;
    bool haveGames = false;
    bool haveSeed = false;
    std::string tracePath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) {
            return usage();
        }
        const char *value = argv[++i];
        if (arg == "--level") {
            level = levelOfName(value);
        } else if (arg == "--games") {
            haveGames = parseNumber(value, games) && games > 0;
        } else if (arg == "--seed") {
            haveSeed = parseNumber(value, seed);
        } else if (arg == "--trace") {
            tracePath = value;
        } else {
            return usage();
        }
    }
    if (!level || !haveGames || !haveSeed) {
        return usage();
    }
    std::ofstream trace;
    if (!tracePath.empty()) {
        trace.open(tracePath, std::ios::trunc);
        if (!trace) {
            std::fprintf(stderr, "hexaroll-selfplay: cannot write %s\n", tracePath.c_str());
            return 1;
        }
    }

    SystemDiceRandom dice(seed);
    ComputerPlayer player(*level, seed ^ 0x9e3779b97f4a7c15ULL);
    // The tables are built once at the first use; that start-up is not a turn's cost.
    FittedValues::shipped();
    DiceSets::instance();
    scoresOfThrow(0);
    std::vector<int> totals;
    totals.reserve(games);
    int bonuses = 0;
    double turnSeconds = 0;
    double worstTurn = 0;
    long long turns = 0;
    for (unsigned long long g = 1; g <= games; ++g) {
        SoloGame game(dice);
        double thisTurn = 0;
        while (!game.over()) {
            const PlayerView view = game.view();
            const double start = cpuSeconds();
            const Move move = player.choose(view);
            thisTurn += cpuSeconds() - start;
            if (!game.play(move)) {
                std::fprintf(stderr, "hexaroll-selfplay: an illegal move in game %llu\n", g);
                return 1;
            }
            const GameState &s = game.state();
            if (move.kind == Move::Kind::Throw) {
                if (trace) {
                    trace << "{\"game\": " << g << ", \"event\": \"throw\", \"dice\": [";
                    for (int k = 1; k <= kDice; ++k) {
                        trace << s.DieValue[k] << (k < kDice ? ", " : "");
                    }
                    trace << "], \"held\": [";
                    for (int k = 0; k < kDice; ++k) {
                        trace << (move.hold[k] ? 1 : 0) << (k + 1 < kDice ? ", " : "");
                    }
                    trace << "], \"throws_left\": " << s.ThrowsLeft[1] << "}\n";
                }
            } else {
                const Category &c = categories()[static_cast<std::size_t>(move.category)];
                if (trace) {
                    trace << "{\"game\": " << g << ", \"event\": \"enter\", \"category\": \""
                          << trimmed(c.caption) << "\", \"score\": " << s.ScoreTable[1][c.row]
                          << "}\n";
                }
                turnSeconds += thisTurn;
                worstTurn = std::max(worstTurn, thisTurn);
                ++turns;
                thisTurn = 0;
            }
        }
        const PlayerView end = game.view();
        bonuses += end.upperSum > kBonusThreshold ? 1 : 0;
        totals.push_back(game.total());
        if (trace) {
            trace << "{\"game\": " << g << ", \"event\": \"end\", \"total\": " << game.total()
                  << "}\n";
        }
    }
    double mean = 0;
    for (int t : totals) {
        mean += t;
    }
    mean /= double(totals.size());
    double variance = 0;
    for (int t : totals) {
        variance += (t - mean) * (t - mean);
    }
    const double sd = totals.size() > 1 ? std::sqrt(variance / double(totals.size() - 1)) : 0.0;
    std::sort(totals.begin(), totals.end());
    std::printf("mean %.2f sd %.2f p5 %.0f p50 %.0f p95 %.0f bonus %.1f%% turn-ms mean %.3f "
                "worst %.3f\n",
                mean, sd, percentile(totals, 0.05), percentile(totals, 0.50),
                percentile(totals, 0.95), 100.0 * bonuses / double(totals.size()),
                1000.0 * turnSeconds / double(std::max(turns, 1LL)), 1000.0 * worstTurn);
    return 0;
}
