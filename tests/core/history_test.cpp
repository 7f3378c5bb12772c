// The history of finished games: what a game leaves in it, read back, exported, resumed,
// and what becomes of damaged and foreign files.
#include "fakes.h"
#include "game_flow.h"
#include "history.h"
#include "saved_game.h"
#include "score_sheet.h"

#include <clocale>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace hexaroll;
using namespace hexaroll::testing;
namespace fs = std::filesystem;

namespace {

// Keeps the game's log as the program does: every move observed, the decisions in every
// save, the record made when the game is over.
class LogRecorder : public GameRecorder
{
public:
    explicit LogRecorder(GameState &s) : m_s(s) {}
    void gameMoved() override
    {
        log.observe(m_s);
        save = captureGame(m_s);
        save.decisions = log.save();
    }
    void gameClosed() override
    {
        if (gameOver(m_s)) {
            record = log.finish(m_s, 1766671445);
        } else {
            log.begin(m_s, newGameId());
        }
    }
    GameLog log;
    SavedGame save;
    std::optional<GameRecord> record;

private:
    GameState &m_s;
};

// A game over the fake view whose log is kept as the program keeps it, started: the setup
// is up.
struct LoggedGame : GameRig
{
    LoggedGame()
    {
        game.setRecorder(&recorder);
        game.StartGame();
    }
    LogRecorder recorder{state};
};

// Plays a whole game of `players` with seeded dice, holds, several throws, undos and choices,
// through the game's own operations. With `stopAfter`, returns after that many moves.
struct RandomPlayer
{
    std::mt19937 random;
    int moves = 0;

    // One move of the current player; false once the game is over.
    bool step(GameRig &rig)
    {
        GameState &s = rig.state;
        Game &g = rig.game;
        if (gameOver(s)) {
            return false;
        }
        ++moves;
        const int p = s.CurrentPlayer;
        std::uniform_int_distribution<int> die(1, 6);
        auto throwNow = [&] { rig.throwDice({die(random), die(random), die(random), die(random),
                                             die(random), die(random)}); };
        if (s.MayChoose == 0) {
            throwNow();
            return true;
        }
        const int choice = int(random() % 10);
        if (choice < 4 && s.ThrowsLeft[p] > 0 && s.DieWork[1] != 0) {
            for (int k = 1; k <= kDice; ++k) {
                if (random() % 3 == 0) {
                    g.ToggleHold(k);
                }
            }
            throwNow();
            return true;
        }
        std::vector<int> free;
        for (const Category &c : categories()) {
            if (s.UsedTable[p][c.row] == 0) {
                free.push_back(c.row);
            }
        }
        EXPECT_TRUE(g.ChooseCategory(free[random() % free.size()]));
        // Now and then the entry is taken back and made again.
        if (!gameOver(s) && random() % 8 == 0) {
            g.UndoChoice();
        }
        return true;
    }
};

// `text` with the first `from` in it replaced by `to`.
std::string replacedIn(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

GameRecord playWholeGame(int players, unsigned seed, std::array<int, 5> levels = {})
{
    LoggedGame rig;
    rig.state.ComputerLevel = {};
    rig.game.ConfirmSetup(players, {"Ann", "Bo, \"the\" second", "Cid", "Dot"});
    // The levels only mark the record; every move is made here as a person's.
    RandomPlayer player{std::mt19937(seed)};
    while (player.step(rig)) {
    }
    EXPECT_TRUE(rig.recorder.record.has_value());
    GameRecord record = *rig.recorder.record;
    // What the board shows at the end is what the record keeps.
    for (int p = 1; p <= players; ++p) {
        const HistoryPlayer &kept = record.players[p - 1];
        EXPECT_EQ(numberText(kept.total), cellText(rig.state, p, kTotalCell));
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            EXPECT_EQ(numberText(kept.scores[c]),
                      cellText(rig.state, p, categories()[c].cell));
        }
    }
    EXPECT_EQ(record.winner, winnerOf(rig.state));
    for (int p = 0; p < players; ++p) {
        record.players[p].level = levels[p];
    }
    return record;
}

} // namespace

