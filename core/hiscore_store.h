// The five best results and their file hi.dat.
#pragma once

#include "game_state.h"
#include "translatable.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hexaroll {

inline constexpr const char *kResetName = "ABC";

struct HiscoreEntry
{
    std::string name;
    int score = 0;
    bool operator==(const HiscoreEntry &) const = default;
};
using HiscoreList = std::array<HiscoreEntry, kHiscorePlaces>; // place 1 first

// Reads a hi-score file's text: one field per line (CRLF or LF), names bare or in double
// quotes. A place whose name or score line is missing, or whose score is not a decimal in the
// 16-bit range, reads as the reset entry ("ABC", 0). The list comes out in descending order of
// score, equal scores in the order of the text. Never fails.
HiscoreList parseHiscores(std::string_view text);
// True when reading `text` throws away what is not a short list: a place whose score line is
// there but is no score (two blank lines aside), text past the ten lines, or a text with
// nothing of a list in it. A file that ends early (empty, or cut after a few places) is not
// damaged.
bool hiscoreTextDamaged(std::string_view text);
// The file text: ten CRLF lines, names in double quotes, scores bare. Line breaks within a
// name are written as blanks so that the name stays one field.
std::string formatHiscores(const HiscoreList &list);
HiscoreList resetHiscoreList();

// Reads `path`; a missing or unreadable file gives the reset list.
HiscoreList readHiscoreFile(const std::string &path);

enum class HiscoreFileStatus {
    Read,
    Missing,    // no hi.dat yet: the reset list
    Unreadable, // a hi.dat that cannot be read (another user's, a FIFO, ...): left alone
};
struct HiscoreRead
{
    HiscoreFileStatus status = HiscoreFileStatus::Missing;
    HiscoreList list = resetHiscoreList(); // the reset list unless Read
    std::string text;                      // the file's text when Read
};
HiscoreRead loadHiscoreFile(const std::string &path);
// Replaces `path` atomically (a new file beside it, flushed, renamed over the old one).
// Returns false and leaves the old file untouched when anything fails.
bool writeHiscoreFile(const std::string &path, const HiscoreList &list);

HiscoreList hiscoresOf(const GameState &s);
void setHiscores(GameState &s, const HiscoreList &list);

void LoadHiscores(GameState &s, const std::string &path);
// Merges the four totals (player order) into the list; true when the list changed.
bool InsertResults(GameState &s, const std::array<int, 4> &totals,
                   const std::array<std::string, 4> &names);
// The same merge on a list of its own, for any number of results in order.
bool mergeResults(HiscoreList &list, const std::vector<HiscoreEntry> &results);
bool SaveHiscores(const GameState &s, const std::string &path);
// The caption of a hi-score window row: score text, two blanks, the name.
std::string hiscoreRowText(const HiscoreEntry &e);

// ---- The results of finished games on their way into hi.dat.
//
// A finished game's results enter hi.dat exactly once, wherever the program dies. Before
// hi.dat is written they are kept in a file of their own beside it (hi.dat + ".pending") with
// the text hi.dat will have once they are in; then the game's save goes, then hi.dat is
// replaced, then the pending file goes. A program that finds a pending file at its start
// finishes the job: when hi.dat already has the text written down, the results are in;
// otherwise they are merged into hi.dat as it is now. Every step is a whole-file replacement
// or a removal, each flushed before the next.

inline constexpr const char *kPendingResultsSuffix = ".pending";

// The text of the pending file, and back. `after` is the text hi.dat has once the results are
// in (none while hi.dat cannot be read); `save` the size and checksum of the finished game's
// save, so that only that save is removed.
struct PendingResults
{
    std::vector<HiscoreEntry> results;
    std::optional<std::string> save;  // checksum of the save's text; none when there was none
    std::optional<std::string> after; // checksum of hi.dat's text with the results in
    bool operator==(const PendingResults &) const = default;
};
std::string formatPendingResults(const PendingResults &pending);
std::optional<PendingResults> parsePendingResults(std::string_view text);
// A checksum of a file's text that names its size too (64-bit FNV-1a, hexadecimal).
std::string textChecksum(std::string_view text);

// What became of a finished game's results.
enum class ResultsFate {
    Stored,    // they are in hi.dat
    Kept,      // hi.dat cannot be written (or read) now: they wait beside it, for this program's
               // next try or the next start
    NotStored, // nothing could be written: the game's save stays, to be continued
    Lost,      // nothing could be written, and no save holds the game as it was before its last
               // entry: the results wait in memory while the program runs
    ReadOnly,  // this program may not write into its data folder
};

