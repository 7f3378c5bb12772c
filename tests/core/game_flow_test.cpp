#include "announcements.h"
#include "fakes.h"
#include "game_flow.h"
#include "hiscore_store.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

class Flow : public ::testing::Test
{
protected:
    void start(int players, std::array<std::string, 4> names = {"Ann", "Bob", "Cid", "Dot"})
    {
        g.StartGame();
        g.ConfirmSetup(players, names);
    }
    // One turn: a throw with `dice`, then the category of `row`.
    void turn(int row, const std::array<int, 6> &dice = {1, 2, 3, 4, 5, 6})
    {
        rig.throwDice(dice);
        ASSERT_TRUE(g.ChooseCategory(row)) << "row " << row;
    }
    std::string cell(int p, int c) const { return rig.view.cells[p][c]; }

    GameRig rig;
    Game &g = rig.game;
    GameState &s = rig.state;
};

// The rows in the order a scripted game fills them.
constexpr std::array<int, 20> kRows{1,  2,  3,  4,  5,  6,  8,  9,  10, 11,
                                    12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

} // namespace

TEST_F(Flow, StartGameResetsStateBoardAndOpensTheSetup)
{
    s.DieHeld[3] = 1;
    s.UsedTable[1][5] = 1;
    g.StartGame();
    EXPECT_EQ(rig.view.setupShown, 1);
    EXPECT_EQ(s.UndoPlayer, -1);
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_EQ(s.ThrowsLeft[1], 3);
    EXPECT_EQ(s.UsedTable[1][5], 0);
    EXPECT_EQ(s.DieHeld[3], 0);
    EXPECT_EQ(rig.view.throwsText, " 3");
    for (int p = 1; p <= 4; ++p) {
        for (int c = 0; c < kCellCount; ++c) {
            ASSERT_EQ(cell(p, c), " ");
        }
    }
    EXPECT_EQ(s.HiName[1], "ABC") << "no hi.dat yet: the reset list";
}

TEST_F(Flow, SetupCopiesOnlyTheNamesOfThePlayersTakingPart)
{
    s.PlayerName[4] = "kept";
    g.StartGame();
    g.ConfirmSetup(3, {"", " x ", "Cid", "Dot"});
    EXPECT_EQ(s.PlayerCount, 3);
    EXPECT_EQ(rig.view.names[1], "");
    EXPECT_EQ(rig.view.names[2], " x ");
    EXPECT_EQ(rig.view.names[3], "Cid");
    EXPECT_EQ(rig.view.names[4], "kept");
    g.ConfirmSetup(0, {"Z", "", "", ""});
    EXPECT_EQ(s.PlayerCount, 3) << "no choice keeps the number of players";
    EXPECT_EQ(rig.view.names[1], "Z");

    // A name edited on the board is the name the game goes on with.
    g.SetPlayerName(2, "Bea");
    EXPECT_EQ(s.PlayerName[2], "Bea");
    EXPECT_EQ(rig.view.names[2], "Bea");
}

// The board stays usable behind the setup of a new game. Whatever is played there, the game
// confirmed starts with blank columns, player 1 to throw; and at its end only the players in it
// reach the hi-score list.
TEST_F(Flow, ANewGameStartsWithBlankColumnsWhateverWasPlayedBehindTheSetup)
{
    start(3);
    g.StartGame();
    for (int p = 1; p <= 3; ++p) {
        turn(20, {6, 6, 6, 6, 6, 2}); // Chance 32 in every column
    }
    rig.throwDice({6, 6, 6, 6, 6, 6});
    ASSERT_TRUE(g.ToggleHold(2));
    rig.view.focus = {};

    g.ConfirmSetup(2, {"Ann", "Bob", "", ""});
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_EQ(rig.view.throwsText, " 3");
    EXPECT_EQ(s.ThrowsLeft[1], 3);
    EXPECT_EQ(s.ThrowsLeft[3], 3);
    EXPECT_EQ(s.MayChoose, 0);
    EXPECT_EQ(s.UndoPlayer, -1);
    EXPECT_EQ(s.DieHeld, (std::array<int, 7>{}));
    EXPECT_EQ(s.DieWork, (std::array<int, 7>{}));
    for (int p = 1; p <= kMaxPlayers; ++p) {
        EXPECT_EQ(entriesOf(s, p), 0) << "player " << p;
        for (int c = 0; c < kCellCount; ++c) {
            EXPECT_EQ(cell(p, c), " ") << "column " << p << ", cell " << c;
        }
    }
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rig.shown(k).face, k);
        EXPECT_EQ(rig.shown(k).style, DieStyle::Neutral);
    }
    EXPECT_EQ(rig.view.focus, "throw button");
    EXPECT_FALSE(g.ChooseCategory(2)) << "player 1 has not thrown in this turn";
    EXPECT_FALSE(g.ToggleHold(1));
    g.UndoChoice();
    EXPECT_EQ(s.CurrentPlayer, 1) << "nothing of before the game can be undone";

    // Played to the end, the two players' results are the list's; the third column's never.
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath, resetHiscoreList()));
    start(3);
    g.StartGame();
    for (int p = 1; p <= 3; ++p) {
        turn(20, {6, 6, 6, 6, 6, 2});
    }
    g.ConfirmSetup(2, {"Ann", "Bob", "Cid", ""});
    ASSERT_EQ(s.PlayerName[3], "Cid") << "the name box of the column left out";
    for (const int row : kRows) {
        for (int p = 1; p <= 2; ++p) {
            turn(row, {1, 1, 1, 1, 1, 1});
        }
    }
    ASSERT_FALSE(g.inProgress());
    for (const HiscoreEntry &entry : readHiscoreFile(rig.hiPath)) {
        EXPECT_NE(entry.name, "Cid") << "a player left out of the game has no result";
    }
    EXPECT_EQ(readHiscoreFile(rig.hiPath)[0].name, "Ann");
    EXPECT_EQ(readHiscoreFile(rig.hiPath)[1].name, "Bob");

    // A throw accepted behind the setup and not yet rolled goes with the game before.
    GameRig other;
    other.game.StartGame();
    other.game.ConfirmSetup(3, {"a", "b", "c", ""});
    other.game.StartGame();
    ASSERT_TRUE(other.game.ThrowCommand());
    other.game.ConfirmSetup(1, {"a", "", "", ""});
    other.game.Timer1Tick();
    EXPECT_FALSE(other.game.Timer2Tick());
    EXPECT_EQ(other.state.ThrowsLeft[1], 3);
    EXPECT_FALSE(other.game.ChooseCategory(2));
}

