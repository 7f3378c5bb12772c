#include "fakes.h"
#include "game_keeper.h"
#include "saved_game.h"
#include "scoring.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace hexaroll;
using namespace hexaroll::testing;
namespace fs = std::filesystem;

namespace {

const std::array<std::string, 4> kNames{"Ann", "Bo \"the bold\"", "C\xc3\xa9line\t\\", ""};

// The game's fields that a resumed game goes on from.
void expectSameGame(const GameState &a, const GameState &b)
{
    EXPECT_EQ(a.PlayerCount, b.PlayerCount);
    EXPECT_EQ(a.CurrentPlayer, b.CurrentPlayer);
    for (int p = 1; p <= a.PlayerCount; ++p) {
        EXPECT_EQ(a.ComputerLevel[p], b.ComputerLevel[p]) << "player " << p;
        EXPECT_EQ(a.ThrowsLeft[p], b.ThrowsLeft[p]) << "player " << p;
        for (int row = 1; row <= 21; ++row) {
            EXPECT_EQ(a.ScoreTable[p][row], b.ScoreTable[p][row]) << p << "/" << row;
            EXPECT_EQ(a.UsedTable[p][row], b.UsedTable[p][row]) << p << "/" << row;
        }
    }
    for (int k = 1; k <= kDice; ++k) {
        EXPECT_EQ(a.DieValue[k], b.DieValue[k]) << "die " << k;
        EXPECT_EQ(a.DieHeld[k], b.DieHeld[k]) << "die " << k;
        EXPECT_EQ(a.DieWork[k] != 0, b.DieWork[k] != 0) << "die " << k;
    }
    EXPECT_EQ(a.MayChoose, b.MayChoose);
    EXPECT_EQ(a.UndoPlayer, b.UndoPlayer);
    if (a.UndoPlayer >= 1) {
        EXPECT_EQ(a.UndoRow, b.UndoRow);
        EXPECT_EQ(a.UndoCell, b.UndoCell);
    }
    EXPECT_EQ(a.SoundOff, b.SoundOff);
}

// A game played through the core up to a given kind of moment.
struct Moment
{
    const char *name;
    int players;
    void (*play)(GameRig &rig);
};

void PrintTo(const Moment &m, std::ostream *out)
{
    *out << m.name;
}

// Every player fills `turns` categories in board order with the same throw.
void playTurns(GameRig &rig, int turns)
{
    for (int t = 0; t < turns; ++t) {
        for (int p = 1; p <= rig.state.PlayerCount; ++p) {
            rig.throwDice({3, 3, 4, 4, 5, 6});
            ASSERT_TRUE(rig.game.ChooseCategory(categories()[std::size_t(t)].row));
        }
    }
}

const Moment kMoments[] = {
    {"first throw of the game", 1, [](GameRig &) {}},
    {"before a throw, round 3", 3, [](GameRig &rig) { playTurns(rig, 2); }},
    {"after a throw with holds", 2,
     [](GameRig &rig) {
         playTurns(rig, 1);
         rig.throwDice({6, 2, 6, 1, 6, 5});
         rig.game.ToggleHold(1);
         rig.game.ToggleHold(3);
         rig.game.ToggleHold(5);
     }},
    {"after the second throw, sound off", 2,
     [](GameRig &rig) {
         rig.game.SoundMenuClick();
         rig.throwDice({6, 2, 6, 1, 6, 5});
         rig.game.ToggleHold(1);
         rig.throwDice({6, 4, 2, 3, 6, 5});
     }},
    {"after an entry that can still be undone", 2,
     [](GameRig &rig) {
         playTurns(rig, 1);
         rig.throwDice({5, 5, 5, 2, 2, 1});
         ASSERT_TRUE(rig.game.ChooseCategory(19));
     }},
    {"after an undo", 4,
     [](GameRig &rig) {
         playTurns(rig, 1);
         rig.throwDice({5, 5, 5, 2, 2, 1});
         ASSERT_TRUE(rig.game.ChooseCategory(19));
         rig.game.UndoChoice();
     }},
    {"in a computer's turn after a throw with holds", 3,
     [](GameRig &rig) {
         rig.state.ComputerLevel[2] = 3;
         rig.throwDice({3, 3, 4, 4, 5, 6});
         ASSERT_TRUE(rig.game.ChooseCategory(3));
         rig.throwDice({6, 2, 6, 1, 6, 5}, Mover::Computer);
         ASSERT_TRUE(rig.game.ToggleHold(3, Mover::Computer));
     }},
    {"after the help window, a die held", 2,
     [](GameRig &rig) {
         rig.throwDice({6, 2, 6, 1, 6, 5});
         rig.game.ToggleHold(1);
         rig.game.OpenHelp();
     }},
    {"at the last entry before the end", 2,
     [](GameRig &rig) {
         playTurns(rig, kCategoriesPerPlayer - 1);
         rig.throwDice({6, 6, 6, 6, 6, 6});
         ASSERT_TRUE(rig.game.ChooseCategory(21)); // player 1's last entry
         rig.throwDice({6, 6, 6, 6, 6, 6});
     }},
};

class SaveRoundTrip : public ::testing::TestWithParam<Moment>
{
};

TEST_P(SaveRoundTrip, GivesBackTheSameGame)
{
    const Moment &m = GetParam();
    GameRig rig;
    rig.game.StartGame();
    rig.game.ConfirmSetup(m.players, kNames);
    m.play(rig);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    const SavedGame saved = captureGame(rig.state);
    ASSERT_EQ(inconsistencyOf(saved), "");
    std::string why;
    const std::optional<SavedGame> read = parseSavedGame(formatSavedGame(saved), &why);
    ASSERT_TRUE(read) << why << "\n" << formatSavedGame(saved);
    EXPECT_EQ(*read, saved);
    for (int p = 1; p <= m.players; ++p) {
        EXPECT_EQ(read->players[p - 1].name, kNames[p - 1]);
    }

    GameState resumed;
    resumed.HiName[1] = "kept";
    restoreGame(*read, resumed);
    expectSameGame(rig.state, resumed);
    EXPECT_EQ(resumed.HiName[1], "kept") << "the hi-score list is hi.dat's, not the save's";

    // And the file itself, through the folder.
    const std::string path = rig.dir + "/game.json";
    ASSERT_TRUE(writeSavedGame(path, saved));
    const LoadedGame loaded = loadSavedGame(path);
    ASSERT_EQ(loaded.status, SavedGameStatus::Loaded) << loaded.why;
    EXPECT_EQ(*loaded.game, saved);
    EXPECT_TRUE(fs::exists(path)) << "a good save stays until the game is over";
}

INSTANTIATE_TEST_SUITE_P(Moments, SaveRoundTrip, ::testing::ValuesIn(kMoments));

// A save of a two-player game in round 2, player 2 after a throw, holds on, undo gone.
SavedGame goodGame()
{
    SavedGame g;
    g.playerCount = 2;
    g.currentPlayer = 2;
    g.players[0] = {"Ann", 4, {}};
    g.players[0].entries[0] = 3;
    g.players[0].entries[6] = 8; // 1 Pair of fours, this round's
    g.players[1] = {"Bo", 2, {}};
    g.players[1].entries[5] = 18;
    g.players[1].level = 2;   // a computer of medium level
    g.players[2].name = "Cy"; // a name box of an earlier game's third player
    g.thrown = true;
    g.canHold = true;
    g.mayChoose = true;
    g.dice = {{{6, true}, {2, false}, {6, true}, {1, false}, {6, true}, {5, false}}};
    return g;
}

// A column with all twenty categories entered, each with a score a throw of five sixes and a
// four gives.
std::array<std::optional<int>, kCategoriesPerPlayer> fullColumn()
{
    std::array<int, 7> dice{0, 6, 6, 6, 6, 6, 4};
    std::array<std::optional<int>, kCategoriesPerPlayer> column;
    for (std::size_t i = 0; i < column.size(); ++i) {
        column[i] = ruleScore(faceCounts(dice), categories()[i]);
    }
    return column;
}

TEST(SavedGameText, GoodFixtureIsTheGoodGame)
{
    const std::string text = readText(fs::path(HEXAROLL_FIXTURES) / "saves" / "good.json");
    std::string why;
    const std::optional<SavedGame> g = parseSavedGame(text, &why);
    ASSERT_TRUE(g) << why;
    EXPECT_EQ(*g, goodGame());
    EXPECT_EQ(formatSavedGame(*g), text) << "the fixture is what the game writes";
}

// A save from before the computer players: the same game, with a person in every seat, written
// again in the current version.
TEST(SavedGameText, AFirstVersionSaveHasAPersonInEverySeat)
{
    const std::string text = readText(fs::path(HEXAROLL_FIXTURES) / "saves" / "good_v1.json");
    std::string why;
    const std::optional<SavedGame> g = parseSavedGame(text, &why);
    ASSERT_TRUE(g) << why;
    SavedGame persons = goodGame();
    persons.players[1].level = 0;
    EXPECT_EQ(*g, persons);
    EXPECT_NE(formatSavedGame(*g).find("\"version\": 3"), std::string::npos);
    // The level is a key of the current version only, and the current version needs it.
    std::string withLevel = text;
    withLevel.replace(withLevel.find("\"throwsLeft\""), 0, "\"level\": 0, ");
    EXPECT_FALSE(parseSavedGame(withLevel, &why));
    EXPECT_NE(why.find("does not know"), std::string::npos) << why;
    std::string noLevel = formatSavedGame(goodGame());
    noLevel.erase(noLevel.find("\"level\": 2, "), std::string_view("\"level\": 2, ").size());
    EXPECT_FALSE(parseSavedGame(noLevel, &why));
    EXPECT_NE(why.find("player 2.level is missing"), std::string::npos) << why;
}

// A save from before the dice that stay thrown after the help window: thrown dice can be held.
TEST(SavedGameText, ASecondVersionSaveHoldsWhateverIsThrown)
{
    const std::string text = readText(fs::path(HEXAROLL_FIXTURES) / "saves" / "good_v2.json");
    std::string why;
    const std::optional<SavedGame> g = parseSavedGame(text, &why);
    ASSERT_TRUE(g) << why;
    EXPECT_EQ(*g, goodGame());
    std::string noCanHold = formatSavedGame(goodGame());
    noCanHold.erase(noCanHold.find("  \"canHold\": true,\n"),
                    std::string_view("  \"canHold\": true,\n").size());
    EXPECT_FALSE(parseSavedGame(noCanHold, &why)) << "the current version needs the key";
    EXPECT_NE(why.find("canHold is missing"), std::string::npos) << why;
}

// Each bad fixture is the good one with one fault; `why` names the fault found.
struct BadFile
{
    const char *file;
    const char *why;
};

void PrintTo(const BadFile &b, std::ostream *out)
{
    *out << b.file;
}

class BadSaveFile : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(BadSaveFile, IsRefusedWholeAndSetAside)
{
    const BadFile &b = GetParam();
    const std::string bytes = readText(fs::path(HEXAROLL_FIXTURES) / "saves" / b.file);
    std::string why;
    EXPECT_FALSE(parseSavedGame(bytes, &why));
    EXPECT_NE(why.find(b.why), std::string::npos) << "refused for: " << why;

