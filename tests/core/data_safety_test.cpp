// The game's files against what the world does to them: files that are not regular files,
// files of another user, full disks, two programs on one folder, programs that die half way.
#include "atomic_file.h"
#include "data_folder.h"
#include "fakes.h"
#include "hiscore_store.h"
#include "saved_game.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace hexaroll;
using namespace hexaroll::testing;
namespace fs = std::filesystem;

namespace {

int timesListed(const HiscoreList &list, const std::string &name)
{
    int n = 0;
    for (const HiscoreEntry &e : list) {
        n += e.name == name ? 1 : 0;
    }
    return n;
}

const HiscoreList kBase = {{{"A", 900}, {"B", 800}, {"C", 700}, {"D", 600}, {"E", 100}}};
const std::vector<HiscoreEntry> kAnn = {{"Ann", 650}};
const std::string kSaveText = "{\"the finished game's last save\": true}\n";

} // namespace

// A FIFO, a device or a folder under a data file's name is no data file: it is told apart
// from a missing file, and never waited for.
TEST(DataFiles, OnlyRegularFilesAreReadAndNothingWaits)
{
    GameRig rig;
    const std::string fifo = rig.dir + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(rig.dir + "/folder");
    writeText(rig.dir + "/big", std::string(2000, 'x'));
    writeText(rig.dir + "/small", "x");
    fs::create_symlink(fifo, rig.dir + "/link-to-fifo");
    const struct
    {
        const char *name;
        FileReadStatus status;
    } cases[] = {
        {"missing", FileReadStatus::Missing},   {"fifo", FileReadStatus::Unreadable},
        {"folder", FileReadStatus::Unreadable}, {"big", FileReadStatus::Unreadable},
        {"small", FileReadStatus::Read},        {"link-to-fifo", FileReadStatus::Unreadable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readRegularFile(rig.dir + "/" + c.name, 1000).status, c.status);
    }

    // The game's two files as FIFOs: the start goes on, hi.dat is left alone (not the empty
    // list), the save is set aside.
    ASSERT_EQ(::mkfifo(rig.hiPath.c_str(), 0644), 0);
    EXPECT_EQ(loadHiscoreFile(rig.hiPath).status, HiscoreFileStatus::Unreadable);
    const std::string save = rig.dir + "/game.json";
    ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0);
    const LoadedGame loaded = loadSavedGame(save);
    EXPECT_EQ(loaded.status, SavedGameStatus::SetAside);
    EXPECT_FALSE(fs::exists(save));
    EXPECT_TRUE(fs::is_fifo(save + ".bad"));
}

