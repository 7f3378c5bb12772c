// The course of a game: start, throws, holds, choices, turns, undo and the end.
#pragma once

#include "dice.h"
#include "game_state.h"
#include "help_content.h"
#include "hiscore_store.h"
#include "interfaces.h"
#include "saved_game.h"
#include "score_sheet.h"
#include "translatable.h"

#include <array>
#include <memory>
#include <string>

namespace hexaroll {

inline constexpr const char *kHiscoreFile = "hi.dat";
// The winner's message, %1 the winner's name.
inline constexpr const char *kWinsPattern = HEXAROLL_TR_NOOP("Game", "%1 Wins!");
inline constexpr const char *kNewChoiceMessage = HEXAROLL_TR_NOOP("Game", "Make a new choice!");

// The board's own flags of a throw in progress and of key selection.
struct BoardFlags
{
    int RollPending = 0;
    int SoundPending = 0;
    int RollArmed = 0;
    int KeySelect = 0;
    // 1 from the start of a roll until its last frame is on the screen. Holds, choices and
    // throws wait for it, as they wait for a pending roll.
    int Rolling = 0;
};

// What a game plays on: the views, the sound and the dice. Every reference must outlive the
// game.
struct GameSeams
{
    BoardView &board;
    DiceView &dice; // the board's six dice
    WindowServices &windows;
    SoundPlayer &sound;
    // Every value that counts: the results of throws and the help window's examples.
    DiceRandom &random;
    // The faces a roll shows before its result; a generator of the game's own when null, so
    // that a test scripts `random` with one value per free die per throw.
    DiceRandom *rollFrames = nullptr;
};

// Who makes a move: a person at the board's controls, or the computer playing for the player
// whose turn it is. Each player's moves are taken from the one who plays for them only.
enum class Mover {
    Person,
    Computer,
};

// The game's procedures over the one GameState. The windows call these and nothing else
// decides a move.
class Game
{
public:
    Game(GameState &state, GameSeams seams, std::string hiscorePath = kHiscoreFile);

    GameState &state() { return m_s; }
    const GameState &state() const { return m_s; }
    BoardFlags &flags() { return m_flags; }
    const BoardFlags &flags() const { return m_flags; }

    // hi.dat and the results on their way into it. Not to be touched while results are being
    // stored (settleResults() first).
    HiscoreStore &hiscoreStore() { return m_hiscores; }
    // Stores a finished game's results through `runner`, away from this thread (null: at once,
    // on this thread). The runner must outlive the game or be unset before it goes.
    void setResultsRunner(ResultsRunner *runner) { m_runner = runner; }
    // True from a game's end until its results are stored and the game has dealt with their
    // fate (messages, the hi-score list shown).
    bool storingResults() const { return m_storing != nullptr; }
    // Waits for results on their way and deals with their fate now; true when that showed the
    // hi-score list. Every operation that needs the store, or the list the results change,
    // calls it first.
    bool settleResults();

    // Tells `recorder` of every move of a game in progress (null: nobody).
    void setRecorder(GameRecorder *recorder) { m_recorder = recorder; }
    // Puts the news told to screen readers into the player's language; English without it.
    void setTextLookup(TextLookup translate) { m_translate = std::move(translate); }
    // True from the setup's confirmation (or a resume) until the game is over or a new one
    // begins: the moves made then belong to a game worth keeping.
    bool inProgress() const { return m_inProgress; }
    // True while a game is in progress and the player whose turn it is is played by the
    // computer: the dice, the throw and the categories then take no person's move.
    bool computerToMove() const;
    // Counts the entries made since the program started, undone ones too: a watcher tells by
    // it a new entry from an earlier one that left the same state.
    unsigned entriesMade() const { return m_entriesMade; }

    void StartGame();
    // Goes on with a saved game where it stopped: the state as saved, the board showing it.
    void ResumeGame(const SavedGame &game);
    // The "Ok" of the player setup: sets PlayerCount when `chosen` is 1..4, takes the names
    // of the players taking part (player 1's always) and starts the game with blank columns,
    // whatever was played on the board behind the setup.
    void ConfirmSetup(int chosen, const std::array<std::string, 4> &names);
    // A name edited in the board's name box k (1..4).
    void SetPlayerName(int k, const std::string &name);

