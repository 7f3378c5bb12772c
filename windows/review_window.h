// The review of one finished game: for each player the points given away against the engine's
// best move, summed and per decision; a chart of the expected final score after every decision,
// a line per player, with its numbers in a table; and each person's three costliest decisions
// with the dice as pictures, what was done, the best move and what it was worth. The engine
// works on a thread of its own, so the window opens at once.
#pragma once

#include "chart_loader.h"
#include "game_review.h"
#include "history.h"

#include <QWidget>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QLabel;
class QVBoxLayout;

namespace hexaroll {

class ChartViews;
class TableModel;

class ReviewWindow : public QWidget
{
    Q_OBJECT

public:
    // The evaluation chart comes from `charts`, the chart module's views; without them (null)
    // the window shows the same numbers in its table alone.
    explicit ReviewWindow(const ChartViews *charts = chartViews(), QWidget *parent = nullptr);
    ~ReviewWindow() override;

    // Shows the window for `game` and starts its review.
    void showGame(const GameRecord &game);
    // True once the review of the game shown is on the screen.
    bool ready() const { return m_ready; }
    const strategy::GameReview &review() const { return m_review; }
    const GameRecord &game() const { return m_game; }

signals:
    void reviewed();

private:
    void run();
    void showReview(std::uint64_t job, strategy::GameReview review);
    void clearDecisions();

    GameRecord m_game;
    strategy::GameReview m_review;
    bool m_ready = false;
    QLabel *m_title = nullptr;
    QLabel *m_status = nullptr;
    TableModel *m_costTable = nullptr;
    TableModel *m_evaluationTable = nullptr;
    const ChartViews *m_chartViews = nullptr;
    QWidget *m_chart = nullptr;
    QWidget *m_decisions = nullptr;
    QVBoxLayout *m_decisionLayout = nullptr;

    // The engine's thread: the latest game asked for, reviewed one at a time.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<std::pair<std::uint64_t, GameRecord>> m_next;
    std::uint64_t m_job = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace hexaroll
