// hi.dat under a save that is killed at any moment or refused by the file system: what is
// left is always one whole list, never a torn or empty file.
#include "hiscore_store.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace hexaroll;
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

std::optional<std::string> readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class TempDir
{
public:
    TempDir()
    {
        std::string name = (fs::temp_directory_path() / "hexaroll-stress-XXXXXX").string();
        if (::mkdtemp(name.data())) {
            m_path = name;
        }
    }
    ~TempDir()
    {
        if (!m_path.empty()) {
            std::error_code ignored;
            fs::permissions(m_path, fs::perms::owner_all, ignored);
            fs::remove_all(m_path, ignored);
        }
    }
    const fs::path &path() const { return m_path; }

private:
    fs::path m_path;
};

unsigned seedForRun()
{
    if (const char *fixed = std::getenv("HEXAROLL_STRESS_SEED")) {
        return static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
    }
    return std::random_device{}();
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

        // The new file is only there between its creation and the rename.
        if (fs::exists(path + ".new")) {
            ++killsMidSave;
        }
        const std::optional<std::string> bytes = readBytes(path);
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

// A save the file system refuses returns false and leaves the previous hi.dat as it was.
struct RefusedSave
{
    const char *name;
    bool ignoredByRoot; // root writes into read-only folders anyway
    // Makes the next save of `path` fail; false when this system cannot do that.
    bool (*refuse)(const fs::path &dir, const fs::path &path);
};

// Test lists show the case by its name.
void PrintTo(const RefusedSave &refused, std::ostream *out)
{
    *out << refused.name;
}

class RefusedSaveTest : public testing::TestWithParam<RefusedSave>
{
};

TEST_P(RefusedSaveTest, ReturnsFalseAndKeepsTheOldFile)
{
    const RefusedSave &c = GetParam();
    if (c.ignoredByRoot && ::geteuid() == 0) {
        GTEST_SKIP() << "running as root, whom a read-only folder does not stop";
    }
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const fs::path path = dir.path() / "hi.dat";
    ASSERT_TRUE(writeHiscoreFile(path.string(), listA()));
    const std::optional<std::string> before = readBytes(path);
    ASSERT_TRUE(before);

    if (!c.refuse(dir.path(), path)) {
        GTEST_SKIP() << "not available here";
    }
    EXPECT_FALSE(writeHiscoreFile(path.string(), listB()));
    EXPECT_EQ(readBytes(path), before);
    EXPECT_TRUE(sameList(readHiscoreFile(path.string()), listA()));
}

INSTANTIATE_TEST_SUITE_P(
    CrashSave, RefusedSaveTest,
    testing::Values(RefusedSave{"ReadOnlyFolder", true,
                                [](const fs::path &dir, const fs::path &) {
                                    return ::chmod(dir.c_str(), 0555) == 0;
                                }},
                    // The new file opens but no byte can be written to it, as on a full disk.
                    RefusedSave{"FullDisk", false,
                                [](const fs::path &, const fs::path &path) {
                                    std::error_code error;
                                    fs::create_symlink("/dev/full", path.string() + ".new", error);
                                    return fs::exists("/dev/full") && !error;
                                }}),
    [](const testing::TestParamInfo<RefusedSave> &info) { return info.param.name; });
