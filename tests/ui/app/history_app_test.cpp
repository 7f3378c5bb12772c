// Finished games enter the history through the real windows, also after a close and a resume,
// and what the history keeps is what the board showed at the end.
#include "app_rig.h"
#include "board_controls.h"
#include "computer_turns.h"
#include "history.h"
#include "history_keeper.h"
#include "score_sheet.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

class HistoryApp : public ::testing::Test
{
protected:
    QWidget *board() { return &rig.app().board(); }
    QWidget *setup() { return &rig.app().setup(); }
    std::string cell(int p, int c)
    {
        return rig.control<QWidget>(board(), board::cell(p, c))
            ->property("text")
            .toString()
            .toStdString();
    }
    void throwDice(const std::array<int, 6> &dice)
    {
        scriptThrow(rig.random, rig.state(), dice);
        rig.click(board(), board::kThrowButton);
        rig.waitForRoll();
    }
    void startGame(int players)
    {
        rig.app().start();
        rig.confirmSetup(players, {{QStringLiteral("Ann"), 0}, {QStringLiteral("Bo"), 3}});
        // Bo's computer waits: the test makes Bo's moves through the game itself.
        rig.app().computerTurns().setPace(std::chrono::hours(1));
    }
    // One turn of the player to move: a throw, one die held and a second throw, the entry.
    void playTurn(int round)
    {
        const int p = rig.state().CurrentPlayer;
        const Category &c = categories()[std::size_t(round)];
        const Mover by = rig.state().ComputerLevel[p] != 0 ? Mover::Computer : Mover::Person;
        const int f = round % 6 + 1;
        if (by == Mover::Person) {
            throwDice({f, 2, 3, f, 5, 6});
            rig.click(board(), board::die(1));
            throwDice({f, 1, 4, f, 5, f});
            rig.click(board(), board::categoryButton(c.row));
        } else {
            scriptThrow(rig.random, rig.state(), {f, f, 3, 4, 5, 6});
            ASSERT_TRUE(rig.game().ThrowCommand(Mover::Computer));
            rig.waitForRoll();
            ASSERT_TRUE(rig.game().ChooseCategory(c.row, Mover::Computer));
        }
    }

    AppRig rig;
};

} // namespace

TEST_F(HistoryApp, AGameEntersOnlyWhenFinishedAlsoAfterAResume)
{
    startGame(2);
    const std::string path = rig.app().historyPath();
    for (int round = 0; round < 9; ++round) {
        playTurn(round);
        playTurn(round);
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << "an unfinished game is not in the history";

    rig.restart();
    rig.app().start();
    rig.click(setup(), setup::kContinueButton);
    rig.app().computerTurns().setPace(std::chrono::hours(1));
    ASSERT_TRUE(board()->isVisible());
    for (int round = 9; round < kCategoriesPerPlayer; ++round) {
        playTurn(round);
        playTurn(round);
    }
    ASSERT_TRUE(gameOver(rig.state()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return rig.closer.count() >= 1; }));
    rig.app().history().flush();

    const HistoryContents contents = readHistory(path);
    ASSERT_EQ(contents.status, HistoryStatus::Ok);
    ASSERT_EQ(contents.games.size(), 1u);
    const GameRecord &game = contents.games[0];
    ASSERT_EQ(game.turns.size(), 40u) << "every decision, the ones before the close too";
    EXPECT_EQ(game.turns[0].throws.size(), 2u);
    EXPECT_TRUE(game.turns[0].throws[1].held[0]);
    ASSERT_EQ(game.players.size(), 2u);
    EXPECT_EQ(game.players[0].name, "Ann");
    EXPECT_EQ(game.players[0].level, 0);
    EXPECT_EQ(game.players[1].level, 3);
    // The export's figures are the board's at the end of the game.
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(numberText(game.players[p - 1].total), cell(p, kTotalCell));
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            EXPECT_EQ(numberText(game.players[p - 1].scores[c]),
                      cell(p, categories()[c].cell));
        }
    }
    EXPECT_EQ(game.winner, winnerOf(rig.state()));
    // The engine's costs followed on the keeper's thread.
    ASSERT_TRUE(game.costs.has_value());
    EXPECT_EQ(game.costs->size(), 2u);
    ASSERT_TRUE(rig.app().lastGame().has_value());
    EXPECT_EQ(rig.app().lastGame()->id, game.id);
}

TEST_F(HistoryApp, ANewGameThatLeftASavedGameBehindEntersWhole)
{
    // A game with an entry, closed; at the next start "Ok" begins a new game, which leaves the
    // old one on offer until its own first entry. The new game's first throws still count.
    startGame(2);
    playTurn(0);
    rig.restart();
    rig.app().start();
    rig.click(setup(), setup::playerCountOption(2));
    rig.click(setup(), setup::kOkButton);
    rig.app().computerTurns().setPace(std::chrono::hours(1));
    ASSERT_TRUE(board()->isVisible());
    for (int round = 0; round < kCategoriesPerPlayer; ++round) {
        playTurn(round);
        playTurn(round);
    }
    ASSERT_TRUE(gameOver(rig.state()));
    rig.app().history().flush();
    const HistoryContents contents = readHistory(rig.app().historyPath());
    ASSERT_EQ(contents.games.size(), 1u);
    EXPECT_EQ(contents.games[0].turns.size(), 40u);
    EXPECT_EQ(contents.games[0].turns[0].throws.size(), 2u);
}
