// The coach's window beside the board: after every throw the three best moves with the final
// score each is expected to give, and after an entry what it cost against the best one.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

namespace hexaroll {

class Game;

namespace strategy {
class Coach;
}

class CoachWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CoachWindow(const Game &game, QWidget *parent = nullptr);
    ~CoachWindow() override;

    // Shows the window to the right of `board` and reads the game at once.
    void showBeside(QWidget *board);
    // Reads the game again when it changed and no roll is on its way.
    void refresh();
    // The best move for the dice on show, as the window's first line says it.
    QString bestMove();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the whole window, title bar included, on the board's screen to the right of the
    // board, or to its left when the right has no room.
    void placeBeside(QWidget *board);

    const Game &m_game;
    std::unique_ptr<strategy::Coach> m_coach; // made at the first show: its tables are large
    std::array<QLabel *, 3> m_moves{};
    QLabel *m_cost = nullptr;
    QTimer m_poll;
    std::string m_seen; // the part of the state the advice was made from
    bool m_hasAdvice = false;
    QPointer<QWidget> m_board;      // the board it stands beside and hides with
    bool m_hiddenWithBoard = false; // hidden because the board was
};

} // namespace hexaroll
