// HELP: topic texts and an example of every pattern category on six demonstration dice.
#pragma once

#include "dice_row.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <array>

namespace hexaroll {

class Announcer;
class Game;
class SSPanel;

// The read-only topic text: the user can neither focus, select nor edit it, yet it stays
// readable, dark blue on grey, instead of the greyed look of a disabled control.
class HelpTextBox : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit HelpTextBox(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text);
};

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // board is the main window that "<< Back" shows again, throwButton the control that then
    // gets the focus.
    // `clock` paces the dice's rolls; it must outlive the window.
    HelpWindow(Game &game, FrameClock &clock, QWidget *board, QWidget *throwButton,
               QWidget *parent = nullptr);

    // Shows the window without waiting. The opener hides the board and then has the game reset
    // the demonstration dice (Game::OpenHelp).
    void open();

    // The six demonstration dice, as the game's dice view.
    DiceView &dice();

protected:
    // Closing from the title bar returns to the board, as "<< Back" does, so the game never
    // goes on without a window on the screen.
    void closeEvent(QCloseEvent *event) override;

private:
    // What a screen reader hears after a demonstration: its description and its dice.
    QString demoNews() const;
    void back();

    Game &m_game;
    QPointer<QWidget> m_board;
    QPointer<QWidget> m_throwButton;
    HelpTextBox *m_text = nullptr;
    SSPanel *m_description = nullptr;
    DiceRow *m_dice = nullptr;
    Announcer *m_news = nullptr; // speaks a topic's text and a demonstration
};

} // namespace hexaroll