    GameRig rig;
    const std::string path = rig.dir + "/game.json";
    writeText(rig.dir + "/game.json.bad", "an older bad save");
    writeText(path, bytes);
    const LoadedGame loaded = loadSavedGame(path);
    EXPECT_EQ(loaded.status, SavedGameStatus::SetAside);
    EXPECT_FALSE(loaded.game);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(loaded.asideAs, path + ".bad.2");
    EXPECT_EQ(readText(path + ".bad.2"), bytes);
    EXPECT_EQ(readText(path + ".bad"), "an older bad save") << "every bad file is kept";
    EXPECT_EQ(loadSavedGame(path).status, SavedGameStatus::None) << "offered only once";
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BadSaveFile,
    ::testing::Values(BadFile{"empty.json", "ends early"}, BadFile{"torn.json", "ends early"},
                      BadFile{"garbled.json", "not JSON"}, BadFile{"binary.json", "not JSON"},
                      BadFile{"newer_version.json", "newer version"},
                      BadFile{"face_seven.json", "die 3.face is out of range"},
                      BadFile{"level_out_of_range.json", "player 2.level is out of range"},
                      BadFile{"score_too_high.json", "\"Six\" cannot give"},
                      BadFile{"straight_not_fixed.json", "\"1-5 \" cannot give"},
                      BadFile{"no_players.json", "playerCount is out of range"},
                      BadFile{"current_beyond_count.json", "currentPlayer is out of range"},
                      BadFile{"players_missing.json", "does not have 2 entries"},
                      BadFile{"held_before_throw.json", "held before the throw"},
                      BadFile{"undo_never_made.json", "never made"},
                      BadFile{"too_many_throws.json", "more throws"},
                      BadFile{"unknown_key.json", "does not know"},
                      BadFile{"duplicate_key.json", "twice"},
                      BadFile{"fraction.json", "not a whole number"}));

// What JSON allows but no save the game writes holds: each case is the good save with one
// piece of text replaced.
TEST(SavedGameText, StrictAboutKeysNumbersAndNesting)
{
    struct Case
    {
        const char *from;
        const char *to;
        const char *why;
    };
    const Case cases[] = {
        {"\"face\": 6,", "\"face\": 6.0,", "not a whole number"},
        {"\"face\": 6,", "\"face\": 6e0,", "not a whole number"},
        {"[3,", "[3.5,", "not a whole number"},
        {"\"face\": 6,", "\"face\": true,", "die 1.face has the wrong kind"},
        {"\"face\": 6,", "\"face\": \"6\",", "die 1.face has the wrong kind"},
        {"\"face\": 6,", "\"face\": null,", "die 1.face has the wrong kind"},
        {"[3,", "[\"3\",", "an entry that is not a number"},
        {"[3,", "[false,", "an entry that is not a number"},
        {"\"name\": \"Ann\"", "\"name\": 7", "player 1.name has the wrong kind"},
        // Beyond an int: neither cut to 32 bits (this would be 2) nor read as a float.
        {"\"playerCount\": 2", "\"playerCount\": 4294967298", "number out of range"},
        {"\"playerCount\": 2", "\"playerCount\": -4294967294", "number out of range"},
        {"\"playerCount\": 2", "\"playerCount\": 18446744073709551618", "not a whole number"},
        {"\"playerCount\": 2", "\"playerCount\": 02", "not JSON"},
        {"\"playerCount\": 2", "\"playerCount\": 1e400", "number overflow"},
        {"{\"face\": 6,", "{\"face\": 6, \"face\": 6,", "key \"face\" twice"},
        {"\"soundOff\": false", "\"soundOff\": false, \"soundOff\": false", "twice"},
        {"\"undo\": null", "\"undo\": []", "undo has the wrong kind"},
        {"\"undo\": null", "\"undo\": [[[[[[[[[[]]]]]]]]]]", "nested too deep"},
        {"{\n", "\xEF\xBB\xBF{\n", "byte-order mark"},
        {"{\n", "/* a comment */ {\n", "not JSON"},
        {"\"Ann\"", "\"A\\ud800nn\"", "not JSON"},
        {"\"Ann\"", "\"A\xC3nn\"", "not JSON"},
        {"\"Ann\"", "\"A\xC0\xA0nn\"", "not JSON"},
        {"\"soundOff\": false\n}\n", "\"soundOff\": false\n}\n{}", "not JSON"},
    };
    const std::string good = formatSavedGame(goodGame());
    ASSERT_TRUE(parseSavedGame(good));
    for (const Case &c : cases) {
        std::string text = good;
        ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
        text.replace(text.find(c.from), std::string_view(c.from).size(), c.to);
        std::string why;
        EXPECT_FALSE(parseSavedGame(text, &why)) << c.to;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.to << ": " << why;
    }
}

// Names are written as JSON escapes them and read back whatever they hold; a name that is not
// UTF-8 (no name box makes one) is written with U+FFFD for its bad bytes, so that the save
// stays readable.
TEST(SavedGameText, EveryNameReadsBack)
{
    SavedGame g = goodGame();
    const std::string names[] = {std::string("\x01\t\n\"\\/\x7F", 7), std::string("a\0b", 3),
                                 "\xF0\x9F\x8E\xB2 \xC3\xA9"};
    for (const std::string &name : names) {
        g.players[0].name = name;
        std::string why;
        const std::optional<SavedGame> read = parseSavedGame(formatSavedGame(g), &why);
        ASSERT_TRUE(read) << why;
        EXPECT_EQ(read->players[0].name, name);
    }
    g.players[0].name = "A\xC3nn";
    const std::optional<SavedGame> read = parseSavedGame(formatSavedGame(g));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->players[0].name, "A\xEF\xBF\xBDnn");
}