TEST_F(Flow, ThrowAndCategoryRefusals)
{
    start(1);
    EXPECT_FALSE(g.ChooseCategory(1)) << "no throw yet";
    EXPECT_FALSE(g.ToggleHold(1)) << "dice not thrown yet";
    ASSERT_TRUE(g.ThrowCommand());
    EXPECT_FALSE(g.ThrowCommand()) << "the roll is still pending";
    EXPECT_FALSE(g.ChooseCategory(1)) << "the dice of this throw are not rolled yet";
    EXPECT_EQ(s.ThrowsLeft[1], 2);
    scriptThrow(rig.random, s, {1, 1, 1, 2, 2, 2});
    g.Timer1Tick();
    g.Timer2Tick();
    rig.throwDice({1, 1, 1, 2, 2, 2});
    rig.throwDice({1, 1, 1, 2, 2, 2});
    EXPECT_EQ(s.ThrowsLeft[1], 0);
    EXPECT_FALSE(g.ThrowCommand()) << "no throws left";
    EXPECT_EQ(rig.view.throwsText, " 0");
    EXPECT_FALSE(g.ChooseCategory(7)) << "the bonus row has no button";
    ASSERT_TRUE(g.ChooseCategory(6));
    EXPECT_EQ(cell(1, 5), " 0") << "a pattern not present scores 0 and uses the category";
    EXPECT_EQ(cell(1, 6), " 0");
    rig.throwDice({6, 6, 6, 6, 6, 6});
    EXPECT_FALSE(g.ChooseCategory(6)) << "used";
    EXPECT_EQ(s.MayChoose, 1) << "the turn goes on";
}