    // Throw button: true when the throw was accepted (the roll follows at the timer ticks).
    bool ThrowCommand(Mover by = Mover::Person);
    void Timer1Tick();
    // Throws the dice when a throw is armed and starts its roll on the dice view; true when it
    // threw. The throw's values are in the state at once; holds and choices wait until the view
    // reports the last frame on the screen.
    bool Timer2Tick();
    // True from a roll's start until its last frame is on the screen.
    bool rolling() const { return m_flags.Rolling != 0; }
    // Click on die k: true when the hold changed.
    bool ToggleHold(int k, Mover by = Mover::Person);
    // A character key on the board: returns the die (1..6) that gets the focus, or 0.
    int KeyPress(char key);
    // Die k received the focus: toggles it when a key selected it. The board then hands the
    // focus to the throw button.
    void DieGotFocus(int k);
    // Category button of `row`: true when the dice were entered.
    bool ChooseCategory(int row, Mover by = Mover::Person);
    void EndTurn();
    void UndoChoice();
    void EndGame();

    // Tells every view the whole state again: cells, names, Text5 and the dice as DieShown has
    // them (after the state was set from elsewhere, such as a saved game).
    void ShowState();

    // What the dice on show would score in the category of `row` for the player whose turn it
    // is: a value while the category is free and the dice can be entered, else -1 (no throw
    // yet, a roll on its way, the category used, no game).
    int possibleScore(int row) const;

    // Highlight of name box k (1..4) at the tick of Timer3.
    bool nameHighlighted(int k) const;

    // Sound switch: from the menu (toggles) and from the button (its new value).
    void SoundMenuClick();
    void SoundButtonClick(bool pressed);

    void ShowHiscores();
    void ResetHiscores();
    void OpenHelp(); // the board's part of opening the help window: ResetHelpDice
    // The help window's buttons: each returns the text for its panel or text box.
    std::string ShowHelpDemo(const HelpDemo &demo);
    std::string ShowHelpTopic(const HelpTopic &topic);

private:
    void play(Sound sound);
    // The state of a game before its first throw: blank columns, three throws each, player 1
    // to throw, nothing to undo, the dice reset. The board is not told.
    void resetGame();
    // False, with the reason told, when the current player is not played by `by`.
    bool movesFor(Mover by);
    // True, with the outcome told, once the game is over: no move is left to make, and the
    // reasons that speak of a turn ("No throws left", "Grand is used") would mislead.
    bool refusedAsOver();
    void recordMove();
    void showHiscoreRows();
    // Tells the player of a damaged hi.dat the store has just set aside.
    void tellHiscoreSetAside();
    struct ResultsJob;
    // The results of `job` are stored: the list they changed, the recorder told, the player
    // told what became of them. True when the hi-score list was shown.
    bool finishResults(const std::shared_ptr<ResultsJob> &job);
    void rollShown(unsigned roll);
    // The start of a turn, as EndTurn hands it over: no choice yet, nothing to undo, the dice
    // reset, the throw button focused.
    void startTurn(int player);
    void showBoardDie(int k, DieStyle style);
    void resetBoardDice();

    GameState &m_s;
    BoardView &m_board;
    DiceView &m_dice;
    WindowServices &m_windows;
    SoundPlayer &m_sound;
    DiceRandom &m_random;
    SystemDiceRandom m_ownRollFrames;
    DiceRandom &m_rollFrames;
    // Counts the rolls started, so that the end of a roll a reset overtook is ignored.
    unsigned m_roll = 0;
    HiscoreStore m_hiscores;
    ResultsRunner *m_runner = nullptr;
    // The results of the game that ended, until finishResults() has dealt with them.
    std::shared_ptr<ResultsJob> m_storing;
    // The winner's message is on the screen: what became of the results is told after it.
    bool m_tellingWinner = false;
    // Goes with the game: what the runner reports later is dropped.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
    BoardFlags m_flags;
    GameRecorder *m_recorder = nullptr;
    TextLookup m_translate;
    bool m_inProgress = false;
    // The throws made in the turn in play, for the news of a computer's turn.
    int m_turnThrows = 0;
    unsigned m_entriesMade = 0;
};

} // namespace hexaroll
