#include "statistics_window.h"

#include "chart_views.h"
#include "game_text.h"
#include "hard_averages.h"
#include "statistics_controls.h"
#include "table_model.h"
#include "window_support.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace hexaroll {

namespace {

constexpr std::int64_t kThirtyDays = 30 * 24 * 3600;

QString caption(int category)
{
    return gameText(categories()[std::size_t(category)].caption).trimmed();
}

QString points(double value, int decimals = 1)
{
    return gameNumber(value, decimals);
}

QString when(std::int64_t utc)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(utc), QLocale::ShortFormat);
}

template <typename View = QTableView>
View *tableView(const QString &name, TableModel *model, QWidget *parent)
{
    auto *view = new View(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    // Sized to the header, not to every row: a player may have thousands of games.
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setSectionsClickable(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return view;
}

// A table beside a chart: as wide as its columns, whose widths follow their texts, so that
// every column shows whole while the window has the room; the chart takes the rest. The width
// of a vertical scroll bar is kept for it, or a long history would hide the last column again.
class SideTable : public QTableView
{
public:
    using QTableView::QTableView;

    QSize sizeHint() const override
    {
        QSize hint = QTableView::sizeHint();
        const int scrollBar =
            style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
        hint.setWidth(horizontalHeader()->length() + 2 * frameWidth() + scrollBar);
        return hint;
    }
};

// How many rows the columns' widths are measured on: a long history's thousands of dates would
// take longer to write than the whole window to open.
constexpr int kMeasuredRows = 200;

// After new contents: the columns as wide as their header and the texts of the rows measured,
// and as the texts `widest` names for some of them (those the rows measured may lack), and the
// table as wide as the columns.
void fitColumns(QTableView *view, const QList<std::pair<int, QStringList>> &widest = {})
{
    view->resizeColumnsToContents();
    // The margins a cell keeps on either side of its text.
    const int margins =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (const auto &[column, texts] : widest) {
        int width = view->columnWidth(column);
        for (const QString &text : texts) {
            width = std::max(width, view->fontMetrics().horizontalAdvance(text) + margins);
        }
        view->setColumnWidth(column, width);
    }
    view->updateGeometry();
}

// The widest the dates of the list can be: a date's width depends on its month's name and on
// its day and hour having one digit or two.
QStringList widestDates()
{
    QStringList dates;
    for (int month = 1; month <= 12; ++month) {
        dates << QLocale().toString(QDateTime(QDate(2000, month, 28), QTime(20, 58, 58)),
                                    QLocale::ShortFormat);
    }
    return dates;
}

} // namespace

StatisticsWindow::StatisticsWindow(const ChartViews *charts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_chartViews(charts)
{
    setObjectName(statistics::kWindow);
    setWindowTitle(QStringLiteral("Hexaroll"));
    setAccessibleName(tr("Statistics"));
    setGameIcon(this);
    addQuitKey(this);
    auto *layout = new QVBoxLayout(this);

    m_problem = new QLabel(this);
    m_problem->setObjectName(statistics::kProblem);
    m_problem->setWordWrap(true);
    m_problem->hide();
    layout->addWidget(m_problem);

    auto *choices = new QHBoxLayout;
    auto *playerLabel = new QLabel(tr("&Player:"), this);
    m_player = new QComboBox(this);
    m_player->setObjectName(statistics::kPlayerChoice);
    playerLabel->setBuddy(m_player);
    auto *periodLabel = new QLabel(tr("P&eriod:"), this);
    m_period = new QComboBox(this);
    m_period->setObjectName(statistics::kPeriodChoice);
    m_period->addItem(tr("All games"));
    m_period->addItem(tr("The last 30 days"));
    periodLabel->setBuddy(m_period);
    choices->addWidget(playerLabel);
    choices->addWidget(m_player, 1);
    choices->addWidget(periodLabel);
    choices->addWidget(m_period);
    layout->addLayout(choices);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(statistics::kTabs);
    layout->addWidget(m_tabs, 1);

    m_playerTable = new TableModel(this);
    m_tabs->addTab(tableView(QStringLiteral("PlayerTable"), m_playerTable, this), tr("Players"));

    // Without the chart module the pages show their tables alone: the same numbers.
    auto *totalsPage = new QWidget(this);
    auto *totalsLayout = new QHBoxLayout(totalsPage);
    m_totalsTable = new TableModel(this);
    if (m_chartViews) {
        m_totalsChart = m_chartViews->makeTotalsChart(totalsPage, statistics::kTotalsChart);
        m_totalsChart->setMinimumSize(420, 260);
        totalsLayout->addWidget(m_totalsChart, 1);
    }
    m_totalsView = tableView<SideTable>(statistics::kTotalsTable, m_totalsTable, totalsPage);
    m_totalsView->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    totalsLayout->addWidget(m_totalsView);
    m_tabs->addTab(totalsPage, tr("Totals"));

    auto *categoryPage = new QWidget(this);
    auto *categoryLayout = new QHBoxLayout(categoryPage);
    m_categoryTable = new TableModel(this);
    if (m_chartViews) {
        m_categoryChart = m_chartViews->makeCategoryChart(categoryPage, statistics::kCategoryChart);
        m_categoryChart->setMinimumSize(420, 260);
        categoryLayout->addWidget(m_categoryChart, 1);
    }
    m_categoryView =
        tableView<SideTable>(statistics::kCategoryTable, m_categoryTable, categoryPage);
    categoryLayout->addWidget(m_categoryView);
    m_tabs->addTab(categoryPage, tr("Categories"));

    auto *gamesPage = new QWidget(this);
    auto *gamesLayout = new QVBoxLayout(gamesPage);
    m_gameTable = new TableModel(this);
    m_gameView = tableView(statistics::kGameList, m_gameTable, gamesPage);
    m_gameView->setSelectionMode(QAbstractItemView::SingleSelection);
    gamesLayout->addWidget(m_gameView, 1);
    m_review = new QPushButton(tr("&Review the game"), gamesPage);
    m_review->setObjectName(statistics::kReviewButton);
    gamesLayout->addWidget(m_review, 0, Qt::AlignLeft);
    m_tabs->addTab(gamesPage, tr("Games"));

    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(statistics::kCloseButton);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    setEscapeAction(this, [this] { QWidget::close(); });

    connect(m_period, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(m_player, &QComboBox::currentIndexChanged, this, [this] { showPlayer(); });
    const auto review = [this] {
        const QModelIndex at = m_gameView->currentIndex();
        const int player = m_player->currentIndex();
        if (!at.isValid() || player < 0 || player >= int(m_players.size())) {
            return;
        }
        const auto &played = m_players[std::size_t(player)].played;
        // The list shows the latest game first.
        const std::size_t row = played.size() - 1 - std::size_t(at.row());
        emit reviewRequested(m_history.games[std::size_t(played[row].game)]);
    };
    connect(m_review, &QPushButton::clicked, this, review);
    connect(m_gameView, &QTableView::activated, this, review);
    resize(900, 560);
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::open(const std::string &historyPath)
{
    setHistory(readHistory(historyPath), QDateTime::currentSecsSinceEpoch());
    if (!m_sized) {
        // At its first opening the window is wide enough for the tables beside the charts,
        // as far as the screen allows; afterwards it keeps the size the player gave it.
        m_sized = true;
        const int room = screen() ? screen()->availableGeometry().width() : width();
        resize(std::max(width(), std::min(sizeHint().width(), room)), height());
    }
    show();
    raise();
    activateWindow();
}

void StatisticsWindow::setHistory(HistoryContents contents, std::int64_t now)
{
    m_history = std::move(contents);
    m_now = now;
    const QString problem = QString::fromStdString(historyProblem(m_history, translatedText));
    const QString empty = m_history.games.empty() && problem.isEmpty()
                              ? tr("No game has been finished yet.")
                              : QString();
    m_problem->setText(problem.isEmpty() ? empty : problem);
    m_problem->setVisible(!m_problem->text().isEmpty());
    // The line above the tables is what a screen reader says first of the window: the focus
    // goes straight to the player's box, and a reader would not tell why the tables are empty.
    setAccessibleDescription(m_problem->text());
    refresh();
}

QString StatisticsWindow::playerLabel(const PlayerStats &stats) const
{
    switch (stats.level) {
    case 1:
        return tr("Computer, easy");
    case 2:
        return tr("Computer, medium");
    case 3:
        return tr("Computer, hard");
    default:
        return QString::fromStdString(stats.name);
    }
}

void StatisticsWindow::refresh()
{
    const std::int64_t since = m_period->currentIndex() == 1 ? m_now - kThirtyDays : INT64_MIN;
    const QString chosen = m_player->currentText();
    m_players = historyStatistics(m_history.games, since);

    QStringList headers{tr("Player"), tr("Games"), tr("Wins"),       tr("Mean"),
                        tr("Best"),   tr("Worst"), tr("With bonus"), tr("Mean cost")};
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        headers << caption(c);
    }
    m_playerTable->setContents(headers, int(m_players.size()), [this](int row, int column) {
        const PlayerStats &s = m_players[std::size_t(row)];
        switch (column) {
        case 0:
            return QVariant(playerLabel(s));
        case 1:
            return QVariant(QString::number(s.games));
        case 2:
            return QVariant(QString::number(s.wins));
        case 3:
            return QVariant(points(s.mean));
        case 4:
            return QVariant(QString::number(s.best));
        case 5:
            return QVariant(QString::number(s.worst));
        case 6:
            return QVariant(gameNumber(100 * s.bonusShare, 0) + QStringLiteral(" %"));
        case 7:
            return QVariant(s.meanCost ? points(*s.meanCost) : tr("not known"));
        default:
            return QVariant(points(s.categoryMeans[std::size_t(column - 8)]));
        }
    });

    const QSignalBlocker block(m_player);
    m_player->clear();
    for (const PlayerStats &s : m_players) {
        m_player->addItem(playerLabel(s));
    }
    const int again = m_player->findText(chosen);
    m_player->setCurrentIndex(again >= 0 ? again : (m_players.empty() ? -1 : 0));
    showPlayer();
}

void StatisticsWindow::showPlayer()
{
    const int index = m_player->currentIndex();
    const PlayerStats *s =
        index >= 0 && index < int(m_players.size()) ? &m_players[std::size_t(index)] : nullptr;
    const QString who = s ? playerLabel(*s) : QString();

    // Totals over the games, with the moving mean.
    std::vector<int> totals;
    if (s) {
        for (const PlayedGame &g : s->played) {
            totals.push_back(g.total);
        }
    }
    const std::vector<double> means = movingMean(totals, kMovingMean);
    QList<QPointF> totalPoints;
    QList<QPointF> meanPoints;
    totalPoints.reserve(qsizetype(totals.size()));
    meanPoints.reserve(qsizetype(totals.size()));
    int high = 0;
    int low = totals.empty() ? 0 : totals.front();
    for (std::size_t i = 0; i < totals.size(); ++i) {
        totalPoints.append(QPointF(double(i + 1), totals[i]));
        meanPoints.append(QPointF(double(i + 1), means[i]));
        high = std::max(high, totals[i]);
        low = std::min(low, totals[i]);
    }
    if (m_totalsChart) {
        LineChart chart;
        chart.title = tr("Totals of %1").arg(who);
        // Half a game beyond the first and the last, so that their points are not cut at the
        // chart's edges.
        chart.x = {tr("Game"), 0.5, std::max<double>(1, double(totals.size())) + 0.5};
        chart.y = {tr("Points"), double(std::max(0, low - 20)), double(high + 20)};
        chart.lines = {{tr("Total"), totalPoints},
                       {tr("Mean of the last %1 games").arg(kMovingMean), meanPoints}};
        m_chartViews->showTotals(m_totalsChart, chart);
        m_totalsChart->setAccessibleName(tr("Chart of the totals of %1").arg(who));
        m_totalsChart->setAccessibleDescription(
            tr("The same numbers are in the table beside the chart."));
    }
    m_totalsTable->setContents(
        {tr("Game"), tr("Finished"), tr("Total"), tr("Mean of the last %1").arg(kMovingMean)},
        int(totals.size()), [s, means](int row, int column) {
            const PlayedGame &g = s->played[std::size_t(row)];
            switch (column) {
            case 0:
                return QVariant(QString::number(row + 1));
            case 1:
                return QVariant(when(g.finishedUtc));
            case 2:
                return QVariant(QString::number(g.total));
            default:
                return QVariant(points(means[std::size_t(row)]));
            }
        });
    // The games are numbered in order, so the last number is the widest.
    fitColumns(m_totalsView, {{0, {QString::number(totals.size())}}, {1, widestDates()}});

    // The category means against Hard's.
    QStringList captions;
    QList<qreal> mine;
    QList<qreal> hard;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        captions << caption(c);
        mine << (s ? s->categoryMeans[std::size_t(c)] : 0.0);
        hard << strategy::kHardCategoryMeans[std::size_t(c)];
    }
    if (m_categoryChart) {
        BarChart chart;
        chart.title = tr("Mean score of each category");
        chart.categories = captions;
        chart.y = {QString(), 0, 50};
        chart.sets = {{who, mine}, {tr("Computer, hard"), hard}};
        m_chartViews->showCategories(m_categoryChart, chart);
        m_categoryChart->setAccessibleName(
            tr("Chart of the mean score of each category of %1 and of the hard computer").arg(who));
        m_categoryChart->setAccessibleDescription(
            tr("The same numbers are in the table beside the chart."));
    }
    m_categoryTable->setContents({tr("Category"), who, tr("Computer, hard")}, kCategoriesPerPlayer,
                                 [captions, mine, hard](int row, int column) {
                                     switch (column) {
                                     case 0:
                                         return QVariant(captions[row]);
                                     case 1:
                                         return QVariant(points(mine[row]));
                                     default:
                                         return QVariant(points(hard[row]));
                                     }
                                 });
    fitColumns(m_categoryView);

    // The player's games, the latest first. Who played takes the width the other columns
    // leave, so four names show whole where the window has the room.
    const int games = s ? int(s->played.size()) : 0;
    m_gameTable->setContents(
        {tr("Game"), tr("Finished"), tr("Players"), tr("Total"), tr("Won")}, games,
        [this, s, games](int row, int column) {
            const PlayedGame &g = s->played[std::size_t(games - 1 - row)];
            const GameRecord &r = m_history.games[std::size_t(g.game)];
            switch (column) {
            case 0:
                return QVariant(QString::number(g.game + 1));
            case 1:
                return QVariant(when(g.finishedUtc));
            case 2: {
                QStringList names;
                for (const HistoryPlayer &p : r.players) {
                    names
                        << QStringLiteral("%1 %2").arg(QString::fromStdString(p.name)).arg(p.total);
                }
                return QVariant(names.join(QStringLiteral(", ")));
            }
            case 3:
                return QVariant(QString::number(g.total));
            default:
                return QVariant(g.won ? tr("yes") : tr("no"));
            }
        });
    constexpr int kPlayersColumn = 2;
    if (m_gameView->horizontalHeader()->count() > kPlayersColumn) {
        m_gameView->horizontalHeader()->setSectionResizeMode(kPlayersColumn, QHeaderView::Stretch);
    }
    if (games > 0) {
        m_gameView->setCurrentIndex(m_gameTable->index(0, 0));
    }
    m_review->setEnabled(games > 0);
}

} // namespace hexaroll