// hi.dat of another user (mode 0600, or 0 here) is there: it is not the empty list, and it is
// left as it is when a game ends; the results wait beside it until it can be read.
TEST(DataFiles, AnUnreadableHiDatIsLeftAloneAndTheResultsWait)
{
    GameRig rig;
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath, kBase));
    const std::string before = readText(rig.hiPath);
    const std::string save = rig.dir + "/game.json";
    writeText(save, kSaveText);
    fs::permissions(rig.dir, fs::perms::all);
    fs::permissions(rig.hiPath, fs::perms::none);

    const int status = inChildAsAnotherUser([&] {
        HiscoreStore store(rig.hiPath);
        store.setSavedGame(save, {});
        if (store.load().status != HiscoreFileStatus::Unreadable || !store.unreadable()) {
            return 1;
        }
        HiscoreList shown = resetHiscoreList();
        bool changed = false;
        if (store.storeResults(kAnn, shown, changed) != ResultsFate::Kept) {
            return 2;
        }
        if (shown[0].name != "Ann" || !changed) {
            return 3;
        }
        const char *refused = store.reset();
        return refused && std::string_view(refused) == kHiscoreUnreadableMessage ? 0 : 4;
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(readText(rig.hiPath), before) << "hi.dat is left alone";
    EXPECT_TRUE(fs::exists(rig.hiPath + kPendingResultsSuffix)) << "the results wait";
    EXPECT_FALSE(fs::exists(save)) << "the game's results are safe, so its save went";

    // Once hi.dat can be read, the results enter it, once.
    fs::permissions(rig.hiPath, fs::perms::owner_read | fs::perms::owner_write);
    HiscoreStore store(rig.hiPath);
    const HiscoreRead read = store.load();
    EXPECT_EQ(read.status, HiscoreFileStatus::Read);
    EXPECT_EQ(timesListed(read.list, "Ann"), 1);
    EXPECT_EQ(read.list[3].name, "Ann");
    EXPECT_FALSE(fs::exists(rig.hiPath + kPendingResultsSuffix));
    EXPECT_TRUE(store.finishPending());
    EXPECT_EQ(timesListed(readHiscoreFile(rig.hiPath), "Ann"), 1);
}

// Every place a program can die while it enters a finished game's results, as the files are
// left there: the next start finds the results in hi.dat exactly once and the game's save
// gone; or, when nothing was written yet, the results out and the game still to continue.
TEST(DataFiles, AFinishedGamesResultsEnterOnceWhereverTheProgramDied)
{
    HiscoreList merged = kBase;
    ASSERT_TRUE(mergeResults(merged, kAnn));
    PendingResults pending{kAnn, textChecksum(kSaveText), textChecksum(formatHiscores(merged))};
    const struct
    {
        const char *what;
        bool pendingFile;
        bool save;
        bool hiDatWritten;
        bool entered; // after the next start
    } cases[] = {
        {"before anything was written", false, true, false, false},
        {"after the pending file", true, true, false, true},
        {"after the save went", true, false, false, true},
        {"after hi.dat was written", true, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GameRig rig;
        const std::string save = rig.dir + "/game.json";
        ASSERT_TRUE(writeHiscoreFile(rig.hiPath, c.hiDatWritten ? merged : kBase));
        if (c.save) {
            writeText(save, kSaveText);
        }
        if (c.pendingFile) {
            writeText(rig.hiPath + kPendingResultsSuffix, formatPendingResults(pending));
        }
        HiscoreStore store(rig.hiPath);
        store.setSavedGame(save, {});
        EXPECT_TRUE(store.finishPending());
        const HiscoreList now = readHiscoreFile(rig.hiPath);
        EXPECT_EQ(timesListed(now, "Ann"), c.entered ? 1 : 0);
        EXPECT_EQ(fs::exists(save), !c.entered) << "the game is offered again iff its results "
                                                   "are not in";
        EXPECT_FALSE(fs::exists(rig.hiPath + kPendingResultsSuffix));
    }

    // A pending file names the save of its own game only: a game begun since stays.
    GameRig rig;
    const std::string save = rig.dir + "/game.json";
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath, kBase));
    writeText(save, "a newer game");
    writeText(rig.hiPath + kPendingResultsSuffix, formatPendingResults(pending));
    HiscoreStore store(rig.hiPath);
    store.setSavedGame(save, {});
    EXPECT_TRUE(store.finishPending());
    EXPECT_EQ(readText(save), "a newer game");
    EXPECT_EQ(timesListed(readHiscoreFile(rig.hiPath), "Ann"), 1);
}

TEST(DataFiles, PendingResultsReadBackAndATornFileIsRefused)
{
    const PendingResults pending{
        {{"Ann", 650}, {"Tom & \"Jo\"", -3}, {"", 0}}, std::nullopt, textChecksum("x")};
    const std::string text = formatPendingResults(pending);
    EXPECT_EQ(parsePendingResults(text), pending);
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        const std::optional<PendingResults> read = parsePendingResults(text.substr(0, cut));
        // A cut at the end of a line reads fewer results, which is fine only when whole:
        // the file is only ever replaced whole, so any cut is a file the game did not write.
        if (read) {
            EXPECT_EQ(text[cut - 1], '\n') << "cut at " << cut;
        }
    }
    EXPECT_FALSE(parsePendingResults("Hexaroll results 1\nsave none\nafter none\nx Ann\n"));
    EXPECT_NE(textChecksum("ab"), textChecksum("ba"));
}

