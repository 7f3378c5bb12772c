// The game in progress as a file: everything needed to go on after the program ends, however it
// ends. Written after every move, read at the next start.
#pragma once

#include "game_state.h"
#include "translatable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hexaroll {

inline constexpr const char *kSavedGameFile = "game.json";
// A file set aside because it could not be read: game.json.bad, then game.json.bad.2 ...
inline constexpr const char *kBadSaveSuffix = ".bad";
// The version this program writes and the newest it reads. Version 1 knew no computer players:
// its games are read with a person in every seat. Versions 1 and 2 knew no dice that stay
// thrown but cannot be held: their dice can be held whenever they are thrown.
inline constexpr int kSavedGameVersion = 3;

struct SavedPlayer
{
    std::string name;
    int throwsLeft = kThrowsPerTurn;
    // The score of each of the twenty categories in board order (categories()); none while
    // the category is free.
    std::array<std::optional<int>, kCategoriesPerPlayer> entries{};
    // 0 for a person, else the level of the computer that plays (GameState::ComputerLevel).
    int level = 0;

    int entryCount() const;
    bool operator==(const SavedPlayer &) const = default;
};

struct SavedDie
{
    int face = 0; // 1..6; 0 only while no throw has been made since the program started
    bool held = false;
    bool operator==(const SavedDie &) const = default;
};

struct SavedGame
{
    int playerCount = 1;
    int currentPlayer = 1;
    // Players 1..playerCount; of the others only the name (what their name box holds).
    std::array<SavedPlayer, kMaxPlayers> players{};
    bool thrown = false;    // the current player has thrown in this turn
    bool canHold = false;   // the thrown dice can be held and released (not after the help)
    bool mayChoose = false; // a category may be chosen (after a throw, or after an undo)
    std::array<SavedDie, kDice> dice{};
    int undoPlayer = -1; // whose latest entry the undo takes back; -1 = nothing
    int undoRow = 0;     // the row of that entry
    bool soundOff = false;
    // The decisions of the game so far, as the game's history keeps them (GameLog::save), so
    // that a resumed game enters the history whole; empty in a save from before the history.
    std::string decisions;

    bool operator==(const SavedGame &) const = default;
};

// The file's text, a small JSON object.
std::string formatSavedGame(const SavedGame &game);
// Reads a file's text. Anything that is not a whole, consistent game of a version this program
// knows gives nothing, and `why` (when given) says what was wrong.
std::optional<SavedGame> parseSavedGame(std::string_view text, std::string *why = nullptr);
// Empty when the game could have come from play; otherwise what is inconsistent (the checks are
// in saved_game_check.cpp).
std::string inconsistencyOf(const SavedGame &game);

// The game in `state` as a save.
SavedGame captureGame(const GameState &state);
// Sets the game's fields of `state` from `game`. The hi-score list and the fields the next move
// sets afresh are left alone; the board is not touched.
void restoreGame(const SavedGame &game, GameState &state);

// The caption of the setup window's button that resumes the game:
// "Continue: Ann, Bo — round 7, Bo to throw". `translate` gives each of the caption's patterns
// (marked for the translators) in the player's language; without it they stay English.
std::string continueCaption(const SavedGame &game, const TextLookup &translate = {});

// Told of every move of a game in progress, so that it can be kept.
class GameRecorder
{
public:
    virtual ~GameRecorder() = default;
    // A throw, a hold, an entry, an undo, a name or the sound switch changed the game.
    virtual void gameMoved() = 0;
    // The game is over, or a new one was confirmed. A game over leaves nothing to go on with; a
    // new game may leave the one before it to be kept until its own first move is.
    virtual void gameClosed() = 0;
    // The game is over and its results are about to be stored: told before its save can go,
    // and before gameClosed() (which follows once the results are safe).
    virtual void gameEnding() {}
};

enum class SavedGameStatus {
    None,        // no saved game
    Loaded,      // a game to go on with
    SetAside,    // a file that could not be read, now moved to <file>.bad (or .bad.2, ...)
    LeftInPlace, // a file that could not be read, nor moved aside: left as it is
};

struct LoadedGame
{
    SavedGameStatus status = SavedGameStatus::None;
    std::optional<SavedGame> game;
    std::string why;     // what was wrong with a file set aside
    std::string asideAs; // the name a file set aside has now
};

// Reads the save at `path`. A file that cannot be read whole and consistent is never used in
// part: it is moved aside to the first free name of `path` + ".bad", ".bad.2" ... (an older
// one is never replaced), or left where it is when it cannot be moved; the status says which.
// A FIFO or a device of that name is not waited for: it is no save.
LoadedGame loadSavedGame(const std::string &path);
// Writes the save at `path` atomically; false leaves the old save whole.
bool writeSavedGame(const std::string &path, const SavedGame &game);
// Removes the save (and flushes the folder); true when no save is left.
bool removeSavedGame(const std::string &path);

} // namespace hexaroll