// Once the game is over nobody has a turn: a throw, an entry and an undo all do nothing, and each
// tells the outcome rather than a reason that speaks of a turn ("No throws left", "Grand is
// used"). The last throw's dice stay thrown, so they can still be held and released.
TEST_F(Flow, AfterTheLastEntryEveryMoveIsRefusedWithTheOutcome)
{
    const struct
    {
        const char *what;
        std::function<bool(Game &)> command; // true when it changed the game
    } cases[] = {
        {"a throw", [](Game &game) { return game.ThrowCommand(); }},
        {"an entry in a used category", [](Game &game) { return game.ChooseCategory(21); }},
        {"an undo",
         [](Game &game) {
             const unsigned before = game.entriesMade();
             game.UndoChoice();
             return game.entriesMade() != before || game.state().UsedTable[2][21] == 0;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GameRig here;
        here.game.StartGame();
        here.game.ConfirmSetup(2, {"Ann", "Bob", "", ""});
        for (const int row : kRows) {
            for (int p = 1; p <= 2; ++p) {
                here.throwDice({6, 6, 6, 6, 6, p});
                ASSERT_TRUE(here.game.ChooseCategory(row));
            }
        }
        ASSERT_TRUE(gameOver(here.state));
        const GameState before = here.state;
        here.view.refusals.clear();
        EXPECT_FALSE(c.command(here.game));
        EXPECT_EQ(here.state.DieHeld, before.DieHeld);
        EXPECT_EQ(here.state.ThrowsLeft, before.ThrowsLeft);
        EXPECT_EQ(here.state.MayChoose, 0);
        ASSERT_EQ(here.view.refusals.size(), 1u);
        EXPECT_EQ(here.view.refusals.back(), gameOverLine(here.state));
        EXPECT_TRUE(here.view.refusals.back().starts_with("Bob wins with "))
            << here.view.refusals.back();
    }
    GameRig here;
    here.game.StartGame();
    here.game.ConfirmSetup(1, {"Ann", "", "", ""});
    for (const int row : kRows) {
        here.throwDice({6, 6, 6, 6, 6, 1});
        ASSERT_TRUE(here.game.ChooseCategory(row));
    }
    ASSERT_TRUE(gameOver(here.state));
    EXPECT_TRUE(here.game.ToggleHold(1)) << "the last throw's die is held";
    EXPECT_EQ(here.state.DieHeld[1], 1);
    EXPECT_TRUE(here.game.ToggleHold(1)) << "and released";
    EXPECT_EQ(here.state.DieHeld[1], 0);
}

TEST_F(Flow, TimersPlayTheSoundAndRollOnlyForAPendingThrow)
{
    start(1);
    g.Timer1Tick();
    EXPECT_FALSE(g.Timer2Tick());
    EXPECT_TRUE(rig.view.sound.played.empty());

    // Click between a tick of Timer1 and the following one of Timer2: the roll runs first.
    g.Timer1Tick();
    ASSERT_TRUE(g.ThrowCommand());
    scriptThrow(rig.random, s, {3, 3, 3, 3, 3, 3});
    EXPECT_TRUE(g.Timer2Tick());
    EXPECT_TRUE(rig.view.sound.played.empty());
    g.Timer1Tick();
    EXPECT_EQ(rig.view.sound.played, std::vector<Sound>{Sound::Throw});

    // A tick of Timer2 with nothing armed clears the pending roll without rolling.
    s.SoundOff = 1;
    g.Timer2Tick();
    ASSERT_TRUE(g.ThrowCommand());
    EXPECT_FALSE(g.Timer2Tick());
    EXPECT_EQ(g.flags().RollPending, 0);
    g.Timer1Tick();
    EXPECT_EQ(rig.view.sound.played.size(), 1u) << "sound off";
}

TEST_F(Flow, HoldsChoicesAndThrowsWaitUntilTheLastFrameIsOnTheScreen)
{
    start(2);
    rig.throwDice({1, 2, 3, 4, 5, 6});
    rig.view.dice.holdRolls = true;
    ASSERT_TRUE(g.ThrowCommand());
    scriptThrow(rig.random, s, {6, 6, 6, 6, 6, 6});
    g.Timer1Tick();
    ASSERT_TRUE(g.Timer2Tick());
    ASSERT_TRUE(g.rolling());
    EXPECT_EQ(s.DieValue, (std::array<int, 7>{0, 6, 6, 6, 6, 6, 6})) << "the result is thrown";
    EXPECT_EQ(rig.shown(1), (DieLook{1, DieStyle::Free})) << "but not on the screen yet";
    EXPECT_FALSE(g.ToggleHold(1));
    EXPECT_FALSE(g.ChooseCategory(6));
    EXPECT_FALSE(g.ThrowCommand());
    EXPECT_EQ(s.ThrowsLeft[1], 1);

    rig.view.dice.finishRoll();
    EXPECT_FALSE(g.rolling());
    EXPECT_EQ(rig.shown(1), (DieLook{6, DieStyle::Free}));
    EXPECT_EQ(s.DieShown[1], (DieLook{6, DieStyle::Free}));
    EXPECT_TRUE(g.ToggleHold(1));
    EXPECT_EQ(rig.shown(1), (DieLook{6, DieStyle::Held}));
    EXPECT_TRUE(g.ChooseCategory(6));
    EXPECT_EQ(cell(1, 5), " 36");

    // A new game in the middle of a roll: the roll ends with the reset, and its late end
    // changes nothing.
    ASSERT_TRUE(g.ThrowCommand());
    g.Timer1Tick();
    ASSERT_TRUE(g.Timer2Tick());
    auto lateDone = [this] { rig.view.dice.finishRoll(); };
    g.StartGame();
    EXPECT_FALSE(g.rolling());
    EXPECT_EQ(rig.shown(1), (DieLook{1, DieStyle::Neutral}));
    lateDone();
    EXPECT_EQ(rig.shown(1), (DieLook{1, DieStyle::Neutral}));
    EXPECT_FALSE(g.ToggleHold(1));
}

TEST_F(Flow, HeldDiceKeepValueAndStyleAndAreReleasedByTheNextTurn)
{
    start(2);
    rig.throwDice({6, 5, 4, 3, 2, 1});
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rig.shown(k).style, DieStyle::Free);
    }
    ASSERT_TRUE(g.ToggleHold(1));
    ASSERT_TRUE(g.ToggleHold(2));
    ASSERT_TRUE(g.ToggleHold(2));
    rig.throwDice({0, 1, 1, 1, 1, 1});
    EXPECT_EQ(s.DieValue, (std::array<int, 7>{0, 6, 1, 1, 1, 1, 1}));
    EXPECT_EQ(rig.shown(1).face, 6);
    EXPECT_EQ(rig.shown(1).style, DieStyle::Held);
    EXPECT_EQ(rig.shown(2).style, DieStyle::Free);

    // All six held: the throw draws nothing and changes no value, but uses a throw.
    for (int k = 2; k <= 6; ++k) {
        g.ToggleHold(k);
    }
    const auto before = s.DieValue;
    rig.throwDice({2, 2, 2, 2, 2, 2});
    EXPECT_EQ(s.DieValue, before);
    EXPECT_EQ(s.ThrowsLeft[1], 0);

    ASSERT_TRUE(g.ChooseCategory(20));
    EXPECT_EQ(cell(1, 20), " 11") << "Chance takes every die, held or not";
    EXPECT_EQ(s.DieHeld, (std::array<int, 7>{}));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rig.shown(k).face, k);
        EXPECT_EQ(rig.shown(k).style, DieStyle::Neutral);
    }
    EXPECT_EQ(rig.view.focus, "throw button");
}