// A full disk (no byte can be written): the result is told as not stored, hi.dat keeps its
// list and the game's save stays to be continued; the next try stores it once.
TEST(DataFiles, AResultThatCannotBeWrittenKeepsItsGameUntilStored)
{
    GameRig rig;
    const std::string save = rig.dir + "/game.json";
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath, kBase));
    const std::string before = readText(rig.hiPath);
    writeText(save, kSaveText);
    HiscoreStore store(rig.hiPath);
    store.setSavedGame(save, {});
    HiscoreList shown = store.load().list;
    bool changed = false;
    {
        RefusedWrites full;
        EXPECT_EQ(store.storeResults(kAnn, shown, changed), ResultsFate::NotStored);
        EXPECT_FALSE(store.finishPending());
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(shown[3].name, "Ann") << "the list shown has the result";
    EXPECT_EQ(readText(rig.hiPath), before);
    EXPECT_EQ(readText(save), kSaveText);
    EXPECT_FALSE(fs::exists(rig.hiPath + kPendingResultsSuffix));

    EXPECT_TRUE(store.finishPending()) << "the disk has room again";
    EXPECT_EQ(timesListed(readHiscoreFile(rig.hiPath), "Ann"), 1);
    EXPECT_FALSE(fs::exists(save));
    EXPECT_TRUE(store.finishPending());
    EXPECT_EQ(timesListed(readHiscoreFile(rig.hiPath), "Ann"), 1);
}

// A full disk with no save to continue the game from (none was ever written, or the latest
// save failed and the file holds an older move): the results are told as lost rather than
// kept in a save, and a later try still stores them once.
TEST(DataFiles, AResultThatCannotBeWrittenWithoutACurrentSaveIsToldAsLost)
{
    struct Case
    {
        const char *what;
        bool saveOnDisk;
        bool latestSaveWritten;
        ResultsFate fate;
    };
    const Case cases[] = {
        {"the latest save is on disk", true, true, ResultsFate::NotStored},
        {"no save was ever written", false, false, ResultsFate::Lost},
        {"the latest save failed, an older one is there", true, false, ResultsFate::Lost},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GameRig rig;
        const std::string save = rig.dir + "/game.json";
        ASSERT_TRUE(writeHiscoreFile(rig.hiPath, kBase));
        if (c.saveOnDisk) {
            writeText(save, kSaveText);
        }
        HiscoreStore store(rig.hiPath);
        store.setSavedGame(save, [&c] { return c.latestSaveWritten; });
        HiscoreList shown = store.load().list;
        bool changed = false;
        {
            RefusedWrites full;
            EXPECT_EQ(store.storeResults(kAnn, shown, changed), c.fate);
        }
        EXPECT_TRUE(changed);
        EXPECT_TRUE(store.finishPending()) << "the disk has room again";
        EXPECT_EQ(timesListed(readHiscoreFile(rig.hiPath), "Ann"), 1);
    }
}

// Results are merged into hi.dat as it is when they are written, not into the list read at the
// start: what was entered meanwhile stays.
TEST(DataFiles, ResultsMergeIntoHiDatAsItIsWhenWritten)
{
    GameRig rig;
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath, kBase));
    HiscoreStore store(rig.hiPath);
    HiscoreList shown = store.load().list;
    HiscoreList meanwhile = kBase;
    mergeResults(meanwhile, {{"Other", 850}});
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath, meanwhile));
    bool changed = false;
    EXPECT_EQ(store.storeResults(kAnn, shown, changed), ResultsFate::Stored);
    const HiscoreList now = readHiscoreFile(rig.hiPath);
    EXPECT_EQ(now[1].name, "Other");
    EXPECT_EQ(now[4].name, "Ann");
    EXPECT_EQ(shown[1].name, "Other") << "the list shown is the one written";
}

TEST(DataFiles, AReadOnlyStoreWritesNothing)
{
    GameRig rig;
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath, kBase));
    const std::string before = readText(rig.hiPath);
    HiscoreStore store(rig.hiPath);
    store.setReadOnly(true);
    HiscoreList shown = store.load().list;
    bool changed = false;
    EXPECT_EQ(store.storeResults(kAnn, shown, changed), ResultsFate::ReadOnly);
    EXPECT_TRUE(changed);
    EXPECT_STREQ(store.reset(), kHiscoreResetReadOnlyMessage);
    EXPECT_EQ(readText(rig.hiPath), before);
    EXPECT_FALSE(fs::exists(rig.hiPath + kPendingResultsSuffix));
}