TEST(SavedGameText, EveryCutOfAGoodSaveIsRefused)
{
    const std::string text = formatSavedGame(goodGame());
    // The last byte is the closing line break, which the reader does not need.
    for (std::size_t length = 0; length + 1 < text.size(); ++length) {
        ASSERT_FALSE(parseSavedGame(text.substr(0, length))) << "cut at " << length;
    }
}

TEST(SavedGameText, InconsistentGamesFromCode)
{
    struct Case
    {
        const char *name;
        void (*spoil)(SavedGame &);
    };
    const Case cases[] = {
        {"a finished game", [](SavedGame &g) { g.players[1].entries = fullColumn(); }},
        {"a finished game",
         [](SavedGame &g) {
             g.currentPlayer = 1;
             g.players[0].entries = fullColumn();
         }},
        {"undo after a throw",
         [](SavedGame &g) {
             g.undoPlayer = 1;
             g.undoRow = 1;
         }},
        {"thrown but no choice", [](SavedGame &g) { g.mayChoose = false; }},
        {"dice to hold before the throw",
         [](SavedGame &g) {
             g.thrown = false;
             for (SavedDie &d : g.dice) {
                 d.held = false;
             }
         }},
        {"without a face", [](SavedGame &g) { g.dice[0].face = 0; }},
        {"\"Grand\" cannot give", [](SavedGame &g) { g.players[0].entries[19] = 30; }},
        {"\"Threefold\" cannot give", [](SavedGame &g) { g.players[0].entries[9] = 16; }},
        {"a level no computer plays at", [](SavedGame &g) { g.players[1].level = 4; }},
        {"a level no computer plays at", [](SavedGame &g) { g.players[0].level = -1; }},
    };
    for (const Case &c : cases) {
        SavedGame g = goodGame();
        c.spoil(g);
        EXPECT_NE(inconsistencyOf(g).find(c.name), std::string::npos)
            << c.name << ": " << inconsistencyOf(g);
        EXPECT_FALSE(parseSavedGame(formatSavedGame(g))) << c.name;
    }
}