// Told on screen when hi.dat or the results could not be dealt with.
inline constexpr const char *kResultsKeptMessage = HEXAROLL_TR_NOOP(
    "Game", "The results could not be entered into hi.dat. They are kept in the data folder "
            "and entered as soon as hi.dat can be written.");
inline constexpr const char *kResultsNotStoredMessage = HEXAROLL_TR_NOOP(
    "Game", "The results could not be stored: nothing can be written in the data folder. The "
            "game stays saved as it was before its last entry; continue it and make that entry "
            "again to store them.");
inline constexpr const char *kResultsLostMessage = HEXAROLL_TR_NOOP(
    "Game", "The results could not be stored: nothing can be written in the data folder, and "
            "the game could not be saved either. They are entered if the folder can be written "
            "before the program ends.");
inline constexpr const char *kResultsReadOnlyMessage = HEXAROLL_TR_NOOP(
    "Game", "This game has its data folder read-only: the results are not stored.");
inline constexpr const char *kHiscoreUnreadableMessage = HEXAROLL_TR_NOOP(
    "Game", "hi.dat in the data folder cannot be read. It is left as it is, and results wait "
            "beside it until it can be read.");
// A hi.dat that was found damaged is moved to hi.dat.bad (then .bad.2 ...) before it is first
// written over, so that what it held can still be looked at.
inline constexpr const char *kDamagedHiscoreSuffix = ".bad";
inline constexpr const char *kHiscoreSetAsideMessage = HEXAROLL_TR_NOOP(
    "Game", "hi.dat in the data folder was not a hi-score list the game can read. It was set "
            "aside as %1 before a new hi.dat was written.");
inline constexpr const char *kHiscoreResetFailedMessage =
    HEXAROLL_TR_NOOP("Game", "The hi-score list could not be reset: hi.dat cannot be written.");
inline constexpr const char *kHiscoreResetReadOnlyMessage = HEXAROLL_TR_NOOP(
    "Game", "This game has its data folder read-only: the hi-score list is not reset.");

// Where the store's file work for a finished game is done. While work handed over has not
// run, nothing else touches the store.
class ResultsRunner
{
public:
    virtual ~ResultsRunner() = default;
    // Runs `work` away from the caller's thread, in the order handed over, then `done` back on
    // the caller's thread, from its event loop.
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;
    // Returns once all the work handed over has run (its `done` may still be on its way).
    virtual void wait() = 0;
};

// hi.dat and the results on their way into it, for one program.
class HiscoreStore
{
public:
    explicit HiscoreStore(std::string path);

    const std::string &path() const { return m_path; }
    std::string pendingPath() const { return m_path + kPendingResultsSuffix; }

    // A program that is not the one that writes into its data folder reads hi.dat but
    // writes nothing.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }
    // The file of the game in progress, which goes with the game's results; `settle` returns
    // once every save asked for is on disk (or has failed), true when the latest of them was
    // written. It is called on the thread that stores results.
    void setSavedGame(std::string path, std::function<bool()> settle);

    // Enters the results a program left pending (its own earlier ones too), then reads hi.dat.
    HiscoreRead load();
    // Enters results left pending, if any; true when none wait any more.
    bool finishPending();
    // Enters a finished game's results (player order). `list` is the list shown: the merge
    // of the results into hi.dat as it is now (into `list` itself while hi.dat cannot be
    // read); true in `changed` when the results changed it.
    ResultsFate storeResults(const std::vector<HiscoreEntry> &results, HiscoreList &list,
                             bool &changed);
    // The hi-score window's reset; nothing is written while hi.dat cannot be read, which the
    // player is told of. The message to show, or none.
    const char *reset();

    bool unreadable() const { return m_unreadable; }
    // The name a damaged hi.dat was set aside as since the last call, to tell the player.
    std::optional<std::string> takeSetAside();

private:
    // Before `now`, the file read from hi.dat, is written over: a damaged one is set aside.
    // False when it could not be, and hi.dat must not be written.
    bool setAsideIfDamaged(const HiscoreRead &now);
    std::optional<std::string> saveChecksum() const;
    void dropSave(const std::optional<std::string> &checksum);
    // The results that wait: the pending file's and those not even written down.
    std::optional<PendingResults> waiting();
    // Writes what waits; the fate of the results.
    ResultsFate enter(PendingResults pending, HiscoreList *merged, bool *changed);

    std::string m_path;
    std::string m_savePath;
    std::function<bool()> m_settle;
    bool m_readOnly = false;
    bool m_unreadable = false;
    std::optional<std::string> m_setAside;
    // Results that could not even be written down beside hi.dat, for the next try.
    std::optional<PendingResults> m_unwritten;
};

} // namespace hexaroll
