// hi.dat under a save that is killed at any moment or refused by the file system: what is
// left is always one whole list, never a torn or empty file.
#include "atomic_file.h"
#include "fakes.h"
#include "hiscore_store.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace hexaroll;
using hexaroll::testing::readTextIfAny;
using hexaroll::testing::seedForRun;
using hexaroll::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Two lists of different lengths and contents, so that a mix of the two or a cut-off file
// cannot pass for either.
HiscoreList listA()
{
    return {{{"Annemarie \"the champion\"", 32767},
             {"Bert", 412},
             {"Cleo", 300},
             {"Dirk", 12},
             {"ABC", 0}}};
}

HiscoreList listB()
{
    return {{{"Z", 5}, {"Y", 4}, {"X", 3}, {"W", -2}, {"", -32768}}};
}

bool sameList(const HiscoreList &a, const HiscoreList &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), [](const auto &x, const auto &y) {
        return x.name == y.name && x.score == y.score;
    });
}

} // namespace

// A child saves A and B in turn without pause; it is killed at random moments, each round a
// new child continuing on the same file.
TEST(CrashSave, KilledSaveLeavesOneWholeList)
{
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string path = (dir.path() / "hi.dat").string();
    const HiscoreList a = listA();
    const HiscoreList b = listB();
    const std::string textA = formatHiscores(a);
    const std::string textB = formatHiscores(b);
    ASSERT_NE(textA, textB);

    const unsigned seed = seedForRun();
    SCOPED_TRACE("seed " + std::to_string(seed) +
                 " (rerun with HEXAROLL_STRESS_SEED=" + std::to_string(seed) + ")");
    std::mt19937 random(seed);

    // Completed saves, counted by the children in memory the parent shares.
    void *shared = ::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto *completed = new (shared) std::atomic<long>(0);

    // The kills should land before, during and after saves. A save here takes well under a
    // millisecond, so 0..2 ms covers a few of them; where fsync is slower the window grows
    // with it.
    const auto probeStart = std::chrono::steady_clock::now();
    ASSERT_TRUE(writeHiscoreFile((dir.path() / "probe.dat").string(), a));
    const auto saveTime = std::chrono::steady_clock::now() - probeStart;
    const auto maxDelay =
        std::max<std::chrono::nanoseconds>(std::chrono::milliseconds(2), 3 * saveTime);
    std::uniform_int_distribution<long> delayNs(0, maxDelay.count());

    constexpr int kRounds = 200;
    int roundsWithoutFile = 0;
    int killsMidSave = 0;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (long i = 0;; ++i) {
                if (!writeHiscoreFile(path, i % 2 == 0 ? b : a)) {
                    ::_exit(2);
                }
                completed->fetch_add(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::nanoseconds(delayNs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": a save failed";

        // A new file is only there between its creation and the rename; the next program on
        // the folder clears it away.
        bool newFileLeft = false;
        for (const auto &entry : fs::directory_iterator(dir.path())) {
            newFileLeft =
                newFileLeft || entry.path().filename().string().starts_with("hi.dat.new-");
        }
        if (newFileLeft) {
            ++killsMidSave;
            removeLeftoverNewFiles(path);
        }
        const std::optional<std::string> bytes = readTextIfAny(path);
        if (!bytes) {
            ASSERT_EQ(completed->load(), 0) << "round " << round << ": hi.dat is gone";
            ++roundsWithoutFile;
            continue;
        }
        const bool isA = *bytes == textA;
        ASSERT_TRUE(isA || *bytes == textB)
            << "round " << round << ": hi.dat holds " << bytes->size() << " bytes that are "
            << "neither list:\n"
            << *bytes;
        const HiscoreList &expected = isA ? a : b;
        ASSERT_TRUE(sameList(parseHiscores(*bytes), expected)) << "round " << round;
        ASSERT_TRUE(sameList(readHiscoreFile(path), expected)) << "round " << round;
    }

    // Otherwise every kill came before the first save finished and little was shown.
    EXPECT_GT(completed->load(), 0);
    EXPECT_LT(roundsWithoutFile, kRounds);
    std::printf("%d kills: %d during a save, %d before the first save; %ld saves completed\n",
                kRounds, killsMidSave, roundsWithoutFile, completed->load());
    ::munmap(shared, sizeof(std::atomic<long>));
}

// Makes a folder writable again when it goes.
struct WritableAgain
{
    explicit WritableAgain(fs::path folder) : dir(std::move(folder)) {}
    ~WritableAgain() { ::chmod(dir.c_str(), 0755); }
    fs::path dir;
};

// A save the file system refuses returns false and leaves the previous hi.dat as it was.
struct RefusedSave
{
    const char *name;
    bool ignoredByRoot; // root writes into read-only folders anyway
    // Makes the next save of `path` fail until the result goes; null when this system cannot
    // do that.
    std::shared_ptr<void> (*refuse)(const fs::path &dir, const fs::path &path);
};

// Test lists show the case by its name.
void PrintTo(const RefusedSave &refused, std::ostream *out)
{
    *out << refused.name;
}

class RefusedSaveTest : public ::testing::TestWithParam<RefusedSave>
{
};

TEST_P(RefusedSaveTest, ReturnsFalseAndKeepsTheOldFile)
{
    const RefusedSave &c = GetParam();
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const fs::path path = dir.path() / "hi.dat";
    ASSERT_TRUE(writeHiscoreFile(path.string(), listA()));
    const std::optional<std::string> before = readTextIfAny(path);
    ASSERT_TRUE(before);

    std::shared_ptr<void> refused = c.refuse(dir.path(), path);
    if (!refused) {
        GTEST_SKIP() << "not available here";
    }
    if (c.ignoredByRoot) {
        // Root writes into read-only folders anyway: the save runs as another user.
        EXPECT_EQ(hexaroll::testing::inChildAsAnotherUser(
                      [&] { return writeHiscoreFile(path.string(), listB()) ? 1 : 0; }),
                  0);
    } else {
        EXPECT_FALSE(writeHiscoreFile(path.string(), listB()));
    }
    refused.reset();
    EXPECT_EQ(readTextIfAny(path), before);
    EXPECT_TRUE(sameList(readHiscoreFile(path.string()), listA()));
}

INSTANTIATE_TEST_SUITE_P(
    CrashSave, RefusedSaveTest,
    ::testing::Values(RefusedSave{"ReadOnlyFolder", true,
                                  [](const fs::path &dir, const fs::path &) {
                                      return ::chmod(dir.c_str(), 0555) == 0
                                                 ? std::shared_ptr<void>(
                                                       std::make_shared<WritableAgain>(dir))
                                                 : nullptr;
                                  }},
                      // The new file opens but no byte can be written to it, as on a full disk.
                      RefusedSave{"FullDisk", false,
                                  [](const fs::path &, const fs::path &) {
                                      return std::shared_ptr<void>(
                                          std::make_shared<hexaroll::testing::RefusedWrites>());
                                  }}),
    [](const ::testing::TestParamInfo<RefusedSave> &info) { return info.param.name; });

// A program that enters a finished game's results is killed at a random moment; the next one
// on the folder finishes what it left. The results are then in hi.dat exactly once and the
// game's save is gone, or (killed before anything was written) they are not in and the game is
// still there to be continued. Never both in and offered again (they would enter twice), nor
// neither (they would be lost).
TEST(CrashSave, KilledWhileEnteringResultsEntersThemExactlyOnce)
{
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string hi = (dir.path() / "hi.dat").string();
    const std::string save = (dir.path() / "game.json").string();
    const HiscoreList base = listA();
    const std::vector<HiscoreEntry> results = {{"Newcomer", 350}, {"Second", 301}};

    const unsigned seed = seedForRun();
    SCOPED_TRACE("seed " + std::to_string(seed) +
                 " (rerun with HEXAROLL_STRESS_SEED=" + std::to_string(seed) + ")");
    std::mt19937 random(seed);

    // How long entering results takes here, to spread the kills over it.
    const auto probeStart = std::chrono::steady_clock::now();
    {
        ASSERT_TRUE(writeHiscoreFile(hi, base));
        std::ofstream(save) << "probe";
        HiscoreStore store(hi);
        store.setSavedGame(save, {});
        HiscoreList shown = base;
        bool changed = false;
        ASSERT_EQ(store.storeResults(results, shown, changed), ResultsFate::Stored);
    }
    const auto storeTime = std::chrono::steady_clock::now() - probeStart;
    std::uniform_int_distribution<long> delayNs(0, storeTime.count());

    constexpr int kRounds = 200;
    int entered = 0;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(writeHiscoreFile(hi, base));
        std::ofstream(save) << "the game's save, round " << round;
        fs::remove(hi + kPendingResultsSuffix);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            HiscoreStore store(hi);
            store.setSavedGame(save, {});
            HiscoreList shown = base;
            bool changed = false;
            store.storeResults(results, shown, changed);
            ::pause(); // waits for the kill
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::nanoseconds(delayNs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);

        // The next start on the folder.
        removeLeftoverNewFiles(hi);
        removeLeftoverNewFiles(hi + kPendingResultsSuffix);
        HiscoreStore next(hi);
        next.setSavedGame(save, {});
        ASSERT_TRUE(next.finishPending()) << "round " << round;
        const HiscoreList now = readHiscoreFile(hi);
        const auto times = std::count_if(
            now.begin(), now.end(), [](const HiscoreEntry &e) { return e.name == "Newcomer"; });
        const bool offered = fs::exists(save);
        ASSERT_TRUE((times == 1 && !offered) || (times == 0 && offered))
            << "round " << round << ": the results are in " << times << " times and the game is "
            << (offered ? "" : "not ") << "offered again";
        entered += times == 1 ? 1 : 0;
    }
    std::printf("%d kills: %d after the results were safe, %d before; entering them took %lld us\n",
                kRounds, entered, kRounds - entered,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(storeTime).count()));
}