// The scores a category accepts are those some throw gives it: a bound or a multiple lets in
// scores no throw can give (a 2 Pair of 4, a Chance of 5, a House of 10).
TEST(SavedGameText, OnlyScoresAThrowCanGiveAreAccepted)
{
    struct Case
    {
        const char *category;
        int score;
        bool possible;
    };
    const Case cases[] = {
        {"One", 0, true},       {"One", 6, true},       {"Six", 36, true},
        {"Six", 42, false},     {"1 Pair", 0, true},    {"1 Pair", 2, true},
        {"1 Pair", 12, true},   {"1 Pair", 3, false},   {"2 Pair", 2, false},
        {"2 Pair", 4, false},   {"2 Pair", 6, true},    {"2 Pair", 22, true},
        {"2 Pair", 24, false},  {"3 Pair", 10, false},  {"3 Pair", 12, true},
        {"3 Pair", 30, true},   {"Threefold", 3, true}, {"Threefold", 18, true},
        {"Fourfold", 2, false}, {"Fivefold", 30, true}, {"1-5 ", 15, true},
        {"1-5 ", 14, false},    {"2-6 ", 20, true},     {"1-6 ", 25, true},
        {"1-6 ", 21, false},    {"House", 0, true},     {"House", 1, false},
        {"House", 8, false},    {"House", 9, true},     {"House", 10, false},
        {"House", 33, true},    {"Tower", 6, false},    {"Tower", 8, true},
        {"Tower", 34, true},    {"Tower", 9, false},    {"Cottage", 6, false},
        {"Cottage", 7, true},   {"Cottage", 28, true},  {"Chance", 0, false},
        {"Chance", 5, false},   {"Chance", 6, true},    {"Chance", 36, true},
        {"Chance", 37, false},  {"Grand", 0, true},     {"Grand", 50, true},
        {"Grand", 36, false},   {"Grand", -1, false},   {"Chance", 1000, false},
    };
    for (const Case &c : cases) {
        SavedGame g = goodGame();
        std::size_t index = 0;
        while (std::string_view(categories()[index].caption) != c.category) {
            ++index;
        }
        // Bo's one entry is made in the category of the case instead of "Six".
        g.players[1].entries[5].reset();
        g.players[1].entries[index] = c.score;
        const std::string why = inconsistencyOf(g);
        EXPECT_EQ(why.empty(), c.possible) << c.category << " " << c.score << ": " << why;
    }
    // And every score of every throw, from the table the computer players look scores up in.
    for (int t = 0; t < kDistinctThrows; ++t) {
        for (std::size_t i = 6; i < categories().size(); ++i) {
            SavedGame g = goodGame();
            g.players[1].entries[5].reset();
            g.players[1].entries[i] = scoresOfThrow(t)[i];
            ASSERT_EQ(inconsistencyOf(g), "") << categories()[i].caption << " " << t;
        }
    }
}