// A link planted under the name the new file used to have is never written through, and two
// writers at once never mix their files.
TEST(DataFiles, NewFilesAreTheWritersOwn)
{
    GameRig rig;
    const std::string outside = rig.dir + "/outside";
    fs::create_directory(rig.dir + "/data");
    const std::string path = rig.dir + "/data/hi.dat";
    writeText(outside, "not the game's");
    fs::create_symlink(outside, path + ".new");
    fs::create_symlink(rig.dir + "/made-through-a-link", path + ".new-1");
    ASSERT_TRUE(writeHiscoreFile(path, kBase));
    EXPECT_EQ(readText(outside), "not the game's");
    EXPECT_FALSE(fs::exists(rig.dir + "/made-through-a-link"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(readHiscoreFile(path)[0].name, "A");

    const std::string a = formatHiscores(kBase);
    const std::string b = formatHiscores(resetHiscoreList());
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            const FileRead read = readRegularFile(path, 1 << 16);
            if (read.status == FileReadStatus::Read && read.text != a && read.text != b) {
                ++torn;
            }
        }
    });
    std::thread writerA([&] {
        for (int i = 0; i < 300; ++i) {
            replaceFileAtomically(path, a);
        }
    });
    std::thread writerB([&] {
        for (int i = 0; i < 300; ++i) {
            replaceFileAtomically(path, b);
        }
    });
    writerA.join();
    writerB.join();
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    // Nothing is left over beside it but the two planted links.
    int besides = 0;
    for (const auto &entry : fs::directory_iterator(rig.dir + "/data")) {
        besides += entry.path().filename() != "hi.dat" ? 1 : 0;
    }
    EXPECT_EQ(besides, 2);
    removeLeftoverNewFiles(path);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".new-1")));
    EXPECT_TRUE(fs::exists(outside));
}

// Every save that could not be read is kept under a name of its own; one that cannot even be
// moved is left where it is, and said so.
TEST(DataFiles, EveryBadSaveIsKeptNumbered)
{
    GameRig rig;
    const std::string save = rig.dir + "/game.json";
    const char *const bad[] = {"first", "second", "third"};
    for (const char *text : bad) {
        writeText(save, text);
        EXPECT_EQ(loadSavedGame(save).status, SavedGameStatus::SetAside);
    }
    EXPECT_EQ(readText(save + ".bad"), "first");
    EXPECT_EQ(readText(save + ".bad.2"), "second");
    EXPECT_EQ(readText(save + ".bad.3"), "third");
    writeText(save, "fourth");
    EXPECT_EQ(loadSavedGame(save).asideAs, save + ".bad.4");

    writeText(save, "fifth");
    // A folder nobody may write into (0555).
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(rig.dir, readOnly);
    const int status =
        inChildAsAnotherUser([&] { return static_cast<int>(loadSavedGame(save).status); });
    fs::permissions(rig.dir, fs::perms::owner_all);
    EXPECT_EQ(status, static_cast<int>(SavedGameStatus::LeftInPlace));
    EXPECT_EQ(readText(save), "fifth") << "left as it was";
    EXPECT_FALSE(fs::exists(save + ".bad.5"));
}

// One program at a time writes into a data folder; the lock goes with the program that held
// it, however it ends.
TEST(DataFiles, ASecondProgramFindsTheDataFolderTaken)
{
    GameRig rig;
    {
        const DataFolderLock first(rig.dir);
        EXPECT_EQ(first.state(), DataFolderLock::State::Held);
        const DataFolderLock second(rig.dir);
        EXPECT_EQ(second.state(), DataFolderLock::State::HeldElsewhere);
    }
    EXPECT_EQ(DataFolderLock(rig.dir).state(), DataFolderLock::State::Held);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const DataFolderLock held(rig.dir);
        const char state = held.state() == DataFolderLock::State::Held ? 'y' : 'n';
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'y');
    EXPECT_EQ(DataFolderLock(rig.dir).state(), DataFolderLock::State::HeldElsewhere);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(DataFolderLock(rig.dir).state(), DataFolderLock::State::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}