TEST_F(Flow, KeysSelectDiceThroughTheFocus)
{
    start(1);
    rig.throwDice({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(g.KeyPress('3'), 3);
    g.DieGotFocus(3);
    EXPECT_EQ(s.DieHeld[3], 1);
    EXPECT_EQ(g.KeyPress('7'), 0);
    EXPECT_EQ(g.KeyPress('a'), 0);
    EXPECT_EQ(g.flags().KeySelect, 1) << "stays set until a die next gets the focus";
    g.DieGotFocus(3);
    EXPECT_EQ(s.DieHeld[3], 0);
    g.DieGotFocus(3);
    EXPECT_EQ(s.DieHeld[3], 0) << "a focus that no key asked for toggles nothing";
}

TEST_F(Flow, ThrowsCarryOverAndPlayersWrap)
{
    start(3);
    const struct
    {
        int throws; // throws the current player uses
        int player; // whose turn it is
        int throwsLeftAfterChoice;
    } turns[] = {
        {1, 1, 5}, {3, 2, 3}, {2, 3, 4}, {5, 1, 3}, {1, 2, 5},
    };
    int row = 0;
    for (const auto &t : turns) {
        SCOPED_TRACE(t.player);
        EXPECT_EQ(s.CurrentPlayer, t.player);
        for (int i = 0; i < t.throws; ++i) {
            rig.throwDice({1, 2, 3, 4, 5, 6});
        }
        ASSERT_TRUE(g.ChooseCategory(kRows[row / 3]));
        ++row;
        EXPECT_EQ(s.ThrowsLeft[t.player], t.throwsLeftAfterChoice);
    }
    EXPECT_EQ(s.CurrentPlayer, 3);
    EXPECT_EQ(rig.view.throwsText, numberText(s.ThrowsLeft[3]));
    // After the first round the columns of absent players show " 0" in their sums.
    EXPECT_EQ(cell(4, kSumCell), " 0");
    EXPECT_EQ(cell(4, kTotalCell), " 0");
}

TEST_F(Flow, SumBonusAndTotalFollowTheUpperSum)
{
    start(2);
    const struct
    {
        int upper;
        const char *bonus;
        const char *total;
    } cases[] = {{83, " ", " 83"}, {84, "50", " 134"}, {60, " ", " 60"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.upper);
        s.ScoreTable[2][6] = static_cast<std::int16_t>(c.upper);
        s.UsedTable[2][6] = 1;
        EXPECT_EQ(cellText(s, 2, kSumCell), numberText(c.upper));
        EXPECT_EQ(cellText(s, 2, kBonusCell), c.bonus);
        EXPECT_EQ(cellText(s, 2, kTotalCell), c.total);
    }
    EXPECT_EQ(cellText(s, 1, kBonusCell), " ");
    EXPECT_EQ(cellText(s, 1, kSumCell), " 0");
}

TEST_F(Flow, UndoShowsTheBoardAsItNowIsAndTakesAnUnearnedBonusBack)
{
    start(2);
    // Player 1 has 60 in One to Five; six sixes in Six make 96 and earn the bonus.
    for (int row = 1; row <= 5; ++row) {
        s.ScoreTable[1][row] = 12;
        s.UsedTable[1][row] = 1;
    }
    rig.throwDice({6, 6, 6, 6, 6, 6});
    ASSERT_TRUE(g.ChooseCategory(6));
    EXPECT_EQ(cell(1, kSumCell), " 96");
    EXPECT_EQ(cell(1, kBonusCell), "50");
    EXPECT_EQ(cell(1, kTotalCell), " 146");
    EXPECT_EQ(rig.view.throwsText, " 3") << "player 2's throws";

    g.UndoChoice();
    EXPECT_EQ(cell(1, 5), " ");
    EXPECT_EQ(cell(1, kSumCell), " 60");
    EXPECT_EQ(cell(1, kBonusCell), " ") << "the bonus goes with the sum that earned it";
    EXPECT_EQ(cell(1, kTotalCell), " 60");
    EXPECT_EQ(rig.view.throwsText, " 2") << "player 1's throws, whose turn it is again";

    // Entered elsewhere, the same dice earn no bonus.
    ASSERT_TRUE(g.ChooseCategory(20));
    EXPECT_EQ(cell(1, kBonusCell), " ");
    EXPECT_EQ(cell(1, kTotalCell), " 96");
    EXPECT_EQ(totalOf(s, 1), 96);
}

TEST_F(Flow, UndoGivesTheTurnBackOnceAndOnlyUntilTheNextThrow)
{
    start(2);
    rig.throwDice({5, 5, 5, 5, 2, 2});
    ASSERT_TRUE(g.ChooseCategory(5));
    EXPECT_EQ(cell(1, 4), " 20");
    EXPECT_EQ(s.CurrentPlayer, 2);
    EXPECT_EQ(s.ThrowsLeft[1], 5);

    g.UndoChoice();
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_EQ(s.MayChoose, 1);
    EXPECT_EQ(cell(1, 4), " ");
    EXPECT_EQ(s.UsedTable[1][5], 0);
    EXPECT_EQ(s.ThrowsLeft[1], 2) << "the throws left before the choice";
    EXPECT_EQ(rig.view.focus, "top category");
    EXPECT_EQ(rig.view.messages, std::vector<std::string>{"Make a new choice!"});
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rig.shown(k).face, s.DieValue[k]);
        EXPECT_EQ(rig.shown(k).style, DieStyle::Held);
    }
    EXPECT_FALSE(g.ToggleHold(1)) << "no die can be held before the next throw";

    g.UndoChoice();
    EXPECT_EQ(rig.view.sound.played.back(), Sound::Undo);
    EXPECT_EQ(rig.view.messages.size(), 1u) << "a second undo only plays its sound";

    ASSERT_TRUE(g.ChooseCategory(12));
    EXPECT_EQ(cell(1, 12), " 20") << "the same dice, entered anew";
    rig.throwDice({1, 1, 1, 1, 1, 1});
    g.UndoChoice();
    EXPECT_EQ(s.CurrentPlayer, 2) << "once the next player has thrown, undo only plays";
    EXPECT_EQ(cell(1, 12), " 20");
}

