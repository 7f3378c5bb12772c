// HISCORE, the list of the five best results, with "<< Back" and "Reset".
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

namespace hexaroll {

class Game;
class SSPanel;

class HiscoreWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRows = 5;

    // board is the main window that "<< Back" shows again, throwButton the control that then
    // gets the focus.
    HiscoreWindow(Game &game, QWidget *board, QWidget *throwButton, QWidget *parent = nullptr);

    // The caption of row `row` (0..4, best first); other rows are ignored.
    void setRow(int row, const QString &text);
    QString row(int row) const;

protected:
    // Closing the window from its title bar ends the program.
    void closeEvent(QCloseEvent *event) override;

private:
    void back();

    Game &m_game;
    QPointer<QWidget> m_board;
    QPointer<QWidget> m_throwButton;
    std::array<SSPanel *, kRows> m_rows{};
};

} // namespace hexaroll
