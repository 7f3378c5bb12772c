// The main board SPELPL: dice, command buttons, status line, scoreboard and menu bar. It shows
// what the game core writes into it and hands every command to the core.
#pragma once

#include "game_state.h"
#include "interfaces.h"

#include <QHash>
#include <QMainWindow>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QTimer;

namespace hexaroll {

class Announcer;
class DiceRow;
class DiePicture;
class FrameClock;
class Game;
class PictureBox;
class ScoreCell;
class SSCommand;
class SSPanel;
class SSRibbon;

class SpelplWindow : public QMainWindow, public BoardView
{
    Q_OBJECT

public:
    // Builds the window hidden, with blank cells, and starts its three timers.
    // `clock` paces the rolls of the dice; it must outlive the window.
    SpelplWindow(GameState &state, FrameClock &clock, QWidget *parent = nullptr);
    ~SpelplWindow() override;

    // Both views of the sound switch, the menu's check mark and the button, show the game's
    // sound state; also after something other than the switch set it (a resumed game).
    void showSoundState();

    // Hands the buttons, dice, keys, menus and timer ticks to the game. Called once, after the
    // game exists (the game itself needs the board first).
    void attach(Game &game);

    // The throw button Command3D24, where the other windows put the focus on their return.
    SSCommand *throwButton() const { return m_throwButton; }
    // The dice Die1..Die6 as the game's dice view.
    DiceView &dice();

    // BoardView: the cells, name boxes and Text5 show the state as it is now.
    void scoresChanged() override;
    void namesChanged() override;
    void throwsChanged() override;
    void focusThrowButton() override;
    void focusTopCategory() override;
    void announce(const std::string &news) override;
    void refuse(const std::string &why) override;
    void gameOver(const std::string &outcome) override;

    // How long a refusal's reason stays in the status line.
    static constexpr int kRefusalShownMs = 4000;

signals:
    // The "?" button or the menu item "&Help": the board is to give way to the help window.
    void helpRequested();
    // The menu item "&About".
    void aboutRequested();
    // F3 while the coach is open: its best move is to be spoken.
    void coachAdviceRequested();

protected:
    // Closing the board ends the program, in the middle of a game as well.
    void closeEvent(QCloseEvent *event) override;
    // F3 opens the coach; while it is open F3 asks for its best move instead of closing it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void buildTimers();
    void connectHints();
    void orderFocus();
    void placeWindow();

    // Runs a player's command now, or, while a roll is on its way to the screen, once its last
    // frame is there: no input is lost, and none acts on faces the player has not seen yet.
    void whenRollShown(std::function<void()> command);
    void runHeldInput();
    void keyPreviewed(QChar character);
    void dieFocused(int k);
    void tellSoundState();
    void markCurrentPlayer();
    // Shows `text` in the status line for a few seconds, then what was there before, unless
    // a hint has replaced it meanwhile.
    void tellInStatusLine(const QString &text);
    // The refusal's time is over: the status line shows again what it showed before, unless a
    // hint or an outcome has replaced the refusal meanwhile.
    void endRefusal();
    // Takes the finished game's outcome off the status line once the board shows another game.
    void withdrawOutcome();
    void describeCell(int player, int cell);
    void describeCategories();
    void describeThrowButton();
    // What name box `player` tells of its player: the name, who plays (a person, or the
    // computer and its level) and the throws in the account; empty for a player not in play.
    QString nameBoxDescription(int player) const;
    void describeNameBoxes();
    QString categoryDescription(const Category &category) const;
    // What the dice would score in the category of `row`, as the board shows it: -1 when
    // nothing is shown (no dice to enter, the category used, previews switched off).
    int shownPossibleScore(int row) const;
    // Draws the previews into the free cells of the player whose turn it is, or takes them
    // away, and tells them in the categories' descriptions.
    void showPossibleScores();

    class ScoreTable;
    std::unique_ptr<ScoreTable> m_scoreTable;
    GameState &m_state;
    Game *m_game = nullptr;
    std::deque<std::function<void()>> m_heldInput;

    QWidget *m_client = nullptr;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QTimer *> m_timers;

    // Indexed as the game counts: players and dice from 1.
    std::array<std::array<ScoreCell *, kCellCount>, kMaxPlayers + 1> m_cells{};
    std::array<QLineEdit *, kMaxPlayers + 1> m_names{};
    std::array<DiePicture *, kDice + 1> m_dice{};

    QLineEdit *m_throwsBox = nullptr;
    SSCommand *m_throwButton = nullptr;
    SSCommand *m_topCategory = nullptr;
    SSPanel *m_statusLine = nullptr;
    QTimer *m_statusTimer = nullptr; // ends a refusal's time in the status line
    QString m_statusBefore;          // the status line before the refusal
    QString m_statusTold;            // the refusal shown
    int m_statusToldIn = 0;          // the player whose turn it was when it was told
    QString m_outcome;               // the finished game's outcome, while that game is on show
    Announcer *m_news = nullptr;     // speaks the game's news to a screen reader
    QString m_latestNews;            // the latest news, which the throw button keeps
    SSRibbon *m_soundButton = nullptr;
    DiceRow *m_diceRow = nullptr;
    QAction *m_soundItem = nullptr;
    QAction *m_possibleScoresItem = nullptr; // "Show possible scores"
};

} // namespace hexaroll