TEST_F(Flow, RestartMidTurnAllowsNoChoiceBeforeTheFirstThrow)
{
    start(1);
    rig.throwDice({2, 2, 2, 2, 2, 2});
    ASSERT_TRUE(g.ThrowCommand());
    g.StartGame();
    g.ConfirmSetup(1, {"Ann", "", "", ""});
    EXPECT_FALSE(g.ChooseCategory(1));
    g.Timer1Tick();
    EXPECT_FALSE(g.Timer2Tick()) << "the throw of the dropped game does not roll";
    EXPECT_FALSE(g.ToggleHold(1));
}

TEST_F(Flow, WholeGamesPlayToTheWinnerAndTheHiscoreFile)
{
    const struct
    {
        int players;
        std::array<std::array<int, 6>, 4> dice; // every turn of player p throws dice[p]
        std::array<const char *, 4> totals;
        const char *winner;
        std::vector<std::string> rows;
    } cases[] = {
        // Six sixes: Six 36, 1 Pair 12, the kinds 18 + 24 + 30, Chance 36 and Grand 50.
        {1,
         {{{6, 6, 6, 6, 6, 6}}},
         {" 206", " 0", " 0", " 0"},
         "Ann Wins!",
         {"206  Ann", "0  ABC", "0  ABC", "0  ABC", "0  ABC"}},
        {4,
         {{{1, 2, 3, 4, 5, 6}, {6, 6, 6, 6, 6, 6}, {6, 6, 6, 6, 6, 6}, {1, 1, 1, 1, 1, 1}}},
         {" 102", " 206", " 206", " 76"},
         "Bob Wins!",
         {"206  Bob", "206  Cid", "102  Ann", "76  Dot", "0  ABC"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.players);
        GameRig rig;
        Game &g = rig.game;
        g.StartGame();
        g.ConfirmSetup(c.players, {"Ann", "Bob", "Cid", "Dot"});
        for (int row : kRows) {
            for (int p = 1; p <= c.players; ++p) {
                ASSERT_EQ(rig.state.CurrentPlayer, p);
                ASSERT_TRUE(rig.view.messages.empty()) << "the game ended early";
                rig.throwDice(c.dice[p - 1]);
                ASSERT_TRUE(g.ChooseCategory(row));
            }
        }
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(rig.view.cells[p][kTotalCell], c.totals[p - 1]) << "player " << p;
        }
        EXPECT_EQ(rig.view.messages, std::vector<std::string>{c.winner});
        EXPECT_EQ(rig.view.sound.played.back(), Sound::Hiscore);
        EXPECT_NE(
            std::find(rig.view.sound.played.begin(), rig.view.sound.played.end(), Sound::Winner),
            rig.view.sound.played.end());
        EXPECT_EQ(rig.view.throwsText, "");
        EXPECT_EQ(rig.view.hiscoreShown, 1);
        EXPECT_EQ(std::vector<std::string>(rig.view.rows.begin(), rig.view.rows.end()), c.rows);
        EXPECT_EQ(readHiscoreFile(rig.hiPath)[0].score, 206);
        // Game over: nothing more can be thrown or entered; an undo only plays its sound.
        EXPECT_FALSE(g.ThrowCommand());
        EXPECT_FALSE(g.ChooseCategory(1));
        g.UndoChoice();
        EXPECT_EQ(rig.view.messages.size(), 1u);
    }
}

