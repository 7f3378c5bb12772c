// The main board SPELPL: dice, command buttons, status line, scoreboard and menu bar. It shows
// what the game core writes into it and hands every command to the core.
#pragma once

#include "game_state.h"
#include "interfaces.h"

#include <QHash>
#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QTimer;

namespace hexaroll {

class DiePicture;
class Game;
class PictureBox;
class SSCommand;
class SSPanel;
class SSRibbon;

class SpelplWindow : public QMainWindow, public BoardView
{
    Q_OBJECT

public:
    // Builds the window hidden, with blank cells, and starts its three timers.
    explicit SpelplWindow(GameState &state, QWidget *parent = nullptr);
    ~SpelplWindow() override;

    // Hands the buttons, dice, keys, menus and timer ticks to the game. Called once, after the
    // game exists (the game itself needs the board first).
    void attach(Game &game);

    // The throw button Command3D24, where the other windows put the focus on their return.
    SSCommand *throwButton() const { return m_throwButton; }
    // DiePic, the face strip every die of the game is drawn from.
    PictureBox *faceStripBox() const { return m_faceStrip; }

    // BoardView: the cells, name boxes and Text5 show the state as it is now.
    void scoresChanged() override;
    void namesChanged() override;
    void throwsChanged() override;
    PictureSurface &die(int k) override;
    const PictureSurface &faceStrip() const override;
    void focusThrowButton() override;
    void focusTopCategory() override;

signals:
    // The "?" button or the menu item "&Help": the board is to give way to the help window.
    void helpRequested();
    // The menu item "&About".
    void aboutRequested();

protected:
    // Closing the board ends the program, in the middle of a game as well.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void buildTimers();
    void connectHints();
    void orderFocus();
    void placeWindow();

    void keyPreviewed(QChar character);
    void dieFocused(int k);
    void showSoundState();
    void markCurrentPlayer();
    void describeCell(int player, int cell);

    GameState &m_state;
    Game *m_game = nullptr;

    QWidget *m_client = nullptr;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QTimer *> m_timers;

    // Indexed as the game counts: players and dice from 1.
    std::array<std::array<QLabel *, kCellCount>, kMaxPlayers + 1> m_cells{};
    std::array<QLineEdit *, kMaxPlayers + 1> m_names{};
    std::array<DiePicture *, kDice + 1> m_dice{};

    QLineEdit *m_throwsBox = nullptr;
    SSCommand *m_throwButton = nullptr;
    SSCommand *m_topCategory = nullptr;
    SSPanel *m_statusLine = nullptr;
    SSRibbon *m_soundButton = nullptr;
    PictureBox *m_faceStrip = nullptr;
    QAction *m_soundItem = nullptr;
};

} // namespace hexaroll
