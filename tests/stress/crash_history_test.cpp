// The history under appends that are killed at any moment: every game added before the kill is
// read back whole, the game being added is whole or absent, and no line is ever damaged.
#include "fakes.h"
#include "history.h"
#include "scoring.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace hexaroll;
using hexaroll::testing::seedForRun;
using hexaroll::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Game number `n`: four players, one throw a turn, its dice from n, so that every game differs.
GameRecord gameNumber(long n)
{
    std::mt19937 random(static_cast<unsigned>(n));
    GameRecord g;
    g.id = "game" + std::to_string(n);
    g.finishedUtc = 1766671445 + n;
    g.finished = "2025-12-25T14:04:05+00:00";
    g.players.resize(4);
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        for (int seat = 1; seat <= 4; ++seat) {
            HistoryTurn t;
            t.seat = seat;
            t.row = categories()[c].row;
            HistoryThrow th;
            std::array<int, 7> values{};
            for (int k = 0; k < kDice; ++k) {
                th.dice[k] = 1 + int(random() % 6);
                values[k + 1] = th.dice[k];
            }
            t.throws.push_back(th);
            t.score = ruleScore(faceCounts(values), categories()[c]);
            g.players[seat - 1].scores[c] = t.score;
            g.turns.push_back(t);
        }
    }
    std::vector<int> totals;
    for (int seat = 0; seat < 4; ++seat) {
        g.players[seat].name = "Player " + std::to_string(seat + 1) + " of game " + std::to_string(n);
        g.players[seat].level = seat;
        g.players[seat].total = totalOf(g.players[seat]);
    }
    // The winner as the game names it: a later seat only with a total greater than all others.
    g.winner = 1;
    for (int k = 3; k >= 1; --k) {
        bool greatest = true;
        for (int j = 0; j < 4; ++j) {
            if (j != k && g.players[j].total >= g.players[k].total) {
                greatest = false;
            }
        }
        if (greatest) {
            g.winner = k + 1;
            break;
        }
    }
    return g;
}

} // namespace

TEST(CrashHistory, KilledAppendNeverLosesAnEarlierGame)
{
    const TempDir folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string path = (folder.path() / kHistoryFile).string();
    const unsigned seed = seedForRun();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (rerun with HEXAROLL_STRESS_SEED=" +
                 std::to_string(seed) + ")");
    std::mt19937 random(seed);
    ASSERT_TRUE(parseRecord(formatRecord(gameNumber(1))));

    void *shared = ::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto *completed = new (shared) std::atomic<long>(0);
    // Kills come at any moment up to a few appends' time after the fork, so they land before,
    // inside and between appends. On a slow disk (or a loaded machine, or a sanitizer build)
    // the first append can take longer than that: while none has finished, every round doubles
    // the window, so early kills are still tried first and the rounds cannot all end before any
    // append is done. The rounds go on until at least one game has been added.
    long windowUs = 1500;

    constexpr int kRounds = 100;
    int tornSeen = 0;
    int round = 0;
    for (; round < kRounds || completed->load() == 0; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            HistoryFile file(path);
            for (long n = completed->load();; ++n) {
                if (file.append(gameNumber(n)) != HistoryFile::Result::Added) {
                    ::_exit(2);
                }
                completed->fetch_add(1);
            }
        }
        std::uniform_int_distribution<long> delayUs(0, windowUs);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": an append failed";

        const HistoryContents contents = readHistory(path);
        const long done = completed->load();
        ASSERT_EQ(contents.damaged, 0) << "round " << round;
        ASSERT_TRUE(contents.status == HistoryStatus::Ok ||
                    (done == 0 && contents.status == HistoryStatus::Missing))
            << "round " << round;
        // The game being added when the kill came may be in whole; then it counts as done.
        const long kept = long(contents.games.size());
        ASSERT_TRUE(kept == done || kept == done + 1) << "round " << round << ": " << kept
                                                      << " games kept, " << done << " added";
        if (kept == done + 1) {
            completed->fetch_add(1);
        }
        for (long n = 0; n < kept; ++n) {
            ASSERT_EQ(contents.games[std::size_t(n)], gameNumber(n)) << "round " << round;
        }
        if (std::FILE *f = std::fopen(path.c_str(), "rb")) {
            std::fseek(f, -1, SEEK_END);
            if (std::fgetc(f) != '\n') {
                ++tornSeen;
            }
            std::fclose(f);
        }
        // Up to a few seconds: an append that never finishes shows as the test's time-out.
        if (completed->load() == 0 && windowUs < 4'000'000) {
            windowUs *= 2;
        }
    }
    EXPECT_GT(completed->load(), 0);
    std::printf("%d kills (the last within %ld us), %d with a line cut short; %ld games kept\n",
                round, windowUs, tornSeen, completed->load());
    ::munmap(shared, sizeof(std::atomic<long>));
}
