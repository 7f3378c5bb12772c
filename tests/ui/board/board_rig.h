// The board as a player meets it: a real SpelplWindow attached to a real Game, with the other
// windows, the sound and the dice replaced by recorders and a script. Everything is driven by
// widget events; the timers tick only when a test says so.
#pragma once

#include "die_picture.h"
#include "fakes.h"
#include "game_flow.h"
#include "manual_frame_clock.h"
#include "picture_box.h"
#include "recorders.h"
#include "spelpl_window.h"

#include <QApplication>
#include <QColor>
#include <QTemporaryDir>
#include <array>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

// Shows a QString as text in a failed expectation.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Shows a colour as its hex name ("#ffff00") in a failed expectation.
inline void PrintTo(const QColor &colour, std::ostream *os)
{
    *os << colour.name().toStdString();
}

namespace hexaroll::testing {

class BoardRig
{
public:
    // A game of `players` players (Ann, Bo, Cy, Di), set up, with the board shown and the
    // focus on the throw button.
    explicit BoardRig(int players = 2);

    template <typename T = QWidget> T *find(const QString &name) const
    {
        return window.findChild<T *>(name);
    }
    DiePicture *die(int k) const;
    QString text(const QString &name) const; // a label's, text box's or panel's text
    QString statusLine() const;
    QString focusName() const;

    void click(const QString &name);
    // A key typed on the board: it goes where the keyboard focus is.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The pointer moving over a control, optionally with a mouse button held.
    void movePointer(const QString &name, Qt::MouseButtons buttons = Qt::NoButton);
    // One tick of Timer1, Timer2 or Timer3, delivered as the timer itself delivers it.
    void tick(const QString &timer);

    // The values the dice that are not held take at the next throw (entries of held dice are
    // not used).
    void scriptRoll(const std::array<int, 6> &result);
    // A throw with the mouse and its roll: the click, one tick of each timer, then the display
    // refreshes until the last frame is on the screen.
    void throwDice(const std::array<int, 6> &result);
    // Display refreshes until the roll on its way is on the screen, and the input held back
    // meanwhile has been handled.
    void finishRoll();
    // Enters the dice into the category button `button` with a click.
    void choose(const QString &button);

    // The face and style each die shows, read off the die itself.
    struct Shown
    {
        int face;
        DieStyle style;
        bool operator==(const Shown &) const = default;
        friend void PrintTo(const Shown &s, std::ostream *os)
        {
            *os << "face " << s.face << " style " << styleWord(s.style);
        }
    };
    Shown shown(int k) const;

    QTemporaryDir dir;
    GameState state;
    ManualFrameClock clock;
    SpelplWindow window{state, clock};
    // The other windows and the message box, in memory (the board part of the fake is unused).
    FakeView windows{state};
    FakeSound sound;
    ScriptedRandom dice;
    Game game;
};

// A colour of the board as it is drawn: the pixel at `at` of a grab of the control.
QColor drawnColour(QWidget *control, QPoint at);

} // namespace hexaroll::testing