TEST(History, AFinishedGameKeepsEveryDecisionAndReadsBackAsItWas)
{
    for (const int players : {1, 2, 4}) {
        SCOPED_TRACE(players);
        const GameRecord record = playWholeGame(players, 17u + unsigned(players), {0, 3, 1, 2});
        ASSERT_EQ(record.turns.size(), std::size_t(20 * players));
        // Several throws, holds among them, in some turns.
        int rethrows = 0;
        int holds = 0;
        for (const HistoryTurn &t : record.turns) {
            rethrows += int(t.throws.size()) - 1;
            for (const HistoryThrow &th : t.throws) {
                holds += int(std::count(th.held.begin(), th.held.end(), true));
            }
        }
        EXPECT_GT(rethrows, 0);
        EXPECT_GT(holds, 0);
        std::string why;
        const std::optional<GameRecord> back = parseRecord(formatRecord(record), &why);
        ASSERT_TRUE(back) << why;
        EXPECT_EQ(*back, record);
        EXPECT_EQ(record.finished.size(), std::string("2025-12-25T14:04:05+01:00").size());
    }
}

// A record is read to the same game however its JSON is written: the lines the game writes
// take a quicker way through the reader than lines with blanks, escapes or keys of their own,
// and both must come to the same record.
TEST(History, EveryWayOfWritingARecordReadsToTheSameGame)
{
    GameRecord record = playWholeGame(2, 5, {0, 3});
    record.players[1].name = "\xc3\x85sa \xe9\x9b\xaa \xf0\x9f\x8e\xb2"; // Åsa, a CJK sign, a die
    record.costs = std::vector<double>{12.3, 4.0};
    const std::string line = formatRecord(record);
    const auto replaced = [&line](std::string_view from, std::string_view to) {
        return replacedIn(line, from, to);
    };
    // The seat of the first turn (a digit 1..4) as \u0031..\u0034.
    const std::size_t firstTurn = line.find("\"turns\":[\"") + 10;
    const std::string escapedTurn =
        line.substr(0, firstTurn) + "\\u003" + line.substr(firstTurn, std::string::npos);
    const struct
    {
        const char *what;
        std::string text;
    } cases[] = {
        {"as written", line},
        {"blanks between the parts", replaced(",\"utc\":", " , \"utc\" :\t")},
        {"a blank after the end", line + " "},
        {"a key of its own first", replaced("{\"id\":", "{\"note\":[1,{\"a\":null}],\"id\":")},
        {"a key of its own last", line.substr(0, line.size() - 1) + ",\"later\":true}"},
        {"an escaped name", replaced("\"name\":\"Ann\"", "\"name\":\"A\\u006en\"")},
        {"an escaped seat in a turn", escapedTurn},
        {"a cost as a whole number", replaced(",4.0]", ",4]")},
        {"a cost with an exponent", replaced("[12.3,", "[1.23e1,")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        const std::optional<GameRecord> back = parseRecord(c.text, &why);
        ASSERT_TRUE(back) << why << "\n" << c.text;
        EXPECT_EQ(*back, record);
    }
}

// Lines that are not JSON, or whose values are not the record's, are refused whether they
// look like the game's own lines or not.
TEST(History, ALineOfTheGamesShapeWithBadJsonOrValuesIsRefused)
{
    GameRecord record = playWholeGame(2, 6);
    record.players[1].name = "Bo";
    record.costs = std::vector<double>{12.3, 4.5};
    const std::string line = formatRecord(record);
    ASSERT_TRUE(parseRecord(line));
    const auto replaced = [&line](std::string_view from, std::string_view to) {
        return replacedIn(line, from, to);
    };
    const std::size_t score = line.find("\"scores\":[") + 10;
    const std::size_t scoreEnd = line.find(',', score);
    const std::string firstScore = line.substr(score, scoreEnd - score);
    const auto withScore = [&](const std::string &text) {
        return line.substr(0, score) + text + line.substr(scoreEnd);
    };
    const std::string utc = "\"utc\":" + std::to_string(record.finishedUtc);
    const struct
    {
        const char *what;
        std::string text;
    } cases[] = {
        // Names that are not UTF-8: an overlong form, a surrogate, past U+10FFFF, a byte that
        // never begins a character, a continuation byte alone, a character cut short.
        {"overlong", replaced("\"Ann\"", "\"A\xc0\xaf\"")},
        {"overlong of three", replaced("\"Ann\"", "\"A\xe0\x80\xaf\"")},
        {"surrogate", replaced("\"Ann\"", "\"A\xed\xa0\x80\"")},
        {"past the last character", replaced("\"Ann\"", "\"A\xf4\x90\x80\x80\"")},
        {"never a first byte", replaced("\"Ann\"", "\"A\xf5\x80\x80\x80\"")},
        {"a continuation alone", replaced("\"Ann\"", "\"A\x80n\"")},
        {"cut short", replaced("\"Ann\"", "\"A\xe2\x82\"")},
        {"a control character", replaced("\"Ann\"", "\"A\x01n\"")},
        {"an unknown escape", replaced("\"Ann\"", "\"A\\qn\"")},
        {"a score with a leading zero", withScore("0" + firstScore)},
        {"a score with a fraction", withScore(firstScore + ".0")},
        {"a score with an exponent", withScore(firstScore + "e0")},
        {"a score as a text", withScore("\"" + firstScore + "\"")},
        {"a score past 50", withScore("51")},
        {"twenty-one scores", withScore(firstScore + ",0")},
        {"a fraction of a second", replaced(utc, utc + ".5")},
        {"a time past 64 bits", replaced(utc, "\"utc\":99999999999999999999")},
        {"an unknown level", replaced("\"level\":\"person\"", "\"level\":\"Person\"")},
        {"no winner", replaced(",\"winner\":", ",\"winners\":")},
        {"a winner out of range", replaced(",\"winner\":", ",\"winner\":1")},
        {"text after the end", line + "x"},
        {"a comma after the end", line.substr(0, line.size() - 1) + ",}"},
        {"cut short at the end", line.substr(0, line.size() - 1)},
        {"a cost below zero", replaced("[12.3,", "[-1,")},
        {"a cost past every number", replaced("[12.3,", "[1e999,")},
        {"a cost that is no number", replaced("[12.3,", "[NaN,")},
        {"five costs", replaced("[12.3,", "[1,2,3,12.3,")},
        {"costs for one player", replaced("[12.3,", "[")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parseRecord(c.text)) << c.text;
    }
}

// What the game never writes is refused in a line of the game's own shape, which the quick
// reader meets first, and in one with a blank, which only the JSON reader reads: a key given
// twice (the JSON reader would keep the last), a whole number past 64 bits' signed range (it
// would come back wrapped), a byte-order mark (it would be skipped), nesting past any the game
// writes. The same holds for the lines of costs added later and for the file's first line.
TEST(History, WhatTheGameNeverWritesIsRefusedInEveryLineHoweverItIsWritten)
{
    GameRecord record = playWholeGame(2, 7);
    const std::string plainLine = formatRecord(record);
    record.costs = std::vector<double>{12.5, 4.5};
    const std::string ownShape = formatRecord(record);
    const std::string blanked = replacedIn(ownShape, ",\"players\":[", ", \"players\": [");
    const std::string utc = "\"utc\":" + std::to_string(record.finishedUtc);
    for (const std::string &line : {ownShape, blanked}) {
        std::string why;
        const std::optional<GameRecord> back = parseRecord(line, &why);
        ASSERT_TRUE(back) << why << "\n" << line;
        EXPECT_EQ(*back, record);
    }
    // A change to a line: `from` (the first of it) becomes `to`; with no `from`, `to` goes
    // before the line.
    struct Edit
    {
        const char *what;
        std::string from;
        std::string to;
    };
    const Edit records[] = {
        {"the id twice", "{\"id\":", "{\"id\":\"another\",\"id\":"},
        {"the winner twice", ",\"winner\":", ",\"winner\":1,\"winner\":"},
        {"a player's total twice", ",\"total\":", ",\"total\":0,\"total\":"},
        {"the costs twice", ",\"costs\":", ",\"costs\":[1,1],\"costs\":"},
        {"a key of its own twice", "{\"id\":", "{\"note\":1,\"note\":2,\"id\":"},
        {"a time that wraps to -1", utc, "\"utc\":18446744073709551615"},
        {"a time one past 64 bits' signed range", utc, "\"utc\":9223372036854775808"},
        {"a byte-order mark", "", "\xEF\xBB\xBF"},
        {"nested too deep", "{\"id\":", "{\"note\":[[[[[[[[[[]]]]]]]]]],\"id\":"},
    };
    for (const auto &c : records) {
        for (const std::string &line : {ownShape, blanked}) {
            const std::string text = c.from.empty() ? c.to + line : replacedIn(line, c.from, c.to);
            EXPECT_FALSE(parseRecord(text)) << c.what << ": " << text;
        }
    }

    // A record without its costs, then its costs on a line of their own.
    const std::string costs = formatCostLine(record.id, {12.5, 4.5});
    const HistoryContents whole =
        parseHistory(historyHeaderLine() + "\n" + plainLine + "\n" + costs + "\n");
    ASSERT_EQ(whole.games.size(), 1u);
    EXPECT_EQ(whole.games[0], record);
    const Edit costLines[] = {
        {"the game twice", "{\"costsOf\":", "{\"costsOf\":\"another\",\"costsOf\":"},
        {"the costs twice", ",\"costs\":", ",\"costs\":[1,1],\"costs\":"},
        {"nested too deep", ",\"costs\":", ",\"note\":[[[[[[[[[[]]]]]]]]]],\"costs\":"},
        {"a blank and the costs twice", ",\"costs\":", " ,\"costs\":[1,1], \"costs\":"},
    };
    for (const auto &c : costLines) {
        const HistoryContents contents = parseHistory(
            historyHeaderLine() + "\n" + plainLine + "\n" + replacedIn(costs, c.from, c.to) + "\n");
        EXPECT_EQ(contents.status, HistoryStatus::Ok) << c.what;
        EXPECT_EQ(contents.damaged, 1) << c.what;
        ASSERT_EQ(contents.games.size(), 1u) << c.what;
        EXPECT_FALSE(contents.games[0].costs) << c.what;
    }

    // A first line that is not the game's own is no history of the game's: nothing is read
    // from the file, and nothing is added to it.
    const std::string header = historyHeaderLine();
    const std::string format = std::to_string(kHistoryVersion) + "}";
    ASSERT_TRUE(header.ends_with(format)) << header;
    const struct
    {
        const char *what;
        std::string text;
    } headers[] = {
        {"the format twice", "{\"hexaroll-history\":99," + header.substr(1)},
        {"a format that wraps to -1", replacedIn(header, format, "18446744073709551615}")},
        {"a byte-order mark", "\xEF\xBB\xBF" + header},
    };
    for (const auto &c : headers) {
        const HistoryContents contents = parseHistory(c.text + "\n" + plainLine + "\n");
        EXPECT_EQ(contents.status, HistoryStatus::Foreign) << c.what;
        EXPECT_TRUE(contents.games.empty()) << c.what;
        EXPECT_FALSE(contents.writable()) << c.what;
    }
}

TEST(History, AGameResumedFromItsSaveEntersWhole)
{
    // The same seeded game played through, and cut at several moments into a save that a
    // new game resumes: the records agree in every decision.
    const GameRecord whole = playWholeGame(2, 5);
    for (const int cut : {1, 2, 7, 40, 111}) {
        SCOPED_TRACE(cut);
        LoggedGame first;
        LogRecorder &before = first.recorder;
        first.game.ConfirmSetup(2, {"Ann", "Bo, \"the\" second", "Cid", "Dot"});
        RandomPlayer player{std::mt19937(5)};
        while (player.moves < cut && player.step(first)) {
        }
        const std::optional<SavedGame> saved = parseSavedGame(formatSavedGame(before.save));
        ASSERT_TRUE(saved);

        LoggedGame second;
        LogRecorder &after = second.recorder;
        second.game.ResumeGame(*saved);
        after.log.resume(second.state, saved->decisions);
        EXPECT_EQ(after.log.id(), before.log.id());
        // The dice the first game would have thrown next.
        second.random = first.random;
        // The save was made after the last move; a move that changed nothing saved (an undo
        // with its message) is made again by the same player.
        while (player.step(second)) {
        }
        ASSERT_TRUE(after.record);
        EXPECT_EQ(after.record->turns, whole.turns);
        EXPECT_EQ(after.record->players, whole.players);
    }
}

TEST(History, ASaveWithoutDecisionsStillEntersWithItsScores)
{
    LoggedGame rig;
    rig.game.ConfirmSetup(1, {"Ann", "", "", ""});
    RandomPlayer player{std::mt19937(3)};
    while (player.moves < 30 && player.step(rig)) {
    }
    SavedGame old = rig.recorder.save;
    old.decisions.clear();
    LoggedGame second;
    LogRecorder &after = second.recorder;
    second.game.ResumeGame(old);
    after.log.resume(second.state, old.decisions);
    while (player.step(second)) {
    }
    ASSERT_TRUE(after.record);
    EXPECT_TRUE(after.record->turns.empty());
    EXPECT_EQ(after.record->players[0].total, totalOf(second.state, 1));
    EXPECT_TRUE(parseRecord(formatRecord(*after.record)));
}

class HistoryFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder.path().empty());
        path = (dir / kHistoryFile).string();
    }
    const TempDir folder;
    const fs::path &dir = folder.path();
    std::string path;
};

