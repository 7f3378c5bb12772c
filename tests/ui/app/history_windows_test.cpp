// The statistics and the review windows, opened from the board's menu and driven through their
// widgets, on histories written for the test.
#include "app_rig.h"
#include "board_controls.h"
#include "coach_window.h"
#include "game_review.h"
#include "hard_averages.h"
#include "history.h"
#include "history_keeper.h"
#include "review_controls.h"
#include "review_window.h"
#include "scoring.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"
#include "statistics_controls.h"
#include "statistics_window.h"
#include "window_services.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

// Ann (a person) against the hard computer, one throw a turn, dice from `seed`.
GameRecord game(unsigned seed, std::int64_t finishedUtc)
{
    std::mt19937 random(seed);
    GameRecord g;
    g.id = "game" + std::to_string(seed);
    g.finishedUtc = finishedUtc;
    g.finished = localTimeText(finishedUtc);
    g.players.resize(2);
    g.players[0].name = "Ann";
    g.players[1].name = "Bo";
    g.players[1].level = 3;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        for (int seat = 1; seat <= 2; ++seat) {
            HistoryTurn t;
            t.seat = seat;
            t.row = categories()[std::size_t(c)].row;
            HistoryThrow th;
            std::array<int, 7> values{};
            for (int k = 0; k < kDice; ++k) {
                th.dice[std::size_t(k)] = 1 + int(random() % 6);
                values[std::size_t(k) + 1] = th.dice[std::size_t(k)];
            }
            t.throws.push_back(th);
            t.score = ruleScore(faceCounts(values), categories()[std::size_t(c)]);
            g.players[std::size_t(seat - 1)].scores[std::size_t(c)] = t.score;
            g.turns.push_back(t);
        }
    }
    for (HistoryPlayer &p : g.players) {
        p.total = totalOf(p);
    }
    g.winner = g.players[1].total > g.players[0].total ? 2 : 1;
    return g;
}

QString cellOf(QTableView *view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}

class HistoryWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.app().start();
        rig.click(&rig.app().setup(), setup::playerCountOption(1));
        rig.click(&rig.app().setup(), setup::kOkButton);
    }
    QWidget *board() { return &rig.app().board(); }
    void writeHistory(const std::vector<GameRecord> &games, const std::string &extra = {})
    {
        // The keeper may still be adding the costs of games a window showed before (it appends
        // to this file on its own thread); the test writes the file behind its back only after.
        rig.app().history().flush();
        std::ofstream out(rig.app().historyPath(), std::ios::binary);
        out << historyHeaderLine() << '\n';
        for (const GameRecord &g : games) {
            out << formatRecord(g) << '\n';
        }
        out << extra;
    }
    QAction *action(const char *name)
    {
        return board()->findChild<QAction *>(QString::fromLatin1(name));
    }
    template <typename T = QWidget> T *in(QWidget *window, QAnyStringView name)
    {
        return window->findChild<T *>(name.toString());
    }

    AppRig rig;
};

} // namespace

