/*
 * Works out the board's figures and texts afresh from ScoreTable and UsedTable at each call.
 * upperSum feeds bonusOf, both feed totalOf, and winnerOf and cellText read the totals. The marks
 * counted by entriesOf decide when the game is over and when the Sum, Bonus and Total cells begin
 * to show. A column number outside 1..kMaxPlayers gives 0 or a blank instead of reaching past the
 * tables.
 */
#include "score_sheet.h"

namespace hexaroll {

namespace {

bool validPlayer(int player)
{
    return player >= 1 && player <= kMaxPlayers;
}

bool anyEntry(const GameState &s)
{
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (entriesOf(s, p) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int upperSum(const GameState &s, int player)
{
    if (!validPlayer(player)) {
        return 0;
    }
    int sum = 0;
    // These rows are added without a look at UsedTable, so a free upper row must hold 0 in
    // ScoreTable.
    for (int row = 1; row <= kUpperCategories; ++row) {
        sum += s.ScoreTable[player][row];
    }
    return sum;
}

int bonusOf(const GameState &s, int player)
{
    return upperBonus(upperSum(s, player));
}

int totalOf(const GameState &s, int player)
{
    if (!validPlayer(player)) {
        return 0;
    }
    int total = upperSum(s, player) + bonusOf(s, player);
    for (int row = kBonusRow + 1; row <= 21; ++row) {
        if (s.UsedTable[player][row] != 0) {
            total += s.ScoreTable[player][row];
        }
    }
    return total;
}

int winnerOf(const GameState &s)
{
    int winner = 1;
    for (int k = 2; k <= kMaxPlayers; ++k) {
        // Strictly greater, so a tie stays with the lower number: totals 120, 150, 150, 90 give
        // player 2.
        if (totalOf(s, k) > totalOf(s, winner)) {
            winner = k;
        }
    }
    return winner;
}

int entriesOf(const GameState &s, int player)
{
    if (!validPlayer(player)) {
        return 0;
    }
    int used = 0;
    // The bonus row is scanned too and must stay unmarked, or the count would be one too high.
    for (int row = 1; row <= 21; ++row) {
        used += s.UsedTable[player][row] != 0 ? 1 : 0;
    }
    return used;
}

bool gameOver(const GameState &s)
{
    return s.PlayerCount >= 1 && s.CurrentPlayer == s.PlayerCount &&
           entriesOf(s, s.CurrentPlayer) == kCategoriesPerPlayer;
}

std::string cellText(const GameState &s, int player, int cell)
{
    if (!validPlayer(player) || cell < 0 || cell >= kCellCount) {
        return std::string(kEmptyCell);
    }
    if (cell == kSumCell || cell == kBonusCell || cell == kTotalCell) {
        if (!anyEntry(s)) {
            return std::string(kEmptyCell);
        }
        if (cell == kSumCell) {
            return numberText(upperSum(s, player));
        }
        if (cell == kBonusCell) {
            return bonusOf(s, player) != 0 ? std::string(kBonusText) : std::string(kEmptyCell);
        }
        return numberText(totalOf(s, player));
    }
    // Upper rows 1..6 sit in cells 0..5; the lower rows in the cell of their own number.
    const int row = cell < kSumCell ? cell + 1 : cell;
    // Cell 2 reads row 3, while cell 8 reads row 8.
    if (s.UsedTable[player][row] == 0) {
        return std::string(kEmptyCell);
    }
    return numberText(s.ScoreTable[player][row]);
}

std::string throwsText(const GameState &s)
{
    if (gameOver(s) || s.CurrentPlayer < 1 || s.CurrentPlayer > kMaxPlayers) {
        return {};
    }
    return numberText(s.ThrowsLeft[s.CurrentPlayer]);
}

} // namespace hexaroll
