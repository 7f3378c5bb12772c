// INSKR, the player setup: the number of players and their names, asked before every game.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QLineEdit;

namespace hexaroll {

class Announcer;
class Game;
class SSCommand;
class SSOption;

// The main window that "Ok" shows, and the control in it that then gets the focus.
struct BoardTarget
{
    QWidget *board = nullptr;
    QWidget *throwButton = nullptr;
};

class SetupWindow : public QWidget
{
    Q_OBJECT

public:
    // `board` gives the main window when "Ok" is pressed: it may be made only then. The window
    // is a top-level window whatever parent it is given.
    SetupWindow(Game &game, std::function<BoardTarget()> board, QWidget *parent = nullptr);

    // Shows the window without waiting and puts the focus in the first name box. The choice and
    // the names of the previous game are still in place.
    void showForNewGame();

    // The number of players chosen, 0 while no option is chosen.
    int chosenPlayers() const;

    // Offers a saved game: a "Continue" button under "Ok" with `caption`, the window grown to
    // hold it, the focus on it. The options, names and levels show the saved game's players,
    // so a new game set up from here starts with them.
    void offerSavedGame(const QString &caption, int players, const std::array<QString, 4> &names,
                        const std::array<int, 4> &levels = {});
    // Offers a saved game by its caption alone, the options and names left as they are: the game
    // a new game leaves behind.
    void offerContinue(const QString &caption);
    // Takes the offer back: the window as it is without a saved game.
    void withdrawSavedGame();
    bool offersSavedGame() const;

signals:
    // "Continue" was pressed; the window has hidden itself.
    void continueRequested();

protected:
    // Closing from the title bar ends the program at the first start. Once a game has been set
    // up it goes back to the saved game on offer, and acts as "Ok" when there is none.
    void closeEvent(QCloseEvent *event) override;
    // Return and Enter press the button that has the focus, elsewhere the default button:
    // "Continue" while a saved game is on offer, else "Ok" while it is enabled.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void confirm();
    void resume();
    void updateOk();
    void placeWindow(bool withContinue);

    Game &m_game;
    std::function<BoardTarget()> m_board;
    std::array<QLineEdit *, 4> m_names{};
    std::array<SSOption *, 4> m_options{};
    std::array<QComboBox *, 4> m_levels{}; // a person, or a computer of a level, per row
    SSCommand *m_ok = nullptr;
    SSCommand *m_continue = nullptr;
    Announcer *m_news = nullptr; // speaks to a screen reader what the window does not show
    // A game has been set up with this window: closing it then is not the first start's close,
    // whatever windows are on the screen.
    bool m_setUpBefore = false;
};

} // namespace hexaroll