TEST_F(Flow, WinnerOnASharedHighestTotalIsTheLowestNumberedOfThem)
{
    const std::array<std::string, 4> named = {"Ann", "Bob", "Cid", "Dot"};
    const struct
    {
        std::array<int, 4> totals;
        const char *winner;
        std::array<std::string, 4> names;
    } cases[] = {
        {{50, 80, 80, 0}, "Bob Wins!", named},
        {{80, 50, 80, 80}, "Ann Wins!", named},
        {{10, 20, 30, 40}, "Dot Wins!", named},
        {{0, 0, 0, 0}, "Ann Wins!", named},
        // Names are shown as they were typed, an empty or blank one too.
        {{10, 80, 30, 40}, " Wins!", {"Ann", "", "Cid", "Dot"}},
        {{90, 80, 30, 40}, "   Wins!", {"  ", "", "Cid", "Dot"}},
    };
    for (const auto &c : cases) {
        GameRig rig;
        rig.game.StartGame();
        rig.game.ConfirmSetup(4, c.names);
        for (int p = 1; p <= 4; ++p) {
            rig.state.ScoreTable[p][20] = static_cast<std::int16_t>(c.totals[p - 1]);
            rig.state.UsedTable[p][20] = 1;
        }
        rig.game.EndGame();
        EXPECT_EQ(rig.view.messages, std::vector<std::string>{c.winner});
    }
}

TEST_F(Flow, EndGameRewritesTheFileEvenWhenNothingEntersAndShowsNoList)
{
    start(1);
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath,
                                 {{{"A", 900}, {"B", 800}, {"C", 700}, {"D", 600}, {"E", 500}}}));
    g.StartGame();
    g.ConfirmSetup(1, {"Ann", "", "", ""});
    const auto written = std::filesystem::last_write_time(rig.hiPath);
    std::filesystem::last_write_time(rig.hiPath, written - std::chrono::hours(1));
    s.ScoreTable[1][20] = 10;
    s.UsedTable[1][20] = 1;
    g.EndGame();
    EXPECT_EQ(rig.view.hiscoreShown, 0);
    EXPECT_EQ(readHiscoreFile(rig.hiPath)[0].name, "A");
    EXPECT_GT(std::filesystem::last_write_time(rig.hiPath), written - std::chrono::hours(1));
    EXPECT_EQ(rig.view.messages.size(), 1u) << "the winner's only";
}

// hi.dat as it is at the game's end is the list the results enter, not the one read at the
// start (another program, or a hand, may have changed it).
TEST_F(Flow, EndGameMergesIntoHiDatAsItIsThen)
{
    start(1);
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath,
                                 {{{"A", 900}, {"B", 800}, {"C", 700}, {"D", 600}, {"E", 500}}}));
    g.StartGame();
    g.ConfirmSetup(1, {"Ann", "", "", ""});
    std::filesystem::remove(rig.hiPath);
    s.ScoreTable[1][20] = 10;
    s.UsedTable[1][20] = 1;
    g.EndGame();
    EXPECT_EQ(rig.view.hiscoreShown, 1);
    EXPECT_EQ(readHiscoreFile(rig.hiPath)[0].name, "Ann");
    EXPECT_EQ(rig.view.rows[0], "10  Ann");
}

// A hi.dat the game cannot read as a list is not lost to the next write: the game's end moves
// it aside first (the player is told the name), and so does a reset; an earlier copy stays.
TEST_F(Flow, ADamagedHiDatIsSetAsideBeforeItIsWrittenOver)
{
    const std::string damaged = std::string("\x89PNG\r\n\x1a\n\0\0garbage", 17);
    writeText(rig.hiPath, damaged);
    start(1);
    EXPECT_EQ(readText(rig.hiPath), damaged) << "reading alone writes nothing";
    s.ScoreTable[1][20] = 10;
    s.UsedTable[1][20] = 1;
    g.EndGame();
    EXPECT_EQ(readText(rig.dir + "/hi.dat.bad"), damaged);
    EXPECT_EQ(readHiscoreFile(rig.hiPath)[0].name, "Ann");
    const std::string told = fillPattern(kHiscoreSetAsideMessage, {"hi.dat.bad"});
    EXPECT_EQ(std::count(rig.view.messages.begin(), rig.view.messages.end(), told), 1);

    // A good file is written over as ever; a second damaged one gets a name of its own.
    rig.view.messages.clear();
    g.ResetHiscores();
    EXPECT_TRUE(rig.view.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(rig.dir + "/hi.dat.bad.2"));
    writeText(rig.hiPath, "lots of\nlines\nthat are\nno list\n");
    g.ResetHiscores();
    EXPECT_EQ(readText(rig.dir + "/hi.dat.bad.2"), "lots of\nlines\nthat are\nno list\n");
    EXPECT_EQ(readText(rig.dir + "/hi.dat.bad"), damaged);
    EXPECT_EQ(rig.view.messages,
              std::vector<std::string>{fillPattern(kHiscoreSetAsideMessage, {"hi.dat.bad.2"})});
    EXPECT_EQ(readHiscoreFile(rig.hiPath), resetHiscoreList());
}

