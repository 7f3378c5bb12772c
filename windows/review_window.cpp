/*
 * Shows what each decision of a finished game cost, worked out by the strategy engine on a worker
 * thread. showGame() clears the page, stores the game as the next job under m_mutex and wakes
 * run(), which reviews it without the lock and queues the result back to the GUI thread. There
 * showReview() drops a result whose job number is out of date, and otherwise fills the cost table,
 * the chart, the evaluation table and the boxes of costliest decisions. Widgets, m_game and
 * m_review belong to the GUI thread; m_next, m_job and m_stop are what the two threads share under
 * the mutex.
 */
#include "review_window.h"

#include "chart_views.h"
#include "coach.h"
#include "die_picture.h"
#include "game_text.h"
#include "review_controls.h"
#include "table_model.h"
#include "window_support.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace hexaroll {

namespace {

QString points(double value)
{
    // Scores and costs share this one precision; only the average per decision asks for a second
    // digit, since it is often a small fraction of a point.
    return gameNumber(value, 1);
}

// The view does not take ownership of the model: here the models are children of the window, while
// the views are children of the scrolled page.
QTableView *tableView(const QString &name, TableModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

QString describe(const strategy::Move &move, const strategy::PlayerView &view)
{
    return QString::fromStdString(strategy::Coach::describe(move, view, translatedText));
}

} // namespace

// The thread starts run() during member initialization, before the body below. Members are
// initialized in the order of their declaration, so the mutex, the condition variable, m_stop and
// m_next must be declared before m_thread. The chart module is kept as a bare pointer and used
// again for each game, so it has to outlive the window.
ReviewWindow::ReviewWindow(const ChartViews *charts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_chartViews(charts), m_thread([this] { run(); })
{
    setObjectName(review::kWindow);
    setWindowTitle(QStringLiteral("Hexaroll"));
    setAccessibleName(tr("Review of a game"));
    setGameIcon(this);
    addQuitKey(this);
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // Only the page scrolls. The Close button is added to the outer layout further down and so
    // stays in sight however long the review is.
    outer->addWidget(scroll, 1);
    auto *page = new QWidget(scroll);
    scroll->setWidget(page);
    auto *layout = new QVBoxLayout(page);

    m_title = new QLabel(page);
    m_title->setObjectName(review::kTitle);
    m_title->setWordWrap(true);
    layout->addWidget(m_title);
    m_status = new QLabel(page);
    m_status->setObjectName(review::kStatus);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    m_costTable = new TableModel(this);
    auto *costs = tableView(review::kCostTable, m_costTable, page);
    costs->setMaximumHeight(150);
    layout->addWidget(costs);

    auto *evaluation = new QHBoxLayout;
    // Without the chart module the table alone shows the evaluation: the same numbers.
    if (m_chartViews) {
        // m_chart is set only here, so later code tests it before it touches the chart module.
        m_chart = m_chartViews->makeEvaluationChart(page, review::kEvaluationChart);
        m_chart->setMinimumSize(460, 280);
        m_chart->setAccessibleName(tr("Chart of the expected final score after each decision"));
        m_chart->setAccessibleDescription(
            tr("The same numbers are in the table beside the chart."));
        evaluation->addWidget(m_chart, 2);
    }
    m_evaluationTable = new TableModel(this);
    evaluation->addWidget(tableView(review::kEvaluationTable, m_evaluationTable, page), 1);
    layout->addLayout(evaluation);

    // A lasting container for the boxes of the costliest decisions: clearDecisions() empties its
    // layout and showReview() refills it, while the rest of the page stays as built.
    m_decisions = new QWidget(page);
    m_decisions->setObjectName(review::kDecisions);
    m_decisionLayout = new QVBoxLayout(m_decisions);
    m_decisionLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_decisions);

    auto *note = new QLabel(
        tr("The costs are the engine's values of the moves, not exact play: against the exact "
           "values the engine's own choices give away about 0.12 points per decision on "
           "average, so a cost below a few tenths of a point may be no mistake at all."),
        page);
    note->setObjectName(review::kNote);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(review::kCloseButton);
    outer->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The qualified name is needed because the local variable close, the button, hides the member
    // function of that name.
    setEscapeAction(this, [this] { QWidget::close(); });
    resize(820, 640);
}

ReviewWindow::~ReviewWindow()
{
    {
        // Setting the flag under the mutex keeps the worker from missing it between testing its
        // condition and going to sleep.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    // run() looks at m_stop only between jobs, so closing down waits here until a review already
    // under way is done. The thread must have ended before the members it uses are destroyed.
    m_thread.join();
}

void ReviewWindow::showGame(const GameRecord &game)
{
    m_game = game;
    // The cell functions of both tables read m_review by row, so the tables are emptied below in
    // this same call, before a view can ask for a row that is gone.
    m_review = {};
    m_ready = false;
    QStringList names;
    for (const HistoryPlayer &p : game.players) {
        names << tr("%1 %2 points").arg(QString::fromStdString(p.name)).arg(p.total);
    }
    m_title->setText(
        tr("The game of %1: %2")
            .arg(QLocale().toString(QDateTime::fromSecsSinceEpoch(game.finishedUtc),
                                    QLocale::ShortFormat),
                 names.join(QStringLiteral(", "))));
    m_status->setText(tr("The engine is looking at the game…"));
    m_costTable->setContents({}, 0, {});
    m_evaluationTable->setContents({}, 0, {});
    if (m_chart) {
        LineChart empty;
        empty.title = tr("Expected final score after each decision");
        m_chartViews->showEvaluation(m_chart, empty);
    }
    clearDecisions();
    {
        std::lock_guard lock(m_mutex);
        // At most one game waits: a newer one replaces it. If game A runs as job 1 while B (2) and
        // then C (3) are asked for, B is never reviewed, and A's result is dropped because 1 is no
        // longer m_job.
        m_next.emplace(++m_job, game);
    }
    m_wake.notify_one();
    // The window may already be open behind others from an earlier review, so it is also raised
    // and activated.
    show();
    raise();
    activateWindow();
}

void ReviewWindow::run()
{
    // Kept outside the loop, so that later reviews use the same engine. Only this thread touches
    // it, which is why it needs no lock.
    std::unique_ptr<strategy::Engine> engine;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_next; });
        // Tested before the job is taken, so a game still waiting at shutdown is dropped.
        if (m_stop) {
            return;
        }
        auto [job, game] = std::move(*m_next);
        m_next.reset();
        // The review runs unlocked; otherwise showGame() would block the GUI until it was
        // finished.
        lock.unlock();
        // The engine's tables are made here, at the first review, off the GUI thread.
        if (!engine) {
            engine = std::make_unique<strategy::Engine>();
        }
        strategy::GameReview review = strategy::reviewGame(game, *engine);
        QPointer<ReviewWindow> self(this);
        // Widgets may be touched only on the GUI thread, so the result is queued to the window's
        // own thread. The lambda is mutable so that the captured review can be moved on instead of
        // copied.
        QMetaObject::invokeMethod(
            this,
            [self, job = job, review = std::move(review)]() mutable {
                if (self) {
                    self->showReview(job, std::move(review));
                }
            },
            Qt::QueuedConnection);
        lock.lock();
    }
}