TEST_F(HistoryFiles, AppendsReadBackInOrderWithTheirCostsAndOnlyOnce)
{
    HistoryFile file(path);
    const GameRecord a = playWholeGame(1, 1);
    GameRecord b = playWholeGame(2, 2);
    EXPECT_EQ(file.append(a), HistoryFile::Result::Added);
    EXPECT_EQ(file.append(b), HistoryFile::Result::Added);
    // A game finished again after a kill between its append and its save's removal.
    EXPECT_EQ(file.append(a), HistoryFile::Result::AlreadyThere);
    EXPECT_EQ(file.appendCosts(b.id, {1.25, 30.5}), HistoryFile::Result::Added);
    const HistoryContents contents = readHistory(path);
    EXPECT_EQ(contents.status, HistoryStatus::Ok);
    EXPECT_EQ(contents.damaged, 0);
    ASSERT_EQ(contents.games.size(), 2u);
    EXPECT_EQ(contents.games[0], a);
    b.costs = std::vector<double>{1.25, 30.5};
    EXPECT_EQ(contents.games[1], b);
    EXPECT_EQ(historyProblem(contents), "");
}

TEST_F(HistoryFiles, DamagedRecordsAreSkippedKeptAndCounted)
{
    HistoryFile file(path);
    const GameRecord a = playWholeGame(1, 1);
    const GameRecord b = playWholeGame(1, 2);
    ASSERT_EQ(file.append(a), HistoryFile::Result::Added);
    std::string text = readText(path);
    std::string changedScore = formatRecord(b);
    // One entry changed: it no longer is what the dice of its turn give.
    const std::size_t at = changedScore.find("\"scores\":[") + 10;
    changedScore.insert(at, "1");
    text += "garbage that is not a record\n" + changedScore + "\n" + "{\"id\":\"x\"}\n" +
            formatRecord(b) + "\n";
    writeText(path, text);
    const HistoryContents contents = readHistory(path);
    EXPECT_EQ(contents.status, HistoryStatus::Ok);
    EXPECT_EQ(contents.games.size(), 2u);
    EXPECT_EQ(contents.damaged, 3);
    EXPECT_EQ(historyProblem(contents),
              "3 damaged games in the game history were skipped. They are kept in the file as "
              "they are.");
    // The damaged lines stay when the next game is added.
    ASSERT_EQ(file.append(playWholeGame(1, 3)), HistoryFile::Result::Added);
    EXPECT_TRUE(readText(path).starts_with(text));
    EXPECT_EQ(readHistory(path).games.size(), 3u);
}

