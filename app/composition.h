// The whole program in one object: the one GameState, the platform services, the five windows
// and the game's procedures, wired together. main() makes one; the UI tests make theirs with
// scripted dice, a recording sound, a frame clock of their own and a hi.dat of their own.
#pragma once

#include "dice.h"
#include "game_flow.h"
#include "game_keeper.h"
#include "history.h"
#include "interfaces.h"

#include <QSettings>
#include <QtGlobal>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace hexaroll {

class AboutWindow;
class CoachWindow;
class ComputerTurns;
class FrameClock;
class HelpWindow;
class HiscoreWindow;
class HistoryKeeper;
class ResultsThread;
class LateBoard;
class ReviewWindow;
class StatisticsWindow;
class SetupWindow;
class SpelplWindow;

struct CompositionOptions
{
    DiceRandom *random = nullptr;     // the program's generator when null
    SoundPlayer *sound = nullptr;     // the default audio output (or silence) when null
    FrameClock *frameClock = nullptr; // the screen's refresh when null
    std::string hiscorePath = kHiscoreFile;
    std::string savePath;     // the game in progress; beside hi.dat when empty
    std::string settingsPath; // the player's choices of options; beside hi.dat when empty
    std::string historyPath;  // the finished games; beside hi.dat when empty
    // Another program holds the data folder: this one offers no saved game and writes nothing
    // there (no save, no hi.dat, no settings), and says so where a result or a reset is not
    // stored.
    bool readOnly = false;
    // Where a finished game's results are stored: a thread of the program's own when null.
    ResultsRunner *results = nullptr;
};

// How long after the first window is shown the things it does not need follow (the audio
// output, the windows' icon): long enough for its map and first paint to reach the display, far
// shorter than a person takes to set up a game and throw.
inline constexpr std::chrono::milliseconds kAfterFirstWindow{100};

// The options the player chose, kept beside hi.dat.
inline constexpr const char *kSettingsFile = "settings.ini";

// The computer speeds of the Options menu: the time between two steps of a computer player.
inline constexpr std::chrono::milliseconds kSlowPace{1000};
inline constexpr std::chrono::milliseconds kNormalPace{500};
inline constexpr std::chrono::milliseconds kFastPace{200};

// The message the player sees once when a saved game had to be set aside at the start.
inline constexpr const char *kBadSaveMessage =
    QT_TRANSLATE_NOOP("Game", "The saved game could not be read and was set aside as %1.");
// ... and when it could not even be moved out of the way.
inline constexpr const char *kBadSaveLeftMessage =
    QT_TRANSLATE_NOOP("Game", "The saved game %1 could not be read. It could not be set aside "
                              "either, and is left as it is.");
// The message the player sees once per run when a finished game cannot enter the history.
inline constexpr const char *kNoGameToReviewMessage =
    QT_TRANSLATE_NOOP("Game", "No game has been finished yet, so there is none to review.");
inline constexpr const char *kHistoryFailedMessage =
    QT_TRANSLATE_NOOP("Game", "The finished game cannot be added to the game history in the "
                              "data folder.");
// The message the player sees once per run when the game cannot be saved.
inline constexpr const char *kSaveFailedMessage =
    QT_TRANSLATE_NOOP("Game", "The game cannot be saved in its data folder. Play goes on, but it "
                              "cannot be continued after the program ends.");

class Composition : public WindowServices, public GameRecorder
{
public:
    explicit Composition(CompositionOptions options = {});
    ~Composition() override;

    // Where the program begins: the setup window opens, offering the saved game when there is
    // one. The board and the other windows are made when first wanted (the board a moment after
    // the first key or click in the setup window, or by "Ok" or "Continue"), so the first window
    // waits for none of them.
    void start();
    // The program ends: the game in progress is saved and the save is on disk, and the results
    // of a game that ended are stored (or wait beside hi.dat).
    void finish();
    const std::string &savePath() const { return m_keeper->path(); }
    // Returns once every save and removal asked for so far is on disk (or has failed).
    void waitForSaves() { m_keeper->flush(); }
    const std::string &historyPath() const;
    // The game as it now is, with the decisions made so far: what the next save keeps.
    SavedGame currentSave();
    HistoryKeeper &history() { return *m_history; }
    // The decisions of the game in progress as the history will keep them.
    const GameLog &gameLog() const { return m_log; }
    // The latest game added to the history in this run, if any.
    const std::optional<GameRecord> &lastGame() const { return m_lastGame; }

