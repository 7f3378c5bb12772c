// A game wired to the four secondary windows and a small stand-in for the main board.
#pragma once

#include "about_window.h"
#include "dice.h"
#include "game_flow.h"
#include "help_window.h"
#include "hiscore_window.h"
#include "picture_box.h"
#include "recorders.h"
#include "setup_window.h"
#include "window_services.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace hexaroll::testing {

// A face strip whose every pixel tells its cell and its place within the cell, so a die that
// shows a whole cell can be told from one that shows a neighbour or a shifted block.
QImage codedFaceStrip();

// The face (1..6) and style (1..3) of the strip cell a die's picture equals, {0, 0} if none.
struct Shown
{
    int face = 0;
    int style = 0;
    bool operator==(const Shown &) const = default;
};
Shown shownOn(const QImage &die, const QImage &strip);

// The main board as far as the windows and the core touch it: a window with a throw button
// and picture boxes for the dice and the face strip. Cells and names are read from the state.
class TestBoard : public BoardView
{
public:
    explicit TestBoard(const QImage &strip = codedFaceStrip());

    QWidget *window() const { return m_window.get(); }
    QPushButton *throwButton() const { return m_throw; }
    const QImage &stripImage() const { return m_strip->image(); }

    void scoresChanged() override {}
    void namesChanged() override {}
    void throwsChanged() override {}
    PictureSurface &die(int k) override { return *m_dice[k - 1]; }
    const PictureSurface &faceStrip() const override { return *m_strip; }
    void focusThrowButton() override;
    void focusTopCategory() override {}

private:
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_throw = nullptr;
    std::array<PictureBox *, 6> m_dice{};
    PictureBox *m_strip = nullptr;
};

// The app's side of the windows: opens and fills them as the core asks.
class TestServices : public WindowServices
{
public:
    void messageBox(const std::string &text) override { messages.push_back(text); }
    void showSetup() override;
    void showHiscoreWindow() override;
    void setHiscoreRow(int row, const std::string &text) override;
    PictureSurface &helpDie(int k) override;

    QWidget *board = nullptr;
    SetupWindow *setup = nullptr;
    HiscoreWindow *hiscore = nullptr;
    HelpWindow *help = nullptr;
    std::vector<std::string> messages;
};

struct WindowsRig
{
    explicit WindowsRig(const QImage &strip = codedFaceStrip());
    ~WindowsRig();

    QWidget *board() const { return boardControls.window(); }
    // The board's help command: hide the board, show the help window, reset the help dice.
    void openHelp();
    QPushButton *throwButton() const { return boardControls.throwButton(); }
    template <typename T = QWidget> T *control(const QWidget *window, const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    QTemporaryDir dir;
    std::string hiPath;
    GameState state;
    TestBoard boardControls;
    TestServices services;
    FakeSound sound;
    // Scripted values first, then a seeded generator, so runs repeat exactly.
    ScriptedRandom random{20240611};
    Game game;
    SetupWindow setup;
    HiscoreWindow hiscore;
    HelpWindow help;
    AboutWindow about;
};

// Clicks a control with the left mouse button, as a player does.
void click(QWidget *control);
// Waits until the control holds the keyboard focus; false when it never does.
bool waitForFocus(QWidget *control);
// Asks the window to close as its title bar's close box does.
void closeFromTitleBar(QWidget *window);
// No window of the program is left on the screen.
bool noWindowShown();

} // namespace hexaroll::testing