TEST_F(HistoryWindows, StatisticsShowEachPlayerWithChartsAndTheirTables)
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    std::vector<GameRecord> games;
    for (unsigned i = 0; i < 12; ++i) {
        // The first four are older than thirty days.
        games.push_back(game(i + 1, now - (i < 4 ? 40 : 2) * 86400 + i));
    }
    writeHistory(games, "a damaged line\n");

    QAction *open = action(board::kStatisticsItem);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    open->trigger();
    QWidget *window = &rig.app().statistics();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->objectName(), statistics::kWindow);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hexaroll"));
    EXPECT_TRUE(board()->isVisible()) << "the board stays";

    // The damaged line is told once, in the window; the games are all there.
    auto *problem = in<QLabel>(window, statistics::kProblem);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().startsWith(QStringLiteral("1 damaged games")))
        << problem->text().toStdString();

    auto *players = in<QTableView>(window, "PlayerTable");
    ASSERT_EQ(players->model()->rowCount(), 2);
    EXPECT_EQ(cellOf(players, 0, 0), QStringLiteral("Ann")) << "persons first";
    EXPECT_EQ(cellOf(players, 1, 0), QStringLiteral("Computer, hard"));
    int annWins = 0;
    int best = 0;
    int worst = 1000;
    double sum = 0;
    for (const GameRecord &g : games) {
        annWins += g.winner == 1 ? 1 : 0;
        best = std::max(best, g.players[0].total);
        worst = std::min(worst, g.players[0].total);
        sum += g.players[0].total;
    }
    EXPECT_EQ(cellOf(players, 0, 1), QStringLiteral("12"));
    EXPECT_EQ(cellOf(players, 0, 2), QString::number(annWins));
    EXPECT_EQ(cellOf(players, 0, 3), QLocale().toString(sum / 12, 'f', 1));
    EXPECT_EQ(cellOf(players, 0, 4), QString::number(best));
    EXPECT_EQ(cellOf(players, 0, 5), QString::number(worst));
    EXPECT_EQ(players->model()->columnCount(), 8 + kCategoriesPerPlayer);
    EXPECT_EQ(players->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("One"));

    // The totals chart and its table hold the same numbers.
    auto *totals = in<QChartView>(window, statistics::kTotalsChart);
    ASSERT_NE(totals, nullptr);
    auto *totalsTable = in<QTableView>(window, statistics::kTotalsTable);
    const auto series = totals->chart()->series();
    ASSERT_EQ(series.size(), 2);
    const auto *line = static_cast<QLineSeries *>(series[0]);
    ASSERT_EQ(line->count(), 12);
    ASSERT_EQ(totalsTable->model()->rowCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(int(line->at(i).y()), games[std::size_t(i)].players[0].total);
        EXPECT_EQ(cellOf(totalsTable, i, 2),
                  QString::number(games[std::size_t(i)].players[0].total));
    }
    EXPECT_FALSE(totals->accessibleName().isEmpty());

    auto *categoryChart = in<QChartView>(window, statistics::kCategoryChart);
    ASSERT_NE(categoryChart, nullptr);
    auto *categoryTable = in<QTableView>(window, statistics::kCategoryTable);
    ASSERT_EQ(categoryTable->model()->rowCount(), kCategoriesPerPlayer);
    EXPECT_EQ(cellOf(categoryTable, 19, 0), QStringLiteral("Grand"));
    EXPECT_EQ(cellOf(categoryTable, 5, 2),
              QLocale().toString(strategy::kHardCategoryMeans[5], 'f', 1));

    // The period: the last thirty days leave the four old games out.
    auto *period = in<QComboBox>(window, statistics::kPeriodChoice);
    period->setCurrentIndex(1);
    EXPECT_EQ(cellOf(players, 0, 1), QStringLiteral("8"));
    EXPECT_EQ(totalsTable->model()->rowCount(), 8);
    period->setCurrentIndex(0);

    // The player: the computer's games.
    auto *player = in<QComboBox>(window, statistics::kPlayerChoice);
    ASSERT_EQ(player->count(), 2);
    player->setCurrentIndex(1);
    EXPECT_EQ(cellOf(totalsTable, 0, 2), QString::number(games[0].players[1].total));

    // Any game of the list is reviewed from here: the latest is first.
    player->setCurrentIndex(0);
    auto *list = in<QTableView>(window, statistics::kGameList);
    ASSERT_EQ(list->model()->rowCount(), 12);
    list->setCurrentIndex(list->model()->index(2, 0));
    rig.click(window, statistics::kReviewButton);
    ReviewWindow &review = rig.app().review();
    ASSERT_TRUE(QTest::qWaitFor([&] { return review.ready(); }, 10000));
    EXPECT_TRUE(review.isVisible());
    EXPECT_EQ(review.game().id, games[9].id);
}

