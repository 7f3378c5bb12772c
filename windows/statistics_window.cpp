#include "statistics_window.h"

#include "game_text.h"
#include "hard_averages.h"
#include "statistics_controls.h"
#include "table_model.h"
#include "window_support.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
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
    return QLocale().toString(value, 'f', decimals);
}

QString when(std::int64_t utc)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(utc), QLocale::ShortFormat);
}

QTableView *tableView(const QString &name, TableModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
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

} // namespace

// The two charts: made once, their series given new points for every player shown.
class StatisticsWindow::Charts
{
public:
    explicit Charts(QWidget *parent)
    {
        totals = new QChartView(new QChart, parent);
        totals->setObjectName(statistics::kTotalsChart);
        totals->setRenderHint(QPainter::Antialiasing);
        totals->setMinimumSize(420, 260);
        totalSeries = new QLineSeries;
        meanSeries = new QLineSeries;
        totals->chart()->addSeries(totalSeries);
        totals->chart()->addSeries(meanSeries);
        totalX = new QValueAxis;
        totalY = new QValueAxis;
        totalX->setLabelFormat(QStringLiteral("%d"));
        totalY->setLabelFormat(QStringLiteral("%d"));
        totals->chart()->addAxis(totalX, Qt::AlignBottom);
        totals->chart()->addAxis(totalY, Qt::AlignLeft);
        for (QLineSeries *s : {totalSeries, meanSeries}) {
            s->attachAxis(totalX);
            s->attachAxis(totalY);
        }

        categories = new QChartView(new QChart, parent);
        categories->setObjectName(statistics::kCategoryChart);
        categories->setRenderHint(QPainter::Antialiasing);
        categories->setMinimumSize(420, 260);
        bars = new QBarSeries;
        mine = new QBarSet(QString());
        hard = new QBarSet(QString());
        bars->append(mine);
        bars->append(hard);
        categories->chart()->addSeries(bars);
        categoryX = new QBarCategoryAxis;
        categoryY = new QValueAxis;
        categoryY->setLabelFormat(QStringLiteral("%d"));
        categories->chart()->addAxis(categoryX, Qt::AlignBottom);
        categories->chart()->addAxis(categoryY, Qt::AlignLeft);
        bars->attachAxis(categoryX);
        bars->attachAxis(categoryY);
    }

    QChartView *totals = nullptr;
    QLineSeries *totalSeries = nullptr;
    QLineSeries *meanSeries = nullptr;
    QValueAxis *totalX = nullptr;
    QValueAxis *totalY = nullptr;
    QChartView *categories = nullptr;
    QBarSeries *bars = nullptr;
    QBarSet *mine = nullptr;
    QBarSet *hard = nullptr;
    QBarCategoryAxis *categoryX = nullptr;
    QValueAxis *categoryY = nullptr;
};

StatisticsWindow::StatisticsWindow(QWidget *parent) : QWidget(parent, Qt::Window)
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

    m_charts = new Charts(this);
    auto *totalsPage = new QWidget(this);
    auto *totalsLayout = new QHBoxLayout(totalsPage);
    m_totalsTable = new TableModel(this);
    totalsLayout->addWidget(m_charts->totals, 2);
    totalsLayout->addWidget(tableView(statistics::kTotalsTable, m_totalsTable, totalsPage), 1);
    m_tabs->addTab(totalsPage, tr("Totals"));

    auto *categoryPage = new QWidget(this);
    auto *categoryLayout = new QHBoxLayout(categoryPage);
    m_categoryTable = new TableModel(this);
    categoryLayout->addWidget(m_charts->categories, 2);
    categoryLayout->addWidget(tableView(statistics::kCategoryTable, m_categoryTable, categoryPage),
                              1);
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

StatisticsWindow::~StatisticsWindow()
{
    delete m_charts;
}

void StatisticsWindow::open(const std::string &historyPath)
{
    setHistory(readHistory(historyPath), QDateTime::currentSecsSinceEpoch());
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
            return QVariant(QLocale().toString(100 * s.bonusShare, 'f', 0) + QStringLiteral(" %"));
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
    m_charts->totalSeries->replace(totalPoints);
    m_charts->meanSeries->replace(meanPoints);
    m_charts->totalSeries->setName(tr("Total"));
    m_charts->meanSeries->setName(tr("Mean of the last %1 games").arg(kMovingMean));
    m_charts->totalX->setRange(1, std::max<double>(2, double(totals.size())));
    m_charts->totalX->setTitleText(tr("Game"));
    m_charts->totalY->setRange(std::max(0, low - 20), high + 20);
    m_charts->totalY->setTitleText(tr("Points"));
    m_charts->totals->chart()->setTitle(tr("Totals of %1").arg(who));
    m_charts->totals->setAccessibleName(tr("Chart of the totals of %1").arg(who));
    m_charts->totals->setAccessibleDescription(
        tr("The same numbers are in the table beside the chart."));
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

    // The category means against Hard's.
    QStringList captions;
    QList<qreal> mine;
    QList<qreal> hard;
    for (int c = 0; c < kCategoriesPerPlayer; ++c) {
        captions << caption(c);
        mine << (s ? s->categoryMeans[std::size_t(c)] : 0.0);
        hard << strategy::kHardCategoryMeans[std::size_t(c)];
    }
    m_charts->mine->remove(0, m_charts->mine->count());
    m_charts->hard->remove(0, m_charts->hard->count());
    m_charts->mine->append(mine);
    m_charts->hard->append(hard);
    m_charts->mine->setLabel(who);
    m_charts->hard->setLabel(tr("Computer, hard"));
    m_charts->categoryX->clear();
    m_charts->categoryX->append(captions);
    m_charts->categoryY->setRange(0, 50);
    m_charts->categories->chart()->setTitle(tr("Mean score of each category"));
    m_charts->categories->setAccessibleName(
        tr("Chart of the mean score of each category of %1 and of the hard computer").arg(who));
    m_charts->categories->setAccessibleDescription(
        tr("The same numbers are in the table beside the chart."));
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
