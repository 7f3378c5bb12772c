// The history of finished games: one record per game, every decision of every turn, kept in a
// file of the game's own beside hi.dat. Records are only ever appended; a record cut short by a
// kill is never read as a game, and every record before it stays whole.
#pragma once

#include "game_state.h"
#include "translatable.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexaroll {

inline constexpr const char *kHistoryFile = "history.jsonl";
// The version this program writes and the newest it reads.
inline constexpr int kHistoryVersion = 1;

inline constexpr const char *kHistoryNewerMessage =
    HEXAROLL_TR_NOOP("Game", "The game history was written by a newer version of Hexaroll. It is "
                             "left as it is, and no game is added to it.");
inline constexpr const char *kHistoryForeignMessage =
    HEXAROLL_TR_NOOP("Game", "The file history.jsonl in the data folder is not a game history. "
                             "It is left as it is, and no game is added to it.");
inline constexpr const char *kHistoryDamagedMessage =
    HEXAROLL_TR_NOOP("Game", "%1 damaged games in the game history were skipped. They are kept "
                             "in the file as they are.");
inline constexpr const char *kHistoryUnreadableMessage =
    HEXAROLL_TR_NOOP("Game", "The game history cannot be read.");

// One throw of a turn: the faces of the six dice after it, die 1 first, and which of them were
// held through it (never on the turn's first throw).
struct HistoryThrow
{
    std::array<int, kDice> dice{};
    std::array<bool, kDice> held{};
    bool operator==(const HistoryThrow &) const = default;
};

// One turn as it stands: its throws and the entry that ended it. An entry taken back by the undo
// is not kept; the throws made after the undo belong to the same turn.
struct HistoryTurn
{
    int seat = 1; // 1..4
    std::vector<HistoryThrow> throws;
    int row = 0; // the category entered (GameState row 1..21, never 7)
    int score = 0;
    bool operator==(const HistoryTurn &) const = default;
};

struct HistoryPlayer
{
    std::string name;
    int level = 0; // 0 a person, else the computer's level (GameState::ComputerLevel)
    // The entries in board order (categories()), as the board showed them at the end.
    std::array<int, kCategoriesPerPlayer> scores{};
    int total = 0;
    bool operator==(const HistoryPlayer &) const = default;
};

struct GameRecord
{
    std::string id;       // unique per game, kept from its start (also through a save)
    std::string finished; // ISO 8601 local time with its offset: 2026-12-25T15:04:05+01:00
    std::int64_t finishedUtc = 0; // seconds since 1970 (UTC), the same moment
    std::vector<HistoryPlayer> players; // in seat order
    std::vector<HistoryTurn> turns;     // in order of play; empty for a game whose moves
                                        // were not all seen (resumed from an older save)
    int winner = 1;                     // seat, as EndGame names it
    // Points each seat gave away against the engine's best moves, once computed.
    std::optional<std::vector<double>> costs;
    bool operator==(const GameRecord &) const = default;
};

// Upper sum, bonus and total of a player's entries.
int upperSumOf(const HistoryPlayer &p);
int bonusOf(const HistoryPlayer &p);
int totalOf(const HistoryPlayer &p);
// "person", "easy", "medium", "hard".
const char *levelWord(int level);

// A line of the file, without its line end.
std::string formatRecord(const GameRecord &record);
std::string formatCostLine(const std::string &id, const std::vector<double> &costs);
std::string historyHeaderLine();
// A record line read back; nothing (and `why`) when it is not a whole, consistent game.
std::optional<GameRecord> parseRecord(std::string_view line, std::string *why = nullptr);

enum class HistoryStatus {
    Missing, // no history yet: an empty one
    Ok,
    Newer,      // written by a newer version: read nothing, add nothing
    Foreign,    // not a game history: read nothing, add nothing
    Unreadable, // could not be opened or read
};

struct HistoryContents
{
    HistoryStatus status = HistoryStatus::Missing;
    std::vector<GameRecord> games; // in order of play, each with its costs when known
    int damaged = 0;               // record lines skipped
    // A game may be added (Missing or Ok).
    bool writable() const
    {
        return status == HistoryStatus::Missing || status == HistoryStatus::Ok;
    }
};

HistoryContents parseHistory(std::string_view text);
HistoryContents readHistory(const std::string &path);
// The message for the player about `contents`, English (to be looked up), or empty when all is
// well. A damaged count is told with its number filled in.
std::string historyProblem(const HistoryContents &contents, const TextLookup &translate = {});

// Appends to the history file. Each line is written whole with one write at the file's end;
// a line cut short by a kill (the file not ending in a line end) is cut off before the next
// append, so it is never glued to a new record. Safe to call from several threads.
class HistoryFile
{
public:
    explicit HistoryFile(std::string path) : m_path(std::move(path)) {}
    const std::string &path() const { return m_path; }

    enum class Result { Added, AlreadyThere, Refused, Failed };
    // Adds a finished game, unless a game with its id is already among the latest ones (a game
    // finished again after a kill between the append and the removal of its save).
    Result append(const GameRecord &record);
    // Adds the costs of a game already in the file.
    Result appendCosts(const std::string &id, const std::vector<double> &costs);
    // Flushes what was appended to the disk (slow; not for the GUI thread).
    void sync();

private:
    Result appendLine(const std::string &line, const std::string *duplicateId);
    std::string m_path;
    std::mutex m_mutex;
};

// Follows a game in progress from the state after every move and keeps its decisions, so that
// the game enters the history with all of them when it is finished.
class GameLog
{
public:
    // A new game from its start (the setup confirmed).
    void begin(const GameState &s, std::string id);
    // After every move of the game in progress.
    void observe(const GameState &s);
    // The game is over: the record of it, finished at `utcSeconds`.
    GameRecord finish(const GameState &s, std::int64_t utcSeconds);

    const std::string &id() const { return m_id; }
    bool complete() const { return m_complete; }
    const std::vector<HistoryTurn> &turns() const { return m_turns; }

    // The decisions so far as text for the saved game, and read back; a game resumed without
    // them (or with text that does not fit the state) goes on with an incomplete log.
    std::string save() const;
    void resume(const GameState &s, std::string_view saved);

private:
    void rebase(const GameState &s);
    std::string m_id;
    bool m_complete = false;
    std::vector<HistoryTurn> m_turns;
    HistoryTurn m_current; // the turn in progress (no throw yet: none)
    // What the last observation saw.
    std::array<int, kMaxPlayers + 1> m_throwsLeft{};
    std::array<std::uint32_t, kMaxPlayers + 1> m_used{};
    std::array<int, kDice> m_dice{};
};

// A fresh game id: 16 hexadecimal digits.
std::string newGameId();
// ISO 8601 local time with offset for a moment.
std::string localTimeText(std::int64_t utcSeconds);

// The history as CSV: a header row, then one row per player per game.
std::string historyCsv(const std::vector<GameRecord> &games);

} // namespace hexaroll
