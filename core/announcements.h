// What a screen reader is told when something happens in the game: after a roll, after an
// entry, at a turn's start and at the end. Built from the state alone, so that every view of
// the game says the same; in English, or with `translate` in the player's language.
#pragma once

#include "game_state.h"
#include "translatable.h"

#include <string>

namespace hexaroll {

// The name a player goes by: the name typed in the setup, or "Player N" while it is blank.
std::string playerLabel(const GameState &s, int player, const TextLookup &translate = {});
// "Ann: 6, 6, 3, 6, 6, 5; 2 throws left": the dice of the current player after a roll.
std::string rollNews(const GameState &s, const TextLookup &translate = {});
// "Ann entered 12 in 1 Pair": the score of `row` in the column of `player`.
std::string entryNews(const GameState &s, int player, int row, const TextLookup &translate = {});
// "Die 3: five, held": a die the player held or released, as the die names itself.
std::string holdNews(const GameState &s, int k, const TextLookup &translate = {});
// "Hal threw 3 times and entered 18 in Threefold": a computer's turn told at its end, all in
// one, in place of the news of each of its steps.
std::string computerTurnNews(const GameState &s, int player, int row, int throws,
                             const TextLookup &translate = {});
// "Ann 76, Hal 87": every player's total, told after every entry.
std::string totalsNews(const GameState &s, const TextLookup &translate = {});
// "Ann's turn, 2 throws; the dice: 6 held, 6 held, 3, 1, 4, 5": a game resumed where it
// stopped; the dice only when they show a throw of this turn.
std::string resumeNews(const GameState &s, bool diceThrown, const TextLookup &translate = {});
// "Bo's turn, 4 throws": whose turn it is and the throws the player has.
std::string turnNews(const GameState &s, const TextLookup &translate = {});
// "Game over: Ann wins with 312 points".
std::string winnerNews(const GameState &s, const TextLookup &translate = {});
// "Ann's 1 Pair is free again; choose again": after an undo of the entry in `row`.
std::string undoNews(const GameState &s, int player, int row, const TextLookup &translate = {});
// Why a category button did nothing: "1 Pair is used", "Throw the dice first", ...; empty when
// the category can be chosen.
std::string refusedCategoryNews(const GameState &s, int row, bool rollPending,
                                const TextLookup &translate = {});
// Why the throw button did nothing: "No throws left"; empty when a throw can be made.
std::string refusedThrowNews(const GameState &s, bool rollPending,
                             const TextLookup &translate = {});

// Why the life buoy did nothing: "Nothing to undo" (no entry yet, or a throw came after it).
std::string refusedUndoNews(const TextLookup &translate = {});
// Why the undo did nothing although there is a latest entry: "Hal's entry cannot be taken
// back", as a computer's entry stands.
std::string computerEntryStandsNews(const GameState &s, int player,
                                    const TextLookup &translate = {});
// The status line at the end of a game: "Ann wins with 312 points. Ctrl+N starts a new game."
std::string gameOverLine(const GameState &s, const TextLookup &translate = {});

// Why the dice, the throw button or a category did nothing for a person: "Hal is playing",
// while the computer plays the current player's turn.
std::string computerPlaysNews(const GameState &s, const TextLookup &translate = {});

} // namespace hexaroll
