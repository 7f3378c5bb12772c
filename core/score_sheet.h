// The scoreboard as the state shows it: the Sum, Bonus and Total of a column, the winner, and
// the text of every score cell and of the remaining-throws box. Nothing here is stored; the
// board, a saved game or a computer player all read the same figures from the one state.
#pragma once

#include "game_state.h"

#include <string>

namespace hexaroll {

// Sum of the six upper rows of column `player` (1..4).
int upperSum(const GameState &s, int player);
// 50 while the upper sum exceeds 83, else 0. An undo that takes the sum back takes it back.
int bonusOf(const GameState &s, int player);
// The upper sum, the bonus and every entered lower row.
int totalOf(const GameState &s, int player);
// The player named at the end: 4, 3 or 2 when that total is greater than each of the other
// three, else 1 (so a shared highest total goes to the lowest-numbered of those players).
int winnerOf(const GameState &s);
// Entries the player has made, 0..20.
int entriesOf(const GameState &s, int player);
// True once the last player has made the twentieth entry.
bool gameOver(const GameState &s);

// The text of score cell `cell` (0..22) of column `player` (1..4): " " for a free category,
// the number text of an entered one; Sum, Bonus and Total stay " " until the first entry of
// the game, then every column shows its figures (" 0" for a column nobody plays). The Bonus
// cell holds "50" without a blank, or " ".
std::string cellText(const GameState &s, int player, int cell);
// Text5, "Remain:": the current player's throws as a number text, empty once the game is over.
std::string throwsText(const GameState &s);

} // namespace hexaroll