// Turns go round in order, so the players before the one to play have made one entry more
// than that player and those after; the undo takes back the entry of the player before.
TEST(SavedGameText, EveryColumnIsCheckedAgainstTheTurnOrder)
{
    struct Case
    {
        const char *name;
        void (*spoil)(SavedGame &);
    };
    const Case cases[] = {
        {"a full column while another player has none is to play",
         [](SavedGame &g) {
             g.players[0].entries = fullColumn();
             g.players[1].entries.fill(std::nullopt);
         }},
        {"the player to play has an entry more than one before",
         [](SavedGame &g) { g.players[1].entries[7] = 0; }},
        {"a player before the one to play has two entries more",
         [](SavedGame &g) { g.players[0].entries[8] = 0; }},
        {"a player before the one to play has no entry more",
         [](SavedGame &g) { g.players[0].entries[6].reset(); }},
        {"the first player to play with a player after a round behind",
         [](SavedGame &g) { g.currentPlayer = 1; }},
    };
    ASSERT_EQ(inconsistencyOf(goodGame()), "");
    for (const Case &c : cases) {
        SavedGame g = goodGame();
        c.spoil(g);
        EXPECT_NE(inconsistencyOf(g).find("turn order"), std::string::npos)
            << c.name << ": " << inconsistencyOf(g);
        EXPECT_FALSE(parseSavedGame(formatSavedGame(g))) << c.name;
    }
    // The undo belongs to the player before the one to play, whose entry is the latest.
    SavedGame g = goodGame();
    g.thrown = false;
    g.canHold = false;
    g.mayChoose = false;
    for (SavedDie &d : g.dice) {
        d.held = false;
    }
    g.undoPlayer = 1;
    g.undoRow = 8; // Ann's 1 Pair
    EXPECT_EQ(inconsistencyOf(g), "");
    g.undoPlayer = 2;
    g.undoRow = 6; // Bo's Six, an entry of the round before
    EXPECT_NE(inconsistencyOf(g).find("not the latest"), std::string::npos) << inconsistencyOf(g);
    g.currentPlayer = 1;
    g.players[0].entries[6].reset(); // round 2, Ann to play: Bo's Six is the latest
    EXPECT_EQ(inconsistencyOf(g), "");
}

TEST(SavedGameText, ContinueCaptionNamesPlayersRoundAndTurn)
{
    SavedGame g = goodGame();
    g.currentPlayer = 2;
    g.thrown = false;
    g.canHold = false;
    g.mayChoose = false;
    for (SavedDie &d : g.dice) {
        d.held = false;
    }
    for (int i = 0; i < 6; ++i) {
        g.players[0].entries[std::size_t(i)] = 0;
        g.players[1].entries[std::size_t(i)] = 0;
    }
    g.players[0].entries[6].reset();
    g.players[1].entries[5].reset();
    g.players[0].throwsLeft = 3;
    g.players[1].throwsLeft = 3;
    ASSERT_EQ(inconsistencyOf(g), "");
    EXPECT_EQ(continueCaption(g), "Continue: Ann, Bo \u2014 round 6, Bo to throw");
    g.thrown = true;
    g.canHold = true;
    g.mayChoose = true;
    g.players[1].name = "";
    EXPECT_EQ(continueCaption(g), "Continue: Ann, Player 2 \u2014 round 6, Player 2 to choose");
}