TEST_F(Flow, TheWinnersMessageIsComposedInThePlayersLanguage)
{
    // The name is put into the translated pattern as it is, even when it looks like a pattern.
    g.setTextLookup([](const char *english) {
        return std::string_view(english) == kWinsPattern ? std::string("%1 vinner!")
                                                         : std::string(english);
    });
    start(2, {"%1 & Ann", "Bob", "", ""});
    s.ScoreTable[1][20] = 30;
    s.UsedTable[1][20] = 1;
    g.EndGame();
    EXPECT_EQ(rig.view.messages.back(), "%1 & Ann vinner!");
}

TEST_F(Flow, AComputerPlayersResultStaysOutOfTheHiscoreListButCanWin)
{
    start(2);
    ASSERT_TRUE(
        writeHiscoreFile(rig.hiPath, {{{"A", 90}, {"B", 80}, {"C", 70}, {"D", 60}, {"E", 50}}}));
    g.StartGame();
    g.ConfirmSetup(2, {"Ann", "Hal", "", ""});
    s.ComputerLevel[2] = 3;
    s.ScoreTable[1][20] = 75;
    s.ScoreTable[2][20] = 400;
    s.UsedTable[1][20] = 1;
    s.UsedTable[2][20] = 1;
    g.EndGame();
    EXPECT_EQ(rig.view.messages.back(), "Hal Wins!") << "the winner message names it as anyone";
    const auto list = readHiscoreFile(rig.hiPath);
    EXPECT_EQ(list[0].name, "A");
    EXPECT_EQ(list[2].name, "Ann") << "the person's result enters";
    for (const auto &entry : list) {
        EXPECT_NE(entry.name, "Hal");
    }
}

// In a computer's turn the dice, the throw, the categories and the keys take no person's move,
// and say why; the computer's own moves go through. In a person's turn it is the other way.
TEST_F(Flow, EachPlayersMovesComeOnlyFromWhoPlaysForThem)
{
    s.ComputerLevel[2] = 3;
    start(2, {"Ann", "Hal", "", ""});
    EXPECT_FALSE(g.computerToMove());
    EXPECT_FALSE(g.ThrowCommand(Mover::Computer)) << "Ann's throw is hers";
    turn(1);
    ASSERT_EQ(s.CurrentPlayer, 2);
    EXPECT_TRUE(g.computerToMove());

    const auto refusedToAPerson = [&](const char *when) {
        const GameState before = s;
        const std::size_t refusals = rig.view.refusals.size();
        EXPECT_FALSE(g.ThrowCommand()) << when;
        EXPECT_FALSE(g.ToggleHold(2)) << when;
        EXPECT_FALSE(g.ChooseCategory(21)) << when;
        g.DieGotFocus(g.KeyPress('3'));
        EXPECT_EQ(s.ThrowsLeft, before.ThrowsLeft) << when;
        EXPECT_EQ(s.DieHeld, before.DieHeld) << when;
        EXPECT_EQ(s.UsedTable, before.UsedTable) << when;
        EXPECT_EQ(s.MayChoose, before.MayChoose) << when;
        EXPECT_EQ(rig.view.refusals.size(), refusals + 4) << when;
        EXPECT_EQ(rig.view.refusals.back(), "Hal is playing") << when;
    };
    refusedToAPerson("before the computer's throw");
    rig.throwDice({6, 6, 6, 6, 6, 1}, Mover::Computer);
    EXPECT_EQ(s.ThrowsLeft[2], 2) << "the computer's throw went through";
    refusedToAPerson("after the computer's throw");
    EXPECT_TRUE(g.ToggleHold(1, Mover::Computer));
    EXPECT_TRUE(g.ChooseCategory(21, Mover::Computer));
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_FALSE(g.computerToMove());
    EXPECT_TRUE(g.ThrowCommand()) << "Ann's turn again";

    // Behind the setup of a new game nothing is in progress, so nobody plays for the board.
    g.StartGame();
    s.ComputerLevel[1] = 1;
    EXPECT_FALSE(g.computerToMove());
    EXPECT_TRUE(g.ThrowCommand());
}

// The undo takes back a person's own latest entry, also while the computer is to play next;
// a computer's entry stands, and the refusal says why.
TEST_F(Flow, TheUndoTakesBackOnlyAPersonsOwnEntry)
{
    s.ComputerLevel[2] = 2;
    start(3, {"Ann", "Hal", "Cid", ""});
    turn(20, {6, 6, 6, 6, 6, 2});
    ASSERT_TRUE(g.computerToMove());
    g.UndoChoice();
    EXPECT_EQ(s.CurrentPlayer, 1) << "Ann's entry, undone in Hal's turn before its throw";
    EXPECT_EQ(s.UsedTable[1][20], 0);
    EXPECT_EQ(rig.view.messages.back(), "Make a new choice!");
    ASSERT_TRUE(g.ChooseCategory(21));

    rig.throwDice({3, 3, 3, 1, 1, 1}, Mover::Computer);
    ASSERT_TRUE(g.ChooseCategory(17, Mover::Computer)); // Hal's House
    ASSERT_EQ(s.CurrentPlayer, 3);
    const GameState before = s;
    const std::size_t messages = rig.view.messages.size();
    rig.view.sound.played.clear();
    g.UndoChoice();
    EXPECT_EQ(s.CurrentPlayer, 3);
    EXPECT_EQ(s.UsedTable, before.UsedTable);
    EXPECT_EQ(s.ScoreTable, before.ScoreTable);
    EXPECT_EQ(s.ThrowsLeft, before.ThrowsLeft);
    EXPECT_EQ(s.MayChoose, 0);
    EXPECT_EQ(rig.view.messages.size(), messages) << "no \"Make a new choice!\"";
    ASSERT_FALSE(rig.view.refusals.empty());
    EXPECT_EQ(rig.view.refusals.back(), "Hal's entry cannot be taken back");
    EXPECT_EQ(rig.view.sound.played, (std::vector<Sound>{Sound::Undo}))
        << "the life buoy sounds as ever";

    // Cid's own entry can be taken back by Cid as ever.
    turn(1);
    EXPECT_EQ(s.CurrentPlayer, 1);
    g.UndoChoice();
    EXPECT_EQ(s.CurrentPlayer, 3);
}

