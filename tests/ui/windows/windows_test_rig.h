// The whole program as the secondary windows meet it: the real composition root with scripted
// dice, a recording sound, a frame clock the test ticks and a hi.dat of its own.
#pragma once

#include "about_window.h"
#include "composition.h"
#include "game_flow.h"
#include "help_window.h"
#include "hiscore_window.h"
#include "manual_frame_clock.h"
#include "modal_closer.h"
#include "recorders.h"
#include "setup_window.h"
#include "spelpl_window.h"
#include "ss_command.h"
#include "window_services.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <string>

namespace hexaroll::testing {

// The face (1..6) and style a die picture shows.
struct Shown
{
    int face = 0;
    DieStyle style = DieStyle::Neutral;
    bool operator==(const Shown &) const = default;
};
Shown shownOn(const QWidget *die);

struct WindowsRig
{
    WindowsRig();
    ~WindowsRig();

    QWidget *board() { return &app.board(); }
    // The board's help command: hide the board, show the help window, reset the help dice.
    void openHelp() { app.openHelp(); }
    QWidget *throwButton() { return app.board().throwButton(); }
    template <typename T = QWidget> T *control(const QWidget *window, const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    QTemporaryDir dir;
    std::string hiPath;
    FakeSound sound;
    ManualFrameClock clock;
    // Scripted values first, then a seeded generator, so runs repeat exactly.
    ScriptedRandom random{20240611};
    ModalCloser closer;
    Composition app;
    GameState &state;
    Game &game;
    SetupWindow &setup;
    HiscoreWindow &hiscore;
    HelpWindow &help;
    AboutWindow &about;
};

// The turn in play is the one before: the same player, throws left, dice, holds, choice and
// scores. A window that only shows something must hand the game back as it took it.
void expectSameTurn(const GameState &now, const GameState &before);

// Clicks a control with the left mouse button, as a player does.
void click(QWidget *control);
// Waits until the control holds the keyboard focus; false when it never does.
bool waitForFocus(QWidget *control);
// Asks the window to close as its title bar's close box does.
void closeFromTitleBar(QWidget *window);
// No window of the program is left on the screen.
bool noWindowShown();
// The texts of the hi-score window's rows, top first, found by name as everything outside the
// window finds them ("?" for a row that is missing).
QStringList hiscoreRows(const WindowsRig &rig);
// What the rig's hi.dat holds now (empty when it cannot be read).
QByteArray hiFileText(const WindowsRig &rig);

} // namespace hexaroll::testing