TEST(SavedGameFile, MissingIsNoneAndRemoveLeavesNone)
{
    GameRig rig;
    const std::string path = rig.dir + "/game.json";
    EXPECT_EQ(loadSavedGame(path).status, SavedGameStatus::None);
    EXPECT_TRUE(removeSavedGame(path));
    ASSERT_TRUE(writeSavedGame(path, goodGame()));
    EXPECT_TRUE(removeSavedGame(path));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

TEST(SavedGameFile, AFailedWriteLeavesTheOldSaveWhole)
{
    GameRig rig;
    const std::string path = rig.dir + "/game.json";
    ASSERT_TRUE(writeSavedGame(path, goodGame()));
    const std::string before = readText(path);
    SavedGame other = goodGame();
    other.soundOff = true;
    {
        RefusedWrites full; // as on a full disk, root or not
        EXPECT_FALSE(writeSavedGame(path, other));
    }
    EXPECT_EQ(readText(path), before);
    EXPECT_FALSE(writeSavedGame(rig.dir + "/no such folder/game.json", other));
}

} // namespace

namespace {

TEST(GameKeeper, WritesTheLatestSaveAndRemovesInOrder)
{
    GameRig rig;
    const std::string path = rig.dir + "/game.json";
    SavedGame last = goodGame();
    {
        GameKeeper keeper(path);
        for (int i = 0; i < 50; ++i) {
            SavedGame g = goodGame();
            g.soundOff = i % 2 == 0;
            keeper.save(g);
        }
        keeper.flush();
        SavedGame expected = goodGame();
        expected.soundOff = false; // i = 49
        EXPECT_EQ(readText(path), formatSavedGame(expected));

        keeper.save(goodGame());
        keeper.remove();
        keeper.flush();
        EXPECT_FALSE(fs::exists(path)) << "a removal after a save wins";

        keeper.remove();
        last.players[0].name = "Last";
        keeper.save(last);
        // No flush: the keeper finishes on its way out.
    }
    EXPECT_EQ(readText(path), formatSavedGame(last));
    EXPECT_FALSE(fs::exists(path + ".new"));
}

TEST(GameKeeper, AFailedWriteKeepsTheOldSaveAndIsToldOnce)
{
    GameRig rig;
    const std::string path = rig.dir + "/game.json";
    ASSERT_TRUE(writeSavedGame(path, goodGame()));
    const std::string before = readText(path);

    GameKeeper keeper(path);
    std::atomic<int> told{0};
    keeper.setFailureHandler([&told] { ++told; });
    SavedGame other = goodGame();
    other.soundOff = true;
    {
        RefusedWrites full;
        for (int i = 0; i < 3; ++i) {
            keeper.save(other);
            keeper.flush();
        }
    }
    EXPECT_TRUE(keeper.writeFailed());
    EXPECT_FALSE(keeper.latestDone()) << "the file holds an older game than the latest";
    EXPECT_EQ(told.load(), 1);
    EXPECT_EQ(readText(path), before);

    // Once the disk takes bytes again, saving goes on.
    keeper.save(other);
    keeper.flush();
    EXPECT_EQ(readText(path), formatSavedGame(other));
    EXPECT_TRUE(keeper.latestDone());
    EXPECT_EQ(told.load(), 1);
}

// Whoever flushes relies on a failure having been told by then: the program's handler queues
// the "cannot be saved" box on the board's event loop. The flush used to return as soon as the
// write had failed, while the handler was still under way. The handler takes its time here (as
// posting to an event loop may), and each round has a keeper of its own, since a keeper tells
// of a failure once.
TEST(GameKeeper, FlushReturnsOnlyOnceTheFailureIsTold)
{
    GameRig rig;
    const std::string path = rig.dir + "/no such folder/game.json";
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        GameKeeper keeper(path);
        std::atomic<bool> told{false};
        keeper.setFailureHandler([&told] {
            for (int i = 0; i < 1000; ++i) {
                std::this_thread::yield();
            }
            told = true;
        });
        keeper.save(goodGame());
        keeper.flush();
        EXPECT_TRUE(told.load());
        EXPECT_TRUE(keeper.writeFailed());
    }
}

} // namespace

namespace {

// Keeps the rig's game in a file, as the program does.
class FileRecorder : public GameRecorder
{
public:
    FileRecorder(GameRig &rig, const std::string &path) : m_rig(rig), m_keeper(path)
    {
        rig.game.setRecorder(this);
    }
    void gameMoved() override
    {
        ++moves;
        m_keeper.save(captureGame(m_rig.state));
    }
    void gameClosed() override
    {
        ++closes;
        m_keeper.remove();
    }
    void flush() { m_keeper.flush(); }