    GameState &state() { return m_state; }
    Game &game() { return *m_game; }
    SetupWindow &setup() { return *m_setup; }
    // The other windows, each made at its first call and kept to the end; the board first, as
    // each of them goes back to it. The computer players come with the board.
    SpelplWindow &board();
    HiscoreWindow &hiscores();
    HelpWindow &help();
    AboutWindow &about();
    CoachWindow &coach();
    ComputerTurns &computerTurns();
    // Makes every window that is not made yet, as if each had been asked for.
    void buildAllWindows();

    // WindowServices
    void messageBox(const std::string &text) override;
    void showSetup() override;
    void showHiscoreWindow() override;
    void setHiscoreRow(int row, const std::string &text) override;
    DiceView &helpDice() override;

    // GameRecorder
    void gameMoved() override;
    void gameClosed() override;
    void gameEnding() override;

    // The statistics of the history, read from its file; made at the first opening.
    StatisticsWindow &statistics();
    void openStatistics();
    // The review of a game; of the latest game finished when none is given.
    ReviewWindow &review();
    void openReview(const std::optional<GameRecord> &game = std::nullopt);

    // The board gives way to the help window, whose dice are reset; and to the about window.
    void openHelp();
    void openAbout();

private:
    // The board, wired to the game and the menus, showing the state as it now is.
    void buildBoard();
    void resumeSavedGame();
    // The options the player chose in an earlier run, and their keeping from now on.
    void rememberOptions();
    // A finished game into the history (once; nothing while read-only).
    void recordFinishedGame();
    // Shows `text` from the event loop once no other message box is up: a box opened from
    // within another's (the winner's) would stand on top of it and be read first.
    void tellWhenNoBoxIsUp(const std::string &text, std::chrono::milliseconds after);
    // A message whose %1 is a file's name.
    void tellPath(const char *pattern, const std::string &name);
    QString continueCaptionOf(const SavedGame &game) const;
    GameState m_state;
    std::unique_ptr<SystemDiceRandom> m_ownRandom;
    std::unique_ptr<SoundPlayer> m_ownSound;
    std::unique_ptr<FrameClock> m_ownClock;
    FrameClock *m_clock = nullptr;
    // What the game tells the board: dropped until the board is made, then passed on.
    std::unique_ptr<LateBoard> m_lateBoard;
    std::unique_ptr<SpelplWindow> m_board;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<SetupWindow> m_setup;
    std::unique_ptr<HiscoreWindow> m_hiscores;
    std::unique_ptr<HelpWindow> m_help;
    std::unique_ptr<AboutWindow> m_about;
    std::unique_ptr<CoachWindow> m_coach;
    std::unique_ptr<ComputerTurns> m_computers;
    std::unique_ptr<QSettings> m_settings;
    GameLog m_log;
    std::optional<GameRecord> m_lastGame;
    bool m_historyRefusalTold = false;
    std::unique_ptr<HistoryKeeper> m_history;
    bool m_readOnly = false;
    // The game the save file holds, as last written or found at the start.
    std::optional<SavedGame> m_saved;
    // m_saved is not the game in play but one a new game left behind: it stays on offer in the
    // setup window, and the file keeps it, until the new game has its first entry.
    bool m_leftBehind = false;
    std::unique_ptr<StatisticsWindow> m_statistics;
    std::unique_ptr<ReviewWindow> m_review;
    // Near the end, so that it goes first: its thread finishes before the windows it may
    // report to.
    std::unique_ptr<GameKeeper> m_keeper;
    // Last: the results it stores wait for the keeper's saves.
    std::unique_ptr<ResultsThread> m_ownResults;
    ResultsRunner *m_results = nullptr;
};

} // namespace hexaroll