// The totals chart as a player with few games or many sees it: a lone game is drawn (a line of
// one point draws nothing), and each axis is marked at whole numbers only (its labels are
// whole numbers: ticks between them showed "1 1 1 1 2" under one game).
TEST_F(HistoryWindows, TheTotalsChartShowsALoneGameAndMarksItsAxesAtWholeNumbers)
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    for (const unsigned count : {1u, 2u, 3u, 7u, 12u, 40u}) {
        SCOPED_TRACE(::testing::Message() << count << " games");
        std::vector<GameRecord> games;
        for (unsigned i = 0; i < count; ++i) {
            games.push_back(game(i + 1, now - 1000 + i));
        }
        writeHistory(games);
        action(board::kStatisticsItem)->trigger();
        QWidget *window = &rig.app().statistics();
        auto *totals = in<QChartView>(window, statistics::kTotalsChart);
        ASSERT_NE(totals, nullptr);
        const auto series = totals->chart()->series();
        ASSERT_FALSE(series.isEmpty());
        const auto *line = static_cast<QLineSeries *>(series[0]);
        ASSERT_EQ(line->count(), int(count));
        if (count == 1) {
            EXPECT_TRUE(line->pointsVisible()) << "the one game is drawn as its point";
        }
        // No game's point lies on the edge of the chart, where half of it would be cut.
        const auto *gameAxis =
            qobject_cast<const QValueAxis *>(totals->chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(gameAxis, nullptr);
        EXPECT_LT(gameAxis->min(), line->at(0).x());
        EXPECT_GT(gameAxis->max(), line->at(line->count() - 1).x());
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            SCOPED_TRACE(orientation == Qt::Horizontal ? "games" : "points");
            const auto axes = totals->chart()->axes(orientation);
            ASSERT_EQ(axes.size(), 1);
            const auto *axis = qobject_cast<const QValueAxis *>(axes.front());
            ASSERT_NE(axis, nullptr);
            QList<double> ticks;
            if (axis->tickType() == QValueAxis::TicksDynamic) {
                const double step = axis->tickInterval();
                ASSERT_GE(step, 1.0);
                double first = axis->tickAnchor() +
                               std::ceil((axis->min() - axis->tickAnchor()) / step) * step;
                for (double t = first; t <= axis->max() + 1e-9; t += step) {
                    ticks.append(t);
                }
            } else {
                for (int k = 0; k < axis->tickCount(); ++k) {
                    ticks.append(axis->min() +
                                 k * (axis->max() - axis->min()) / (axis->tickCount() - 1));
                }
            }
            EXPECT_GE(ticks.size(), orientation == Qt::Horizontal && count == 1 ? 1 : 2);
            EXPECT_LE(ticks.size(), 11);
            for (const double t : ticks) {
                EXPECT_EQ(t, std::round(t)) << "a tick between whole numbers";
            }
        }
        window->close();
    }
}