TEST_F(Flow, AListThatCouldNotBeSavedIsTheListShown)
{
    start(1);
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath,
                                 {{{"A", 900}, {"B", 800}, {"C", 700}, {"D", 600}, {"E", 500}}}));
    g.StartGame();
    g.ConfirmSetup(1, {"Ann", "", "", ""});
    s.ScoreTable[1][20] = 850;
    s.UsedTable[1][20] = 1;
    {
        RefusedWrites full; // every save fails
        g.EndGame();
    }
    EXPECT_EQ(readHiscoreFile(rig.hiPath)[1].name, "B");
    ASSERT_EQ(rig.view.hiscoreShown, 1);
    EXPECT_EQ(rig.view.rows[1], "850  Ann");
    EXPECT_EQ(rig.view.rows[4], "600  D");
    // ... and it is said that the result is not stored; there is no save to continue.
    ASSERT_EQ(rig.view.messages.size(), 2u);
    EXPECT_EQ(rig.view.messages[1], kResultsLostMessage);
    // The next game's start stores it, once.
    g.StartGame();
    EXPECT_EQ(readHiscoreFile(rig.hiPath)[1].name, "Ann");
    EXPECT_EQ(readHiscoreFile(rig.hiPath)[2].name, "B");
}

// A hi.dat that is there but cannot be read is said so at the start, once, and left alone by
// the game's end and by a reset.
TEST_F(Flow, AnUnreadableHiDatIsToldAndLeftAlone)
{
    std::filesystem::create_directory(rig.hiPath); // there, and no file to read
    start(1);
    ASSERT_EQ(rig.view.messages, std::vector<std::string>{kHiscoreUnreadableMessage});
    g.StartGame();
    EXPECT_EQ(rig.view.messages.size(), 1u) << "told once";
    g.ConfirmSetup(1, {"Ann", "", "", ""});
    s.ScoreTable[1][20] = 850;
    s.UsedTable[1][20] = 1;
    g.EndGame();
    EXPECT_EQ(rig.view.messages.back(), kHiscoreUnreadableMessage);
    EXPECT_TRUE(std::filesystem::is_directory(rig.hiPath));
    g.ResetHiscores();
    EXPECT_EQ(rig.view.messages.back(), kHiscoreUnreadableMessage);
    EXPECT_TRUE(std::filesystem::is_directory(rig.hiPath));
    // Once hi.dat can be read, the waiting result enters it.
    std::filesystem::remove(rig.hiPath);
    g.StartGame();
    EXPECT_EQ(readHiscoreFile(rig.hiPath)[0].name, "Ann");
}

TEST_F(Flow, HighlightAndSoundSwitch)
{
    start(1);
    EXPECT_TRUE(g.nameHighlighted(1));
    EXPECT_FALSE(g.nameHighlighted(2));
    g.ConfirmSetup(3, {"a", "b", "c", ""});
    s.CurrentPlayer = 2;
    EXPECT_FALSE(g.nameHighlighted(1));
    EXPECT_TRUE(g.nameHighlighted(2));
    s.PlayerCount = 0;
    EXPECT_FALSE(g.nameHighlighted(1)) << "before the first setup every box is grey";

    g.SoundMenuClick();
    EXPECT_EQ(s.SoundOff, 1);
    g.SoundButtonClick(true); // the button's own click after the menu set it: no change
    EXPECT_EQ(s.SoundOff, 1);
    g.SoundButtonClick(false);
    EXPECT_EQ(s.SoundOff, 0);
}

TEST_F(Flow, ResetHiscoresWritesAndShowsFiveNeutralRows)
{
    start(1);
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath,
                                 {{{"A", 900}, {"B", 800}, {"C", 700}, {"D", 600}, {"E", 500}}}));
    for (int twice = 0; twice < 2; ++twice) {
        g.ResetHiscores();
        for (const std::string &row : rig.view.rows) {
            EXPECT_EQ(row, "0  ABC");
        }
        EXPECT_EQ(s.HiScore[1], 0);
        EXPECT_EQ(readHiscoreFile(rig.hiPath)[0].name, "ABC");
    }
}