TEST_F(HistoryFiles, ALineCutShortByAKillIsNeverAGameAndIsCutOffBeforeTheNextAppend)
{
    HistoryFile file(path);
    const GameRecord a = playWholeGame(1, 1);
    const GameRecord b = playWholeGame(1, 2);
    ASSERT_EQ(file.append(a), HistoryFile::Result::Added);
    const std::string whole = readText(path);
    const std::string line = formatRecord(b) + "\n";
    for (const std::size_t cut : {std::size_t(1), line.size() / 2, line.size() - 1}) {
        writeText(path, whole + line.substr(0, cut));
        const HistoryContents torn = readHistory(path);
        EXPECT_EQ(torn.games.size(), 1u);
        EXPECT_EQ(torn.damaged, 0);
    }
    ASSERT_EQ(file.append(b), HistoryFile::Result::Added);
    EXPECT_EQ(readText(path), whole + line);
    // A header cut short: the file held no game yet.
    writeText(path, historyHeaderLine().substr(0, 5));
    EXPECT_EQ(readHistory(path).status, HistoryStatus::Missing);
    ASSERT_EQ(file.append(a), HistoryFile::Result::Added);
    EXPECT_EQ(readHistory(path).games.size(), 1u);
}

TEST_F(HistoryFiles, NewerAndForeignFilesAreRefusedAndNeverWritten)
{
    const std::string fixtures = HEXAROLL_FIXTURES "/history/";
    const struct
    {
        const char *fixture;
        HistoryStatus status;
        const char *message;
    } cases[] = {
        {"newer.jsonl", HistoryStatus::Newer, kHistoryNewerMessage},
        {"foreign.csv", HistoryStatus::Foreign, kHistoryForeignMessage},
        {"foreign_json.jsonl", HistoryStatus::Foreign, kHistoryForeignMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string original = readText(fixtures + c.fixture);
        ASSERT_FALSE(original.empty());
        writeText(path, original);
        const HistoryContents contents = readHistory(path);
        EXPECT_EQ(contents.status, c.status);
        EXPECT_TRUE(contents.games.empty());
        EXPECT_FALSE(contents.writable());
        EXPECT_EQ(historyProblem(contents), c.message);
        HistoryFile file(path);
        EXPECT_EQ(file.append(playWholeGame(1, 1)), HistoryFile::Result::Refused);
        EXPECT_EQ(file.appendCosts("x", {1.0}), HistoryFile::Result::Refused);
        EXPECT_EQ(readText(path), original);
    }
    // A folder where the file should be.
    fs::remove(path);
    fs::create_directory(path);
    EXPECT_EQ(readHistory(path).status, HistoryStatus::Foreign);
    EXPECT_EQ(HistoryFile(path).append(playWholeGame(1, 1)), HistoryFile::Result::Failed);
}

TEST_F(HistoryFiles, TheShippedFixtureOfDamagedGamesReadsItsGoodOnes)
{
    const HistoryContents contents = readHistory(HEXAROLL_FIXTURES "/history/damaged.jsonl");
    EXPECT_EQ(contents.status, HistoryStatus::Ok);
    EXPECT_EQ(contents.games.size(), 2u);
    EXPECT_EQ(contents.damaged, 2);
}

TEST(HistoryCsv, HeaderRowsAndQuotingFollowRfc4180)
{
    EXPECT_EQ(historyCsv({}),
              "game,finished,seat,name,level,total,bonus,won,One,Two,Three,Four,Five,Six,"
              "1 Pair,2 Pair,3 Pair,Threefold,Fourfold,Fivefold,1-5,2-6,1-6,House,Tower,"
              "Cottage,Chance,Grand,cost\r\n");
    GameRecord g = playWholeGame(2, 9, {0, 3});
    g.costs = std::vector<double>{2.04, 0.0};
    const std::string csv = historyCsv({g, g});
    std::vector<std::string> lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
        ASSERT_TRUE(line.ends_with('\r'));
        lines.push_back(line.substr(0, line.size() - 1));
    }
    ASSERT_EQ(lines.size(), 5u);
    const HistoryPlayer &bo = g.players[1];
    std::string row = "2," + g.finished + ",2,\"Bo, \"\"the\"\" second\",hard," +
                      std::to_string(bo.total) + "," + std::to_string(bonusOf(bo)) + "," +
                      (g.winner == 2 ? "1" : "0");
    for (const int s : bo.scores) {
        row += "," + std::to_string(s);
    }
    row += ",0.0";
    EXPECT_EQ(lines[4], row);
    EXPECT_TRUE(lines[1].starts_with("1," + g.finished + ",1,Ann,person,"));
    EXPECT_TRUE(lines[1].ends_with(",2.0"));
}

