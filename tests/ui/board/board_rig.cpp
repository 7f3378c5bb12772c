/*
 * Sets up a real game on a real window and plays it through synthetic widget events, so a test
 * takes the same path as a player. Controls are looked up by object name, and what they show is
 * read back from the widgets. A throw has a fixed order: script the dice, click, tick the two
 * timers, then run the frame clock out and let the event loop handle the input that waited.
 */
#include "board_rig.h"

#include "board_controls.h"
#include "ss_panel.h"
#include "window_services.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>

namespace hexaroll::testing {

// The game is the last member declared, so the state, window and fakes it refers to exist before
// it and outlive it. Its score file lies in the rig's temporary directory.
BoardRig::BoardRig(int players)
    : game(state, {window, window.dice(), windows, sound, dice},
           dir.filePath(QStringLiteral("hi.dat")).toStdString())
{
    window.attach(game);
    // StartGame asks for the setup and ConfirmSetup answers it, so a new rig has already shown the
    // setup window once. Four names are passed whatever the number of players.
    game.StartGame();
    game.ConfirmSetup(players, {"Ann", "Bo", "Cy", "Di"});
    showWindow(&window);
    // Keys and focus need the active window.
    if (!QTest::qWaitForWindowActive(&window)) {
        qWarning("the board did not become the active window");
    }
    window.focusThrowButton();
}

DiePicture *BoardRig::die(int k) const
{
    return find<DiePicture>(board::die(k));
}

QString BoardRig::text(const QString &name) const
{
    QWidget *w = find(name);
    if (auto *label = qobject_cast<QLabel *>(w)) {
        return label->text();
    }
    if (auto *box = qobject_cast<QLineEdit *>(w)) {
        return box->text();
    }
    // Other controls are read through their "text" property. A name that matches nothing gives an
    // empty string, so a mistyped name looks like an empty control.
    return w != nullptr ? w->property("text").toString() : QString();
}

QString BoardRig::statusLine() const
{
    return text(board::kStatusLine);
}

QString BoardRig::focusName() const
{
    QWidget *focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

void BoardRig::click(const QString &name)
{
    QWidget *w = find(name);
    if (w != nullptr) {
        QTest::mouseClick(w, Qt::LeftButton);
    }
}

void BoardRig::type(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // With no focused widget the key goes to the window itself.
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &window, key, modifiers);
}

void BoardRig::movePointer(const QString &name, Qt::MouseButtons buttons)
{
    QWidget *w = find(name);
    if (w == nullptr) {
        return;
    }
    // Sent through the application, which hands a move the control lets through on to the
    // controls under it, as it does with a move from the window system.
    const QPoint at = w->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void BoardRig::tick(const QString &timer)
{
    auto *t = window.findChild<QTimer *>(timer);
    // A timer that is not running is left alone, so throwDice can tick both timers without asking
    // which one is active.
    if (t == nullptr || !t->isActive()) {
        return;
    }
    // QTimer fires only for an event that carries its own id, so the id is read from the running
    // timer.
    QTimerEvent event(t->timerId());
    QCoreApplication::sendEvent(t, &event);
}

void BoardRig::scriptRoll(const std::array<int, 6> &result)
{
    scriptThrow(dice, state, result);
}

void BoardRig::throwDice(const std::array<int, 6> &result)
{
    scriptRoll(result);
    click(board::kThrowButton);
    tick(board::kSoundTimer);
    tick(board::kRollTimer);
    finishRoll();
}

void BoardRig::finishRoll()
{
    clock.runOut();
    // The input held back during the roll is handled from the event loop.
    QCoreApplication::processEvents();
}

void BoardRig::choose(const QString &button)
{
    click(button);
}

BoardRig::Shown BoardRig::shown(int k) const
{
    return {die(k)->face(), die(k)->style()};
}

QColor drawnColour(QWidget *control, QPoint at)
{
    return control->grab().toImage().pixelColor(at);
}

} // namespace hexaroll::testing
