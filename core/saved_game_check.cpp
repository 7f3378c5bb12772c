#include "saved_game_check.h"

#include "saved_game.h"
#include "scoring.h"

#include <array>
#include <string>

namespace hexaroll {

namespace {

// Every score of every category is below 64 (Grand's 50 is the highest).
constexpr int kScoreBits = 64;

const std::array<std::uint64_t, kCategoriesPerPlayer> &possibleScoreTable()
{
    static const std::array<std::uint64_t, kCategoriesPerPlayer> table = [] {
        std::array<std::uint64_t, kCategoriesPerPlayer> scores{};
        // Every throw die by die, not only the distinct ones, so that the table rests on the
        // rules and nothing else.
        std::array<int, 7> dice{0, 1, 1, 1, 1, 1, 1};
        for (;;) {
            const FaceCounts counts = faceCounts(dice);
            for (std::size_t i = 0; i < categories().size(); ++i) {
                const int score = ruleScore(counts, categories()[i]);
                if (score >= 0 && score < kScoreBits) {
                    scores[i] |= std::uint64_t{1} << score;
                }
            }
            int k = 1;
            while (k <= kDice && dice[k] == 6) {
                dice[k++] = 1;
            }
            if (k > kDice) {
                break;
            }
            ++dice[k];
        }
        return scores;
    }();
    return table;
}

std::string playerText(int p)
{
    return "player " + std::to_string(p);
}

std::string scoreInconsistency(const SavedGame &g)
{
    for (int p = 1; p <= g.playerCount; ++p) {
        const SavedPlayer &player = g.players[p - 1];
        for (std::size_t i = 0; i < player.entries.size(); ++i) {
            if (player.entries[i] && !scorePossible(int(i), *player.entries[i])) {
                return playerText(p) + " has a score \"" + categories()[i].caption +
                       "\" cannot give";
            }
        }
    }
    return {};
}

// Turns go round from player 1 to the last: in every round the players before the one to play
// have made one entry more than that player and the players after. An undo puts the state back
// as it was before the entry, so this holds after an undo too.
std::string turnOrderInconsistency(const SavedGame &g)
{
    const int round = g.players[g.currentPlayer - 1].entryCount();
    for (int p = 1; p <= g.playerCount; ++p) {
        const int expected = p < g.currentPlayer ? round + 1 : round;
        if (g.players[p - 1].entryCount() != expected) {
            return playerText(p) + " has " + std::to_string(g.players[p - 1].entryCount()) +
                   " entries against the turn order (" + std::to_string(expected) + ")";
        }
    }
    return {};
}

std::string diceInconsistency(const SavedGame &g)
{
    for (const SavedDie &die : g.dice) {
        if (die.face < 0 || die.face > 6) {
            return "a die face out of range";
        }
        if (die.face == 0 && (g.thrown || g.mayChoose)) {
            return "a thrown die without a face";
        }
        if (die.held && !g.thrown) {
            return "a die held before the throw";
        }
    }
    if (g.thrown && !g.mayChoose) {
        return "thrown but no choice allowed";
    }
    if (g.canHold && !g.thrown) {
        return "dice to hold before the throw";
    }
    return {};
}

std::string undoInconsistency(const SavedGame &g)
{
    if (g.undoPlayer == -1) {
        return g.undoRow != 0 ? "undo row without an undo" : "";
    }
    const int index = categoryIndexOfRow(g.undoRow);
    if (g.undoPlayer < 1 || g.undoPlayer > g.playerCount || index < 0) {
        return "undo out of range";
    }
    if (!g.players[g.undoPlayer - 1].entries[std::size_t(index)]) {
        return "undo of an entry that was never made";
    }
    // The next throw ends the chance to undo, and an entry ends the turn.
    if (g.thrown || g.mayChoose) {
        return "undo after a throw";
    }
    // The latest entry is that of the player before the one to play.
    const int before = g.currentPlayer == 1 ? g.playerCount : g.currentPlayer - 1;
    if (g.undoPlayer != before) {
        return "undo of an entry that is not the latest";
    }
    return {};
}

} // namespace

std::uint64_t possibleScores(int categoryIndex)
{
    if (categoryIndex < 0 || categoryIndex >= kCategoriesPerPlayer) {
        return 0;
    }
    return possibleScoreTable()[std::size_t(categoryIndex)];
}

bool scorePossible(int categoryIndex, int score)
{
    return score >= 0 && score < kScoreBits && (possibleScores(categoryIndex) >> score & 1U) != 0;
}

std::string inconsistencyOf(const SavedGame &g)
{
    if (g.playerCount < 1 || g.playerCount > kMaxPlayers) {
        return "player count out of range";
    }
    if (g.currentPlayer < 1 || g.currentPlayer > g.playerCount) {
        return "current player out of range";
    }
    for (int p = 1; p <= g.playerCount; ++p) {
        const SavedPlayer &player = g.players[p - 1];
        if (player.level < 0 || player.level > kComputerLevels) {
            return playerText(p) + " has a level no computer plays at";
        }
        if (player.throwsLeft < 0 || player.throwsLeft > mostThrows(player.entryCount())) {
            return playerText(p) + " has more throws than play can give";
        }
    }
    if (std::string wrong = scoreInconsistency(g); !wrong.empty()) {
        return wrong;
    }
    // The game ends with the last player's twentieth entry, and a finished game is not saved.
    if (g.players[g.playerCount - 1].entryCount() >= kCategoriesPerPlayer ||
        g.players[g.currentPlayer - 1].entryCount() >= kCategoriesPerPlayer) {
        return "a finished game";
    }
    if (std::string wrong = turnOrderInconsistency(g); !wrong.empty()) {
        return wrong;
    }
    if (std::string wrong = diceInconsistency(g); !wrong.empty()) {
        return wrong;
    }
    return undoInconsistency(g);
}

} // namespace hexaroll