// The program runs in the desktop's locale (the toolkit sets it from LANG); in Swedish a
// number printed the C way has a decimal comma, which would make the cost two fields.
TEST(HistoryCsv, CostsKeepTheirPointInALanguageWithADecimalComma)
{
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string made = "localedef -i sv_SE -f UTF-8 '" +
                             (dir.path() / "sv_SE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(made.c_str()) != 0) {
        GTEST_SKIP() << "no locale with a decimal comma could be made (localedef and the "
                        "package locales)";
    }
    const char *before = std::getenv("LOCPATH");
    const std::string oldPath = before ? before : "";
    ::setenv("LOCPATH", dir.path().c_str(), 1);
    const bool swedish = std::setlocale(LC_ALL, "sv_SE.UTF-8") != nullptr;
    GameRecord g = playWholeGame(1, 4);
    g.costs = std::vector<double>{12.5};
    const std::string csv = historyCsv({g});
    std::setlocale(LC_ALL, "C");
    if (before) {
        ::setenv("LOCPATH", oldPath.c_str(), 1);
    } else {
        ::unsetenv("LOCPATH");
    }
    ASSERT_TRUE(swedish);
    const std::string row = csv.substr(csv.find("\r\n") + 2);
    EXPECT_TRUE(row.ends_with(",12.5\r\n")) << row;
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), 28) << "one field per column: " << row;
}
