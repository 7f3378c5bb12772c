// The statistics of the finished games: per player the games, wins, mean, best and worst, the
// share with the bonus, the mean of each category and the mean cost; a chart of a player's
// totals with a moving mean and one of the category means against Hard's, each with its
// numbers in a table beside it; and the games, each of which can be reviewed.
#pragma once

#include "chart_loader.h"
#include "history.h"
#include "history_stats.h"

#include <QWidget>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTabWidget;

namespace hexaroll {

class ChartViews;
class TableModel;

class StatisticsWindow : public QWidget
{
    Q_OBJECT

public:
    // The charts come from `charts`, the chart module's views; without them (null) the window
    // shows the same numbers in its tables alone.
    explicit StatisticsWindow(const ChartViews *charts = chartViews(), QWidget *parent = nullptr);
    ~StatisticsWindow() override;

    // Shows the history read from its file (a problem with it is told in the window).
    void open(const std::string &historyPath);
    // Shows these games; `now` (seconds since 1970) is what "the last 30 days" count from.
    void setHistory(HistoryContents contents, std::int64_t now);

    const HistoryContents &history() const { return m_history; }
    const std::vector<PlayerStats> &players() const { return m_players; }
    // How many moves of the totals chart's moving mean.
    static constexpr int kMovingMean = 10;

signals:
    // The player asked for a review of this game of the history.
    void reviewRequested(const hexaroll::GameRecord &game);

private:
    void refresh();
    void showPlayer();
    QString playerLabel(const PlayerStats &stats) const;

    HistoryContents m_history;
    std::int64_t m_now = 0;
    std::vector<PlayerStats> m_players;
    QLabel *m_problem = nullptr;
    QComboBox *m_player = nullptr;
    QComboBox *m_period = nullptr;
    QTabWidget *m_tabs = nullptr;
    TableModel *m_playerTable = nullptr;
    TableModel *m_totalsTable = nullptr;
    TableModel *m_categoryTable = nullptr;
    QTableView *m_totalsView = nullptr;
    QTableView *m_categoryView = nullptr;
    TableModel *m_gameTable = nullptr;
    QTableView *m_gameView = nullptr;
    QPushButton *m_review = nullptr;
    const ChartViews *m_chartViews = nullptr;
    QWidget *m_totalsChart = nullptr;
    QWidget *m_categoryChart = nullptr;
    bool m_sized = false; // the first opening has fitted the window to its tables
};

} // namespace hexaroll