// The line above the tables (no game yet, damaged lines) is what a screen reader says of the
// window when it opens, and nothing when there is nothing to tell: the focus goes straight to
// the player's box, past the line.
TEST_F(HistoryWindows, TheStatisticsTellAScreenReaderWhyTheyAreEmptyOrIncomplete)
{
    const struct
    {
        const char *what;
        std::vector<GameRecord> games;
        std::string extra;
        const char *told; // the start of the window's description
    } cases[] = {
        {"no game", {}, "", "No game has been finished yet."},
        {"a damaged line",
         {game(1, QDateTime::currentSecsSinceEpoch())},
         "a damaged line\n",
         "1 damaged games"},
        {"games alone", {game(1, QDateTime::currentSecsSinceEpoch())}, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeHistory(c.games, c.extra);
        action(board::kStatisticsItem)->trigger();
        QWidget *window = &rig.app().statistics();
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(a, nullptr);
        const QString told = a->text(QAccessible::Description);
        if (*c.told == '\0') {
            EXPECT_TRUE(told.isEmpty()) << told.toStdString();
        } else {
            EXPECT_TRUE(told.startsWith(QLatin1String(c.told))) << told.toStdString();
        }
        window->close();
    }
}

// The tables beside the charts show every column whole at the window's first size, with no
// scroll bar to reach one: their headers and every cell's text fit their columns. A long
// history's columns are measured on its first rows only, and its widest dates may come later.
TEST_F(HistoryWindows, TheTablesBesideTheChartsShowEveryColumnAtTheFirstSize)
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    const auto at = [](int month, int day, int hour) {
        return QDateTime(QDate(2026, month, day), QTime(hour, 5, 1)).toSecsSinceEpoch();
    };
    const struct
    {
        const char *what;
        int games;
        std::function<std::int64_t(int)> finished; // game i's end
    } histories[] = {
        {"300 games, the widest dates last", 300,
         [at](int i) { return i < 280 ? at(5, 1 + i % 9, 1) + i : at(12, 28, 22) + i; }},
        {"40 games", 40, [now](int i) { return now - 1000 + i; }},
    };
    for (const auto &h : histories) {
        SCOPED_TRACE(h.what);
        std::vector<GameRecord> games;
        for (int i = 0; i < h.games; ++i) {
            games.push_back(game(unsigned(i) + 1, h.finished(i)));
            games.back().players[0].name = "Annabelle Lindqvist";
        }
        writeHistory(games);
        action(board::kStatisticsItem)->trigger();
        QWidget *window = &rig.app().statistics();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        auto *tabs = in<QTabWidget>(window, statistics::kTabs);
        ASSERT_NE(tabs, nullptr);
        for (const char *name : {statistics::kTotalsTable, statistics::kCategoryTable}) {
            SCOPED_TRACE(name);
            auto *table = in<QTableView>(window, name);
            ASSERT_NE(table, nullptr);
            QWidget *page = table->parentWidget();
            tabs->setCurrentWidget(page);
            ASSERT_TRUE(QTest::qWaitFor([table] { return table->isVisible(); }));
            QApplication::processEvents();
            EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
            const QAbstractItemModel *model = table->model();
            // A cell keeps a margin on either side of its text, or cuts the text short.
            const int margins =
                2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            int columns = 0;
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString header = model->headerData(c, Qt::Horizontal).toString();
                EXPECT_GT(table->columnWidth(c),
                          table->horizontalHeader()->fontMetrics().horizontalAdvance(header))
                    << header.toStdString();
                int widest = 0;
                for (int r = 0; r < model->rowCount(); ++r) {
                    widest = std::max(widest,
                                      table->fontMetrics().horizontalAdvance(cellOf(table, r, c)));
                }
                EXPECT_GE(table->columnWidth(c), widest + margins) << header.toStdString();
                columns += table->columnWidth(c);
            }
            EXPECT_LE(columns, table->viewport()->width()) << "the columns fit the table";
        }
        window->close();
    }
}

// The list of games shows who played whole where the window has the room: the players' column
// takes the width the other columns leave.
TEST_F(HistoryWindows, TheListOfGamesShowsThePlayersWhole)
{
    GameRecord g = game(7, QDateTime::currentSecsSinceEpoch());
    g.players[0].name = "Annabelle Lindqvist";
    g.players[1].name = "Bartholomew";
    writeHistory({g});
    action(board::kStatisticsItem)->trigger();
    QWidget *window = &rig.app().statistics();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto *list = in<QTableView>(window, statistics::kGameList);
    auto *tabs = list->parentWidget();
    while (tabs != nullptr && qobject_cast<QTabWidget *>(tabs) == nullptr) {
        tabs = tabs->parentWidget();
    }
    ASSERT_NE(tabs, nullptr);
    static_cast<QTabWidget *>(tabs)->setCurrentIndex(3);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    ASSERT_EQ(list->model()->rowCount(), 1);
    const QString players = cellOf(list, 0, 2);
    ASSERT_TRUE(players.startsWith(QStringLiteral("Annabelle Lindqvist"))) << players.toStdString();
    const int needed = list->fontMetrics().horizontalAdvance(players);
    EXPECT_GT(list->columnWidth(2), needed) << players.toStdString();
}

