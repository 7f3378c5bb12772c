// The coach's window beside the board: after every throw the three best moves with the final
// score each is expected to give, and after an entry what it cost against the best one.
#pragma once

#include <QLabel>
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

private:
    const Game &m_game;
    std::unique_ptr<strategy::Coach> m_coach; // made at the first show: its tables are large
    std::array<QLabel *, 3> m_moves{};
    QLabel *m_cost = nullptr;
    QTimer m_poll;
    std::string m_seen; // the part of the state the advice was made from
};

} // namespace hexaroll
