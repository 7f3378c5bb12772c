// The chart module: the game's charts drawn with Qt Charts. It is loaded by the statistics and
// the review windows when one of them is first opened, so that the program itself does not
// link Qt Charts (and the OpenGL libraries it brings) and does not map them at every start.
#include "chart_views.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QObject>
#include <QValueAxis>
#include <algorithm>

namespace hexaroll {

namespace {

QChartView *chartView(QWidget *parent, const QString &objectName)
{
    auto *view = new QChartView(new QChart, parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

QValueAxis *valueAxis(QChart *chart, Qt::Alignment where)
{
    auto *axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(axis, where);
    return axis;
}

template <typename Axis> Axis *axisOf(QChart *chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis *> axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<Axis *>(axes.front());
}

// The step between the marks of an axis over `span`: a whole 1, 2 or 5 times a power of ten,
// for about four to eight marks.
double wholeStep(double span)
{
    double step = 1;
    for (;;) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            if (span / (step * factor) <= 8) {
                return step * factor;
            }
        }
        step *= 10;
    }
}

// The axes count whole games and whole points, and their labels are whole numbers: the marks
// stand at whole numbers only (five evenly spread marks over 1..2 were labelled "1 1 1 1 2").
void setAxis(QValueAxis *axis, const ChartAxis &shown)
{
    axis->setRange(shown.low, shown.high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(wholeStep(shown.high - shown.low));
    axis->setTitleText(shown.title);
}

// The lines of a chart whose lines have at most this many points each show their points.
constexpr qsizetype kMarkedPoints = 30;

// A chart with a value axis at the bottom and one at the left, and its lines.
QChartView *lineChartView(QWidget *parent, const QString &objectName)
{
    QChartView *view = chartView(parent, objectName);
    valueAxis(view->chart(), Qt::AlignBottom);
    valueAxis(view->chart(), Qt::AlignLeft);
    return view;
}

// The chart's lines are those given: the lines it has are given their new points (replacing
// them all at once, which redraws once), lines are added or removed to match the number.
void showLines(QWidget *widget, const LineChart &shown)
{
    auto *view = qobject_cast<QChartView *>(widget);
    if (view == nullptr) {
        return;
    }
    QChart *chart = view->chart();
    auto *x = axisOf<QValueAxis>(chart, Qt::Horizontal);
    auto *y = axisOf<QValueAxis>(chart, Qt::Vertical);
    QList<QAbstractSeries *> series = chart->series();
    while (series.size() > shown.lines.size()) {
        QAbstractSeries *last = series.takeLast();
        chart->removeSeries(last);
        delete last;
    }
    while (series.size() < shown.lines.size()) {
        auto *line = new QLineSeries;
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        series.append(line);
    }
    // A line of one point draws nothing: a player's first game would leave the chart empty.
    // When every line is short, the points are drawn too, so that each game can be told; with a
    // long line in the chart all are left bare, alike.
    qsizetype longest = 0;
    for (const ChartLine &line : shown.lines) {
        longest = std::max(longest, line.points.size());
    }
    for (qsizetype i = 0; i < shown.lines.size(); ++i) {
        auto *line = static_cast<QLineSeries *>(series[i]);
        line->replace(shown.lines[i].points);
        line->setName(shown.lines[i].name);
        line->setPointsVisible(longest <= kMarkedPoints);
    }
    setAxis(x, shown.x);
    setAxis(y, shown.y);
    chart->setTitle(shown.title);
}

} // namespace

class ChartModule : public QObject, public ChartViews
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HEXAROLL_CHART_VIEWS_IID)
    Q_INTERFACES(hexaroll::ChartViews)

public:
    QWidget *makeTotalsChart(QWidget *parent, const QString &objectName) const override
    {
        return lineChartView(parent, objectName);
    }
    void showTotals(QWidget *view, const LineChart &chart) const override
    {
        showLines(view, chart);
    }

    QWidget *makeCategoryChart(QWidget *parent, const QString &objectName) const override
    {
        QChartView *view = chartView(parent, objectName);
        QChart *chart = view->chart();
        auto *bars = new QBarSeries;
        chart->addSeries(bars);
        auto *categories = new QBarCategoryAxis;
        chart->addAxis(categories, Qt::AlignBottom);
        QValueAxis *values = valueAxis(chart, Qt::AlignLeft);
        bars->attachAxis(categories);
        bars->attachAxis(values);
        return view;
    }
    void showCategories(QWidget *widget, const BarChart &shown) const override
    {
        auto *view = qobject_cast<QChartView *>(widget);
        if (view == nullptr || view->chart()->series().isEmpty()) {
            return;
        }
        QChart *chart = view->chart();
        auto *bars = static_cast<QBarSeries *>(chart->series().front());
        while (bars->count() > shown.sets.size()) {
            bars->remove(bars->barSets().back());
        }
        while (bars->count() < shown.sets.size()) {
            bars->append(new QBarSet(QString()));
        }
        const QList<QBarSet *> sets = bars->barSets();
        for (qsizetype i = 0; i < shown.sets.size(); ++i) {
            sets[i]->remove(0, sets[i]->count());
            sets[i]->append(shown.sets[i].values);
            sets[i]->setLabel(shown.sets[i].label);
        }
        if (auto *categories = axisOf<QBarCategoryAxis>(chart, Qt::Horizontal)) {
            categories->clear();
            categories->append(shown.categories);
        }
        if (auto *values = axisOf<QValueAxis>(chart, Qt::Vertical)) {
            setAxis(values, shown.y);
        }
        chart->setTitle(shown.title);
    }

    QWidget *makeEvaluationChart(QWidget *parent, const QString &objectName) const override
    {
        return lineChartView(parent, objectName);
    }
    void showEvaluation(QWidget *view, const LineChart &chart) const override
    {
        showLines(view, chart);
    }
};

} // namespace hexaroll

#include "chart_module.moc"