TEST_F(HistoryWindows, TheReviewShowsTheEnginesCostsAndTheCostliestDecisions)
{
    const GameRecord played = game(5, QDateTime::currentSecsSinceEpoch());
    writeHistory({game(4, QDateTime::currentSecsSinceEpoch() - 100), played});
    QAction *open = action(board::kReviewItem);
    ASSERT_NE(open, nullptr);
    open->trigger();
    ReviewWindow &review = rig.app().review();
    EXPECT_EQ(review.objectName(), review::kWindow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return review.ready(); }, 10000));
    EXPECT_EQ(review.game().id, played.id) << "the last game of the history";

    strategy::Engine engine;
    const strategy::GameReview expected = strategy::reviewGame(played, engine);
    auto *costs = in<QTableView>(&review, review::kCostTable);
    ASSERT_EQ(costs->model()->rowCount(), 2);
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(cellOf(costs, seat, 1),
                  QLocale().toString(expected.costs[std::size_t(seat)], 'f', 1));
        EXPECT_EQ(cellOf(costs, seat, 2),
                  QString::number(expected.decisionCounts[std::size_t(seat)]));
    }
    // The evaluation: a line per player, its points in the table.
    auto *chart = in<QChartView>(&review, review::kEvaluationChart);
    EXPECT_EQ(chart->chart()->series().size(), 2);
    auto *evaluation = in<QTableView>(&review, review::kEvaluationTable);
    EXPECT_EQ(evaluation->model()->rowCount(), int(expected.decisions.size()));
    // Ann, the person, has her three costliest decisions with the dice as pictures; the
    // computer has none.
    auto *ann = in<QGroupBox>(&review, review::costliest(1));
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(in<QGroupBox>(&review, review::costliest(2)), nullptr);
    std::vector<double> annCosts;
    for (const auto &d : expected.decisions) {
        if (d.seat == 1) {
            annCosts.push_back(d.cost);
        }
    }
    std::sort(annCosts.rbegin(), annCosts.rend());
    auto *first = in<QLabel>(ann, review::decision(1, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->text().contains(
        QStringLiteral("Cost %1 points").arg(QLocale().toString(annCosts[0], 'f', 1))))
        << first->text().toStdString();
    EXPECT_NE(in<QWidget>(ann, review::decisionDie(1, 3, 6)), nullptr);
    EXPECT_FALSE(in<QLabel>(&review, review::kNote)->text().isEmpty());
}

TEST_F(HistoryWindows, ReviewWithNoFinishedGameSaysSo)
{
    action(board::kReviewItem)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return rig.closer.count() > 0; }));
    EXPECT_EQ(rig.closer.last().text,
              QStringLiteral("No game has been finished yet, so there is none to review."));
}

// The windows that stand beside the board end the program on Ctrl+Q, as the board does: a
// player who has one of them active expects the game's quit key there too. (The coach, a tool
// window of the board, has the board's own key; a second one would make the key ambiguous.)
TEST_F(HistoryWindows, CtrlQInAWindowBesideTheBoardEndsTheProgram)
{
    const struct
    {
        const char *name;
        std::function<QWidget *()> open;
    } cases[] = {
        {"statistics",
         [this]() -> QWidget * {
             action(board::kStatisticsItem)->trigger();
             return &rig.app().statistics();
         }},
        {"review",
         [this]() -> QWidget * {
             action(board::kReviewItem)->trigger();
             return &rig.app().review();
         }},
        {"coach",
         [this]() -> QWidget * {
             action(board::kCoachItem)->setChecked(true);
             return &rig.app().coach();
         }},
    };
    writeHistory({game(5, QDateTime::currentSecsSinceEpoch())});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        showWindow(board());
        QWidget *window = c.open();
        ASSERT_TRUE(window->isVisible());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));

        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(board()->isVisible());
    }
}