void ReviewWindow::clearDecisions()
{
    // takeAt(0) returns null once the layout is empty, which ends the loop. A layout item does not
    // own its widget, so both are deleted; deleting a group box takes its dice and labels with it.
    while (QLayoutItem *item = m_decisionLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void ReviewWindow::showReview(std::uint64_t job, strategy::GameReview review)
{
    {
        std::lock_guard lock(m_mutex);
        if (job != m_job) {
            return; // another game was asked for since
        }
    }
    m_review = std::move(review);
    const GameRecord &game = m_game;
    // Seats count from 1, the players' vector from 0. The captured reference is bound to the
    // member m_game, not to a local object, so the copies held by the tables' cell functions stay
    // usable after this method returns.
    const auto nameOf = [&game](int seat) {
        return QString::fromStdString(game.players[std::size_t(seat - 1)].name);
    };
    if (!m_review.reviewed) {
        m_status->setText(tr("This game was kept without its moves, so it cannot be reviewed."));
    } else {
        m_status->clear();
    }

    m_costTable->setContents(
        {tr("Player"), tr("Points given away"), tr("Decisions"), tr("Per decision")},
        m_review.reviewed ? int(game.players.size()) : 0, [this, nameOf](int row, int column) {
            const int decisions = m_review.decisionCounts[std::size_t(row)];
            const double cost = m_review.costs[std::size_t(row)];
            switch (column) {
            case 0:
                return QVariant(nameOf(row + 1));
            case 1:
                return QVariant(points(cost));
            case 2:
                return QVariant(QString::number(decisions));
            default:
                // A player without decisions gets 0 instead of a division by zero; 1.8 points over
                // 36 decisions give 0.05.
                return QVariant(
                    gameNumber(decisions > 0 ? cost / decisions : 0.0, 2));
            }
        });

    // The evaluation: each player's expected final score after each of the game's decisions.
    LineChart chart;
    chart.title = tr("Expected final score after each decision");
    double low = 1e9;
    double high = 0;
    for (std::size_t seat = 0; seat < game.players.size(); ++seat) {
        // Each player gets a line, even an empty one, because the loop below finds a decision's
        // line by its seat number. A reviewed game's line starts at x = 0 with the value before
        // the first decision.
        ChartLine line{nameOf(int(seat) + 1), {}};
        if (m_review.reviewed) {
            line.points.append(QPointF(0, m_review.startValues[seat]));
            low = std::min(low, m_review.startValues[seat]);
            high = std::max(high, m_review.startValues[seat]);
        }
        chart.lines.append(line);
    }
    for (std::size_t i = 0; i < m_review.decisions.size(); ++i) {
        const strategy::ReviewedDecision &d = m_review.decisions[i];
        // x counts the decisions of the whole game, not the player's own, so the lines share one
        // time axis and x equals the row number in the table: the first decision has i = 0 and x =
        // 1.
        chart.lines[qsizetype(d.seat - 1)].points.append(QPointF(double(i + 1), d.chosen.expected));
        low = std::min(low, d.chosen.expected);
        high = std::max(high, d.chosen.expected);
    }
    // At least 1 wide, so that the axis keeps a length when there are no decisions.
    chart.x = {tr("Decision"), 0, std::max<double>(1, double(m_review.decisions.size()))};
    // Ten points of room on both sides, but never below zero: values from 150 to 230 give 140 to
    // 240, and a lowest value of 4 gives 0, not -6.
    chart.y = {tr("Expected final score"), std::max(0.0, low - 10), high + 10};
    if (m_chart) {
        m_chartViews->showEvaluation(m_chart, chart);
    }
    m_evaluationTable->setContents(
        {tr("Decision"), tr("Player"), tr("Expected final score"), tr("Cost")},
        int(m_review.decisions.size()), [this, nameOf](int row, int column) {
            const strategy::ReviewedDecision &d = m_review.decisions[std::size_t(row)];
            switch (column) {
            case 0:
                return QVariant(QString::number(row + 1));
            case 1:
                return QVariant(nameOf(d.seat));
            case 2:
                return QVariant(points(d.chosen.expected));
            default:
                return QVariant(points(d.cost));
            }
        });

    // The three costliest decisions of each person.
    clearDecisions();
    // The test of reviewed in the loop's condition leaves the area empty for a game without its
    // moves.
    for (std::size_t seat = 0; m_review.reviewed && seat < game.players.size(); ++seat) {
        if (game.players[seat].level != 0) {
            continue;
        }
        std::vector<const strategy::ReviewedDecision *> mine;
        for (const strategy::ReviewedDecision &d : m_review.decisions) {
            // Smaller costs do not count as costly: 0.04 is left out, 0.05 is listed. The pointers
            // kept in mine lead into m_review.decisions, which must not change while the boxes are
            // built.
            if (d.seat == int(seat) + 1 && d.cost >= 0.05) {
                mine.push_back(&d);
            }
        }
        // Stable, so equal costs stay in the order of play: 0.3, 0.8, 0.3 becomes 0.8, then the
        // earlier 0.3, then the later one.
        std::stable_sort(mine.begin(), mine.end(),
                         [](const auto *a, const auto *b) { return a->cost > b->cost; });
        // Must not exceed review::kShownDecisions: names exist only for decisions 1 to 3, and the
        // checked lookup throws for a fourth.
        if (mine.size() > 3) {
            mine.resize(3);
        }
        auto *box = new QGroupBox(
            tr("The costliest decisions of %1").arg(nameOf(int(seat) + 1)), m_decisions);
        box->setObjectName(review::costliest(seat + 1));
        auto *boxLayout = new QVBoxLayout(box);
        if (mine.empty()) {
            auto *none = new QLabel(tr("Every decision was as good as the engine's."), box);
            // Takes the name of the first decision, which is free because an empty list adds no
            // rows.
            none->setObjectName(review::decision(seat + 1, 1));
            boxLayout->addWidget(none);
        }
        for (std::size_t i = 0; i < mine.size(); ++i) {
            const strategy::ReviewedDecision &d = *mine[i];
            // Turns count from 0 over all players, so with three players turn 7 is 7 / 3 + 1 =
            // round 3.
            const int round = d.turn / int(game.players.size()) + 1;
            auto *row = new QHBoxLayout;
            for (int k = 0; k < kDice; ++k) {
                auto *die = new DiePicture(k + 1, box);
                die->setObjectName(review::decisionDie(seat + 1, i + 1, k + 1));
                die->setToggleable(false);
                // hold is read only for a move that throws again; for any other kind of move all
                // the dice are drawn as free.
                const bool held = d.chosen.kind == strategy::Move::Kind::Throw && d.chosen.hold[k];
                die->showFace(d.view.dice[std::size_t(k)],
                              held ? DieStyle::Held : DieStyle::Free);
                row->addWidget(die);
            }
            // The five texts go into one arg() call, which fills %4 to %8 in a single pass, so a
            // percent sign within a description is not taken for a placeholder.
            auto *text = new QLabel(
                tr("Round %1, throw %2, %3 throws left: %4 (%5). Best: %6 (%7). Cost %8 points.")
                    .arg(round)
                    .arg(d.throwIndex + 1)
                    .arg(d.view.throwsLeft)
                    .arg(describe(d.chosen, d.view), points(d.chosen.expected),
                         describe(d.best, d.view), points(d.best.expected), points(d.cost)),
                box);
            text->setObjectName(review::decision(seat + 1, i + 1));
            text->setWordWrap(true);
            row->addWidget(text, 1);
            boxLayout->addLayout(row);
        }
        m_decisionLayout->addWidget(box);
    }
    // Set before the signal, so that whoever handles reviewed() already finds the window ready and
    // filled.
    m_ready = true;
    emit reviewed();
}

} // namespace hexaroll
