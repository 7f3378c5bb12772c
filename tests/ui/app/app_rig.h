// The whole program for a test: the real windows, scripted dice, recorded sound and a hi.dat
// in a folder of its own.
#pragma once

#include "composition.h"
#include "fakes.h"
#include "frame_clock.h"
#include "modal_closer.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <initializer_list>

namespace hexaroll::testing {

class AppRig
{
public:
    AppRig();
    ~AppRig();

    Composition &app() { return *m_app; }
    Game &game() { return m_app->game(); }
    GameState &state() { return m_app->state(); }

    // A control of one of the windows, by its control name.
    template <typename T = QWidget> T *control(QWidget *window, const QString &name) const
    {
        return window->template findChild<T *>(name);
    }
    void click(QWidget *window, const QString &name);
    // One row of the setup window: the player's name and who plays (0 a person, 1..3 the
    // computer at that level).
    struct SetupRow
    {
        QString name;
        int level = 0;
    };
    // Fills the setup window's rows from the first as given, chooses `count` players and
    // presses "Ok", as a player does.
    void confirmSetup(int count, std::initializer_list<SetupRow> rows);
    // Lets the throw timers run until a throw accepted by the board has rolled and its last
    // frame is on the screen.
    void waitForRoll();
    // Ends the program as closing it does, and starts it again on the same folder (read-only:
    // as a second program on a folder that another one holds).
    void restart(bool readOnly = false);
    // As restart, but the board is left to be made when the program first wants it (by "Ok" or
    // "Continue"), as in the program; its throw timers keep their own intervals.
    void restartWithoutBoard();
    // Ends the program as a kill does, without its last save, and starts it again on the same
    // folder. (What its saving thread was writing still reaches the disk.)
    void kill();

    QTemporaryDir dir;
    std::string hiPath;
    ScriptedRandom random;
    FakeSound sound;
    // The real pacing, at a refresh every millisecond, so that a roll takes 10 ms.
    ScreenFrameClock clock{std::chrono::milliseconds(1)};
    ModalCloser closer;

private:
    void shortenThrowTimers(); // and no undo chance before a computer's throw

    std::unique_ptr<Composition> m_app;
};

} // namespace hexaroll::testing