    int moves = 0;
    int closes = 0;

private:
    GameRig &m_rig;
    GameKeeper m_keeper;
};

void expectSameBoard(const FakeView &a, const FakeView &b)
{
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(a.names[p], b.names[p]) << "name box " << p;
        for (int c = 0; c < kCellCount; ++c) {
            EXPECT_EQ(a.cells[p][c], b.cells[p][c]) << "column " << p << ", cell " << c;
        }
    }
    EXPECT_EQ(a.throwsText, b.throwsText);
    EXPECT_EQ(a.focus, b.focus);
    for (int k = 1; k <= kDice; ++k) {
        EXPECT_EQ(a.dice.shown[k], b.dice.shown[k]) << "die " << k;
    }
}

// A two-player game, with holds, undos and the sound switched off on the way. Every move is
// kept; after each, a second game resumed from the file shows the same board, and both games
// played on to the end with the same dice finish alike. The finished game leaves no save.
TEST(KeptGame, EveryMoveIsKeptAndResumesTheSameBoard)
{
    GameRig rig;
    const std::string path = rig.dir + "/game.json";
    FileRecorder recorder(rig, path);
    rig.game.StartGame();
    rig.game.ConfirmSetup(2, {"Ann", "Bo", "", ""});
    EXPECT_EQ(recorder.closes, 1) << "a new game drops the old save";

    int checked = 0;
    auto checkResume = [&](const char *moment) {
        SCOPED_TRACE(moment);
        recorder.flush();
        const LoadedGame loaded = loadSavedGame(path);
        ASSERT_EQ(loaded.status, SavedGameStatus::Loaded) << loaded.why;
        GameRig other;
        other.game.StartGame();
        other.game.ResumeGame(*loaded.game);
        EXPECT_TRUE(other.game.inProgress());
        expectSameGame(rig.state, other.state);
        expectSameBoard(rig.view, other.view);
        ++checked;
    };

    const std::array<int, 6> dice{2, 2, 4, 4, 6, 6};
    for (int turn = 0; turn < kCategoriesPerPlayer; ++turn) {
        const int row = categories()[std::size_t(turn)].row;
        for (int p = 1; p <= 2; ++p) {
            const int movesBefore = recorder.moves;
            rig.throwDice(dice);
            EXPECT_EQ(recorder.moves, movesBefore + 1) << "a throw is a move";
            if (turn % 5 == 1) {
                rig.game.ToggleHold(2);
                rig.throwDice({1, 2, 3, 4, 5, 6});
                checkResume("after a throw with a hold");
            }
            if (turn == 3 && p == 2) {
                rig.game.SoundMenuClick();
            }
            if (p == 2 && turn == kCategoriesPerPlayer - 1) {
                checkResume("at the last entry before the end");
                ASSERT_TRUE(rig.game.ChooseCategory(row));
                break;
            }
            ASSERT_TRUE(rig.game.ChooseCategory(row));
            if (turn % 7 == 2) {
                checkResume("after an entry that can still be undone");
                rig.game.UndoChoice();
                checkResume("after an undo");
                ASSERT_TRUE(rig.game.ChooseCategory(row));
            }
            if (turn % 4 == 0) {
                checkResume("before a throw");
            }
        }
    }
    recorder.flush();
    EXPECT_FALSE(rig.game.inProgress());
    EXPECT_EQ(recorder.closes, 2);
    EXPECT_FALSE(fs::exists(path)) << "a finished game leaves no save";
    EXPECT_GT(checked, 10);
}

// The help window leaves the dice thrown but no longer holdable. A save then, with a die held
// or none, reads back to the same board, which goes on as it would have: no hold changes
// before the next throw, and the next throw keeps the held die.
TEST(KeptGame, AfterTheHelpWindowTheSaveResumesTheSameBoard)
{
    for (const bool hold : {true, false}) {
        SCOPED_TRACE(hold ? "a die held" : "no die held");
        GameRig rig;
        const std::string path = rig.dir + "/game.json";
        FileRecorder recorder(rig, path);
        rig.game.StartGame();
        rig.game.ConfirmSetup(2, {"Ann", "Bo", "", ""});
        rig.throwDice({6, 2, 6, 1, 6, 5});
        if (hold) {
            ASSERT_TRUE(rig.game.ToggleHold(1));
        }
        rig.game.OpenHelp();
        ASSERT_FALSE(rig.game.ToggleHold(2)) << "no hold after the help until the next throw";

        const SavedGame saved = captureGame(rig.state);
        ASSERT_EQ(inconsistencyOf(saved), "");
        // The help window changed the turn, so the file on disk is this game, not the one
        // from before the help.
        recorder.flush();
        const LoadedGame kept = loadSavedGame(path);
        ASSERT_EQ(kept.status, SavedGameStatus::Loaded) << kept.why;
        EXPECT_EQ(*kept.game, saved);
        std::string why;
        const std::optional<SavedGame> read = parseSavedGame(formatSavedGame(saved), &why);
        ASSERT_TRUE(read) << why;
        EXPECT_EQ(*read, saved);
        GameRig other;
        other.game.StartGame();
        other.game.ResumeGame(*read);
        expectSameGame(rig.state, other.state);
        EXPECT_EQ(other.state.Thrown, 1);
        expectSameBoard(rig.view, other.view);
        EXPECT_EQ(other.shown(3).style, DieStyle::Free) << "thrown dice, not an undo's";
        EXPECT_EQ(other.view.focus, "throw button");
        EXPECT_FALSE(other.game.ToggleHold(2));
        other.throwDice({4, 4, 4, 4, 4, 4});
        EXPECT_EQ(other.state.DieValue[1], hold ? 6 : 4);
        EXPECT_TRUE(other.game.ToggleHold(2)) << "held and released again after a throw";
    }
}

