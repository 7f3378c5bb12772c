// Self-play of the computer players, with no view:
//   hexaroll-selfplay --level L --games N --seed S [--trace FILE]
//   hexaroll-selfplay --match L1,L2[,L3,L4] --games N --seed S [--trace FILE]
// plays N solitaire games of one level, or N games of two to four players (the seats taking
// turns to start), and prints one line of figures per seat; --trace writes every move as one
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
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace hexaroll;
using namespace hexaroll::strategy;

namespace {

constexpr const char *kUsage =
    "usage: hexaroll-selfplay --level L --games N --seed S [--trace FILE]\n"
    "       hexaroll-selfplay --match L1,L2[,L3,L4] --games N --seed S [--trace FILE]\n"
    "  L: easy, medium, hard or expectation (the player that maximises its expected score)\n"
    "  --level   N solitaire games of one level\n"
    "  --match   N games of two to four players, seat 1 first; the seats take turns to start\n"
    "  --trace   every throw, entry and end as one JSON object a line, with its seat\n"
    "  prints per seat: mean, sd, bonus, wins (ties half), the cost per decision against the\n"
    "  engine's best move, the share of decisions costing over 5 points, throws with all six\n"
    "  held, games with Grand 0 before turn 10, and the decision time per turn\n";

// The exit status is returned for main to pass on: 2 for a bad command line, where a failure after
// parsing gives 1.
int usage()
{
    std::fputs(kUsage, stderr);
    return 2;
}

// Cuts spaces only, at both ends, and returns a view into the same characters, so `text` must
// outlive the result. A text of spaces alone comes back empty.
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

// True only when the whole of `text` is read as a decimal number: "12x" stops before the end and
// "" reads nothing, so both fail. `out` is written even then, so callers must go by the result.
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

// Interpolates between the two nearest ranks. With 5 totals and p = 0.05, `at` is 0.2, which gives
// the lowest total plus a fifth of the gap to the second. `sorted` must be ascending and not
// empty; the cap on `high` keeps p = 1 inside the vector.
double percentile(const std::vector<int> &sorted, double p)
{
    const double at = p * double(sorted.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(at));
    const std::size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (at - double(low)) * (sorted[high] - sorted[low]);
}

// The levels of a comma-separated list, two to four of them.
std::optional<std::vector<Level>> levelsOf(std::string_view list)
{
    std::vector<Level> levels;
    while (true) {
        const std::size_t comma = list.find(',');
        // Without a comma left, `comma` is npos and substr takes the rest of the list, so the last
        // name needs no case of its own. One unknown name rejects the whole list.
        const std::optional<Level> level = levelOfName(list.substr(0, comma));
        if (!level) {
            return std::nullopt;
        }
        levels.push_back(*level);
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    if (levels.size() < 2 || levels.size() > 4) {
        return std::nullopt;
    }
    return levels;
}

// The multiset of held faces of a throw.
std::array<int, 7> heldFaces(const Move &m, const PlayerView &view)
{
    // Indexed by face, 1 to 6, with entry 0 unused. Counting faces instead of positions makes
    // holding the first of two fours equal to holding the second, which is how main matches a
    // player's hold to one the engine lists.
    std::array<int, 7> faces{};
    for (int k = 0; k < kDice; ++k) {
        if (m.hold[k]) {
            ++faces[view.dice[k]];
        }
    }
    return faces;
}

// What one seat did over all games.
struct SeatFigures
{
    std::vector<int> totals;
    int bonuses = 0;
    double wins = 0; // ties shared
    double cost = 0; // expected points given away against the engine's best move
    long long decisions = 0;
    long long costly = 0;   // decisions that gave away more than 5 points
    long long allHeld = 0;  // throws with all six dice held
    int earlyGrandZero = 0; // games with Grand entered as 0 before turn 10
    // CPU seconds spent choosing, summed over all turns; `worstTurn` is the longest single turn.
    // Both are printed in milliseconds.
    double turnSeconds = 0;
    double worstTurn = 0;
    long long turns = 0;
};

} // namespace

int main(int argc, char **argv)
{
    std::vector<Level> levels;
    bool match = false;
    unsigned long long games = 0;
    unsigned long long seed = 0;
    bool haveGames = false;
    bool haveSeed = false;
    std::string tracePath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Every option from here on takes a value, so an option at the end of the line is an
        // error; --help is answered before this test.
        if (i + 1 >= argc) {
            return usage();
        }
        const char *value = argv[++i];
        if (arg == "--level") {
            const std::optional<Level> level = levelOfName(value);
            // An unknown level leaves `levels` empty, which the check after the loop turns into
            // the usage text. Of several --level and --match options the last one counts, for the
            // levels and for the form of the output.
            levels = level ? std::vector<Level>{*level} : std::vector<Level>{};
            match = false;
        } else if (arg == "--match") {
            levels = levelsOf(value).value_or(std::vector<Level>{});
            match = true;
        } else if (arg == "--games") {
            // Zero games are refused here, so every seat has at least one total when the means and
            // percentiles are worked out.
            haveGames = parseNumber(value, games) && games > 0;
        } else if (arg == "--seed") {
            haveSeed = parseNumber(value, seed);
        } else if (arg == "--trace") {
            tracePath = value;
        } else {
            return usage();
        }
    }
    if (levels.empty() || !haveGames || !haveSeed) {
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

    const int seats = int(levels.size());
    SystemDiceRandom dice(seed);
    std::vector<ComputerPlayer> players;
    for (int k = 0; k < seats; ++k) {
        // Each seat's player gets a seed of its own: the multiplier is odd, so different k give
        // different products in 64 bits. The final xor keeps seat 0, where the product is 0, from
        // starting on the very seed the dice use.
        players.emplace_back(levels[std::size_t(k)],
                             (seed + std::uint64_t(k) * 0x2545f4914f6cdd1dULL) ^
                                 0x9e3779b97f4a7c15ULL);
    }
    // The measure of every move: the engine's best on the shipped table.
    Engine judge;
    // The tables are built once at the first use; that start-up is not a turn's cost.
    FittedValues::shipped();
    DiceSets::instance();
    scoresOfThrow(0);
    std::vector<SeatFigures> figures(static_cast<std::size_t>(seats));
    for (auto &f : figures) {
        f.totals.reserve(games);
    }
    for (unsigned long long g = 1; g <= games; ++g) {
        // The seats take turns to start: in game g the game's player k is this seat.
        const int first = int((g - 1) % std::uint64_t(seats));
        // The game numbers its players from 1 in order of play, while figures, players and levels
        // go by seat from 0. With 3 seats in game 2, `first` is 1, so players 1, 2, 3 are seats 1,
        // 2, 0.
        auto seatOf = [&](int player) { return (player - 1 + first) % seats; };
        SoloGame game(dice, seats);
        std::vector<double> thisTurn(std::size_t(seats), 0.0);
        std::vector<int> entries(std::size_t(seats), 0);
        std::vector<bool> earlyGrandZero(std::size_t(seats), false);
        while (!game.over()) {
            // Kept from before the move: an entry passes the turn on, and the score and throws
            // read afterwards must still be those of the player who moved.
            const int p = game.current();
            const int seat = seatOf(p);
            SeatFigures &f = figures[std::size_t(seat)];
            const PlayerView view = game.view();
            const std::vector<PlayerView> rivals = rivalsOf(game.state(), p);
            // Only the choice itself is timed. The view and the rivals are built before the clock
            // starts, and the judge runs after it stops.
            const double start = cpuSeconds();
            const Move move = players[std::size_t(seat)].choose(view, rivals);
            thisTurn[std::size_t(seat)] += cpuSeconds() - start;
            // The throw that opens a turn is no decision between moves, so it counts neither in
            // the cost nor in `decisions`.
            if (view.thrown) {
                const std::vector<Move> moves = judge.moves(view);
                for (const Move &m : moves) {
                    if (m.kind == move.kind &&
                        (m.kind == Move::Kind::Enter
                             ? m.category == move.category
                             : heldFaces(m, view) == heldFaces(move, view))) {
                        // Both values come from the judge's list, never from the player's own
                        // `expected`, so all levels are measured on one scale. With 212.5 in front
                        // and 206.5 for the move made, the cost is 6 and the decision also counts
                        // as costly; a cost of exactly 5 does not.
                        const double cost = moves.front().expected - m.expected;
                        f.cost += cost;
                        f.costly += cost > 5.0 ? 1 : 0;
                        break;
                    }
                }
                ++f.decisions;
            }
            // Such a throw uses up one of the player's throws and changes no die.
            if (move.kind == Move::Kind::Throw &&
                std::count(move.hold.begin(), move.hold.end(), true) == kDice) {
                ++f.allHeld;
            }
            if (!game.play(move)) {
                std::fprintf(stderr, "hexaroll-selfplay: an illegal move in game %llu\n", g);
                return 1;
            }
            // Read after the move was played, so the trace shows the dice as they fell and the
            // throws that remain once this one is paid for.
            const GameState &s = game.state();
            if (move.kind == Move::Kind::Throw) {
                if (trace) {
                    trace << "{\"game\": " << g << ", \"player\": " << seat + 1
                          << ", \"event\": \"throw\", \"dice\": [";
                    for (int k = 1; k <= kDice; ++k) {
                        trace << s.DieValue[k] << (k < kDice ? ", " : "");
                    }
                    trace << "], \"held\": [";
                    for (int k = 0; k < kDice; ++k) {
                        trace << (move.hold[k] ? 1 : 0) << (k + 1 < kDice ? ", " : "");
                    }
                    trace << "], \"throws_left\": " << s.ThrowsLeft[p] << "}\n";
                }
            } else {
                const Category &c = categories()[static_cast<std::size_t>(move.category)];
                const int score = s.ScoreTable[p][c.row];
                if (trace) {
                    trace << "{\"game\": " << g << ", \"player\": " << seat + 1
                          << ", \"event\": \"enter\", \"category\": \"" << trimmed(c.caption)
                          << "\", \"score\": " << score << "}\n";
                }
                ++entries[std::size_t(seat)];
                // The entry just made is already counted, so below 10 means the player's turns 1
                // to 9.
                if (move.category == kCategoriesPerPlayer - 1 && score == 0 &&
                    entries[std::size_t(seat)] < 10) {
                    earlyGrandZero[std::size_t(seat)] = true;
                }
                // An entry closes the turn. The time gathered over all its decisions is booked as
                // one turn and the counter starts again from zero.
                f.turnSeconds += thisTurn[std::size_t(seat)];
                f.worstTurn = std::max(f.worstTurn, thisTurn[std::size_t(seat)]);
                ++f.turns;
                thisTurn[std::size_t(seat)] = 0;
            }
        }
        int best = std::numeric_limits<int>::min();
        int leaders = 0;
        for (int p = 1; p <= seats; ++p) {
            const int total = game.total(p);
            // `leaders` must be updated before `best`, as it compares with the old maximum. Totals
            // of 300, 400, 400 give leaders 1, 1, 2, and each of the two winners is then credited
            // with half a win, so the wins of a game add up to 1.
            leaders = total > best ? 1 : total == best ? leaders + 1 : leaders;
            best = std::max(best, total);
        }
        for (int p = 1; p <= seats; ++p) {
            const int seat = seatOf(p);
            SeatFigures &f = figures[std::size_t(seat)];
            const int total = game.total(p);
            f.totals.push_back(total);
            f.bonuses += upperBonus(game.view(p).upperSum) != 0 ? 1 : 0;
            f.wins += total == best ? 1.0 / leaders : 0.0;
            f.earlyGrandZero += earlyGrandZero[std::size_t(seat)] ? 1 : 0;
            if (trace) {
                trace << "{\"game\": " << g << ", \"player\": " << seat + 1
                      << ", \"event\": \"end\", \"total\": " << total << "}\n";
            }
        }
    }
    for (int seat = 0; seat < seats; ++seat) {
        SeatFigures &f = figures[std::size_t(seat)];
        const double n = double(f.totals.size());
        double mean = 0;
        for (int t : f.totals) {
            mean += t;
        }
        mean /= n;
        double variance = 0;
        for (int t : f.totals) {
            variance += (t - mean) * (t - mean);
        }
        // The sample deviation, divided by n - 1; a single game has none and prints 0.
        const double sd = n > 1 ? std::sqrt(variance / (n - 1)) : 0.0;
        // `percentile` needs the totals in ascending order. The mean and deviation above do not
        // depend on the order.
        std::sort(f.totals.begin(), f.totals.end());
        // At least 1 in the divisor, so that a seat without decisions prints 0 instead of dividing
        // by zero.
        const double perDecision = 1.0 / double(std::max(f.decisions, 1LL));
        const double turnMs = 1000.0 * f.turnSeconds / double(std::max(f.turns, 1LL));
        // A solitaire run prints percentiles and leaves out the wins, since a lone player leads
        // every game.
        if (!match) {
            std::printf("mean %.2f sd %.2f p5 %.0f p50 %.0f p95 %.0f bonus %.1f%% turn-ms mean "
                        "%.3f worst %.3f cost %.3f over5 %.2f%% all-held %lld grand0<10 %.2f%%\n",
                        mean, sd, percentile(f.totals, 0.05), percentile(f.totals, 0.50),
                        percentile(f.totals, 0.95), 100.0 * f.bonuses / n, turnMs,
                        1000.0 * f.worstTurn, f.cost * perDecision,
                        100.0 * double(f.costly) * perDecision, f.allHeld,
                        100.0 * f.earlyGrandZero / n);
            continue;
        }
        std::printf("seat %d %s: mean %.1f sd %.1f bonus %.1f%% win %.1f%% cost %.3f over5 %.2f%% "
                    "all-held %lld grand0<10 %.2f%% turn-ms mean %.3f worst %.3f\n",
                    seat + 1, levelName(levels[std::size_t(seat)]), mean, sd,
                    100.0 * f.bonuses / n, 100.0 * f.wins / n, f.cost * perDecision,
                    100.0 * double(f.costly) * perDecision, f.allHeld,
                    100.0 * f.earlyGrandZero / n, turnMs, 1000.0 * f.worstTurn);
    }
    return 0;
}