namespace {

// Every cell of the table view named `name` in `window`, row by row.
QStringList cellsOf(QWidget *window, const QString &name)
{
    auto *view = window->findChild<QTableView *>(name);
    if (view == nullptr) {
        return {QStringLiteral("no table %1").arg(name)};
    }
    QStringList cells;
    const QAbstractItemModel *model = view->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        cells << model->headerData(column, Qt::Horizontal).toString();
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            cells << cellOf(view, row, column);
        }
    }
    return cells;
}

} // namespace

// Without the chart module (not installed, or not loadable) both windows open with their tables
// holding the same numbers as with the charts, and no chart view.
TEST(HistoryWindowsWithoutCharts, ShowTheSameTables)
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    HistoryContents contents;
    contents.status = HistoryStatus::Ok;
    for (unsigned i = 0; i < 6; ++i) {
        contents.games.push_back(game(i + 20, now - (i < 2 ? 40 : 1) * 86400 + i));
    }

    StatisticsWindow charted;
    StatisticsWindow bare(nullptr);
    ASSERT_NE(charted.findChild<QChartView *>(QString::fromLatin1(statistics::kTotalsChart)),
              nullptr)
        << "the module beside the test program";
    for (StatisticsWindow *window : {&charted, &bare}) {
        window->setHistory(contents, now);
        window->show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
    for (const char *chart : {statistics::kTotalsChart, statistics::kCategoryChart}) {
        EXPECT_EQ(bare.findChild<QWidget *>(QString::fromLatin1(chart)), nullptr) << chart;
    }
    const char *tables[] = {"PlayerTable", statistics::kTotalsTable, statistics::kCategoryTable,
                            statistics::kGameList};
    for (int period = 0; period < 2; ++period) {
        for (int player = 0; player < 2; ++player) {
            for (StatisticsWindow *window : {&charted, &bare}) {
                window->findChild<QComboBox *>(QString::fromLatin1(statistics::kPeriodChoice))
                    ->setCurrentIndex(period);
                window->findChild<QComboBox *>(QString::fromLatin1(statistics::kPlayerChoice))
                    ->setCurrentIndex(player);
            }
            for (const char *table : tables) {
                const QStringList shown = cellsOf(&bare, QString::fromLatin1(table));
                EXPECT_GT(shown.size(), 3) << table;
                EXPECT_EQ(shown, cellsOf(&charted, QString::fromLatin1(table)))
                    << table << ", period " << period << ", player " << player;
            }
        }
    }

    ReviewWindow chartedReview;
    ReviewWindow bareReview(nullptr);
    for (ReviewWindow *review : {&chartedReview, &bareReview}) {
        review->showGame(contents.games[3]);
    }
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return chartedReview.ready() && bareReview.ready(); }, 10000));
    EXPECT_EQ(bareReview.findChild<QWidget *>(QString::fromLatin1(review::kEvaluationChart)),
              nullptr);
    for (const char *table : {review::kCostTable, review::kEvaluationTable}) {
        const QStringList shown = cellsOf(&bareReview, QString::fromLatin1(table));
        EXPECT_GT(shown.size(), 4) << table;
        EXPECT_EQ(shown, cellsOf(&chartedReview, QString::fromLatin1(table))) << table;
    }
    auto *first = bareReview.findChild<QLabel *>(QString::fromLatin1(review::decision(1, 1)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(
        first->text(),
        chartedReview.findChild<QLabel *>(QString::fromLatin1(review::decision(1, 1)))->text());
}
