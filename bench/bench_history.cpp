// The history's figures: appending a game (the board's thread does the append itself), the
// file's size per game, reading a history of 10,000 games and opening the statistics window on
// it, and a review of one game, computed on the review window's thread while the GUI thread's
// longest stall is measured.
//
//   bench_history [games]   (default 10,000; run it from a folder on the disk to measure)
#include "game_review.h"
#include "history.h"
#include "review_window.h"
#include "scoring.h"
#include "statistics_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace hexaroll;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A game as play leaves it: turns of one to three throws, some dice held through a throw.
GameRecord playedGame(std::mt19937 &random, int players, long n)
{
    GameRecord g;
    g.id = newGameId();
    g.finishedUtc = 1766671445 + n * 600;
    g.finished = localTimeText(g.finishedUtc);
    g.players.resize(std::size_t(players));
    const char *names[] = {"Annemarie", "Bo", "Cecilia", "Dag"};
    for (int seat = 0; seat < players; ++seat) {
        g.players[std::size_t(seat)].name = names[seat];
        g.players[std::size_t(seat)].level = seat == 1 ? 3 : 0;
    }
    std::vector<int> account(std::size_t(players), kThrowsPerTurn);
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        for (int seat = 1; seat <= players; ++seat) {
            HistoryTurn t;
            t.seat = seat;
            t.row = categories()[std::size_t(c)].row;
            int &left = account[std::size_t(seat - 1)];
            const int throws = std::min(left, 1 + int(random() % 3));
            for (int i = 0; i < throws; ++i) {
                HistoryThrow th;
                for (int k = 0; k < kDice; ++k) {
                    th.held[std::size_t(k)] = i > 0 && random() % 2 == 0;
                    th.dice[std::size_t(k)] = th.held[std::size_t(k)]
                                                  ? t.throws.back().dice[std::size_t(k)]
                                                  : 1 + int(random() % 6);
                }
                t.throws.push_back(th);
            }
            left += kThrowsPerTurn - throws;
            std::array<int, 7> values{};
            for (int k = 0; k < kDice; ++k) {
                values[std::size_t(k) + 1] = t.throws.back().dice[std::size_t(k)];
            }
            t.score = ruleScore(faceCounts(values), categories()[std::size_t(c)]);
            g.players[std::size_t(seat - 1)].scores[std::size_t(c)] = t.score;
            g.turns.push_back(t);
        }
    }
    std::vector<int> totals;
    for (HistoryPlayer &p : g.players) {
        p.total = totalOf(p);
    }
    g.winner = 1;
    for (int k = players - 1; k >= 1; --k) {
        bool greatest = true;
        for (int j = 0; j < players; ++j) {
            if (j != k && g.players[std::size_t(j)].total >= g.players[std::size_t(k)].total) {
                greatest = false;
            }
        }
        if (greatest) {
            g.winner = k + 1;
            break;
        }
    }
    g.costs = std::vector<double>(std::size_t(players), 12.3);
    return g;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const long games = argc > 1 ? std::atol(argv[1]) : 10000;
    const std::filesystem::path dir =
        std::filesystem::current_path() / ("bench-history-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / kHistoryFile).string();
    std::mt19937 random(1);

    // File size per game, by the number of players.
    for (int players = 1; players <= 4; ++players) {
        std::size_t bytes = 0;
        for (int i = 0; i < 200; ++i) {
            bytes += formatRecord(playedGame(random, players, i)).size() + 1;
        }
        std::printf("history: %d player(s): %.0f bytes per game\n", players, bytes / 200.0);
    }

    // Appending: the whole append as the board's thread does it (open, the torn-tail and
    // duplicate check, the write), for each of the games of a growing file; formatting
    // included.
    HistoryFile file(path);
    std::vector<double> appends;
    appends.reserve(std::size_t(games));
    for (long n = 0; n < games; ++n) {
        const GameRecord g = playedGame(random, 2, n);
        const auto start = Clock::now();
        file.append(g);
        appends.push_back(msSince(start));
    }
    const auto syncStart = Clock::now();
    file.sync();
    const double syncMs = msSince(syncStart);
    struct stat info{};
    ::stat(path.c_str(), &info);
    std::printf("history: append on the GUI thread: median %.3f ms, worst %.3f ms over %ld "
                "games (the flush after it, on the keeper's thread: %.1f ms)\n",
                median(appends), *std::max_element(appends.begin(), appends.end()), games,
                syncMs);
    std::printf("history: %ld two-player games: %.1f MB, %.0f bytes per game\n", games,
                double(info.st_size) / 1e6, double(info.st_size) / double(games));

    // Reading the file alone.
    std::vector<double> reads;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        const HistoryContents contents = readHistory(path);
        reads.push_back(msSince(start));
        if (long(contents.games.size()) != games) {
            std::fprintf(stderr, "read %zu games of %ld\n", contents.games.size(), games);
            return 1;
        }
    }
    std::printf("history: reading %ld games: median %.1f ms\n", games, median(reads));

    // Opening the statistics window: the window made, the reading, the figures, the tables and
    // charts, and the first paint of the window. The first opening also loads the chart module,
    // as the game's first opening does.
    std::vector<double> opens;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        StatisticsWindow window;
        window.resize(900, 560);
        window.open(path);
        QApplication::processEvents();
        window.repaint();
        opens.push_back(msSince(start));
    }
    std::printf("history: opening the statistics window on %ld games: median %.1f ms "
                "(first %.1f ms)\n",
                games, median(opens), opens.front());

    // A review: four players, engine made first (the window keeps its engine), then computed.
    const GameRecord four = playedGame(random, 4, 0);
    {
        const auto made = Clock::now();
        strategy::Engine engine;
        const double makeMs = msSince(made);
        std::vector<double> reviews;
        for (int i = 0; i < 5; ++i) {
            const auto start = Clock::now();
            const strategy::GameReview r = strategy::reviewGame(four, engine);
            reviews.push_back(msSince(start));
        }
        std::printf("review: a four-player game (%zu turns): median %.1f ms, the engine made "
                    "first in %.1f ms\n",
                    four.turns.size(), median(reviews), makeMs);
    }
    // The window's review on its own thread: the GUI thread's longest gap between two turns of
    // its event loop from the request to the review on the screen.
    {
        ReviewWindow window;
        QElapsedTimer gap;
        double longest = 0;
        QTimer beat;
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, double(gap.nsecsElapsed()) / 1e6);
            gap.restart();
        });
        const auto start = Clock::now();
        gap.start();
        beat.start();
        window.showGame(four);
        while (!window.ready()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        const double total = msSince(start);
        beat.stop();
        std::printf("review: in the window, first review (engine made on its thread): %.1f ms "
                    "to the screen, longest GUI stall %.1f ms\n",
                    total, longest);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