// A name is cut after kMaxNameLength characters, whether confirmed in the setup or typed on
// the board, so that every save the game writes stays one it can read: here four names of the
// longest kind that could ever be typed, at the last round of a four-player game.
TEST(KeptGame, EverySaveTheGameWritesItCanRead)
{
    const std::string huge(32767, 'x');
    std::string worst; // control characters are written as six-byte escapes
    for (int i = 0; i < 100; ++i) {
        worst += '\x01';
    }
    std::string emoji; // four bytes each
    for (int i = 0; i < 100; ++i) {
        emoji += "\xF0\x9F\x8E\xB2";
    }
    GameRig rig;
    rig.game.StartGame();
    rig.game.ConfirmSetup(4, {huge, worst, emoji, "Di"});
    EXPECT_EQ(rig.state.PlayerName[1], std::string(kMaxNameLength, 'x'));
    EXPECT_EQ(rig.state.PlayerName[2].size(), std::size_t(kMaxNameLength));
    EXPECT_EQ(rig.state.PlayerName[3].size(), std::size_t(4 * kMaxNameLength));
    rig.game.SetPlayerName(4, huge + "y");
    EXPECT_EQ(rig.state.PlayerName[4], std::string(kMaxNameLength, 'x'));
    EXPECT_EQ(rig.view.names[4], rig.state.PlayerName[4]) << "the box shows the name kept";
    for (int turn = 0; turn + 1 < kCategoriesPerPlayer; ++turn) {
        for (int p = 1; p <= 4; ++p) {
            rig.throwDice({1, 2, 3, 4, 5, 6});
            ASSERT_TRUE(rig.game.ChooseCategory(categories()[std::size_t(turn)].row));
        }
    }
    rig.throwDice({6, 6, 6, 6, 6, 6});
    const std::string path = rig.dir + "/game.json";
    ASSERT_TRUE(writeSavedGame(path, captureGame(rig.state)));
    const LoadedGame loaded = loadSavedGame(path);
    ASSERT_EQ(loaded.status, SavedGameStatus::Loaded) << loaded.why;
    EXPECT_EQ(loaded.game->players[1].name, rig.state.PlayerName[2]);
    EXPECT_EQ(loaded.game->players[2].name, rig.state.PlayerName[3]);
    // A save from before the limit is read, and its names are cut as the boxes would cut them.
    SavedGame old = *loaded.game;
    old.players[0].name = huge.substr(0, 1000);
    GameState resumed;
    restoreGame(*parseSavedGame(formatSavedGame(old)), resumed);
    EXPECT_EQ(resumed.PlayerName[1], std::string(kMaxNameLength, 'x'));
}

// A game resumed from its save and played on ends as the game it was cut from.
TEST(KeptGame, AResumedGameEndsAsTheOriginal)
{
    GameRig original;
    original.game.StartGame();
    original.game.ConfirmSetup(3, {"Ann", "Bo", "Cy", ""});
    auto playTurn = [](GameRig &rig, int turn, int p) {
        rig.throwDice({p, 5, 5, turn % 6 + 1, 6, 3});
        rig.game.ToggleHold(2);
        rig.game.ToggleHold(3);
        rig.throwDice({turn % 6 + 1, 5, 5, 5, 2, 1});
        ASSERT_TRUE(rig.game.ChooseCategory(categories()[std::size_t(turn)].row));
    };
    for (int turn = 0; turn < 9; ++turn) {
        for (int p = 1; p <= 3; ++p) {
            playTurn(original, turn, p);
        }
    }
    const SavedGame cut = captureGame(original.state);
    GameRig resumed;
    resumed.game.StartGame();
    resumed.game.ResumeGame(*parseSavedGame(formatSavedGame(cut)));
    for (GameRig *rig : {&original, &resumed}) {
        for (int turn = 9; turn < kCategoriesPerPlayer; ++turn) {
            for (int p = 1; p <= 3; ++p) {
                playTurn(*rig, turn, p);
            }
        }
    }
    expectSameBoard(original.view, resumed.view);
    EXPECT_EQ(original.view.messages, resumed.view.messages);
    for (int j = 1; j <= kHiscorePlaces; ++j) {
        EXPECT_EQ(original.state.HiScore[j], resumed.state.HiScore[j]);
        EXPECT_EQ(original.state.HiName[j], resumed.state.HiName[j]);
    }
}

} // namespace
