// The charts of the statistics and the review windows, as the game means them: a player's
// totals with their moving mean, the mean of each category against the hard computer's, and
// the expected final score after each decision of a game. The chart module (a plugin that
// alone links Qt Charts, loaded when one of those windows is first opened) makes them; the
// windows fill them through this interface and never see a Qt Charts type. The windows give
// every text, already translated.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtPlugin>

class QWidget;

namespace hexaroll {

// An axis's caption and the range it shows.
struct ChartAxis
{
    QString title;
    double low = 0;
    double high = 1;
};

// One line of a line chart: its name in the legend and its points.
struct ChartLine
{
    QString name;
    QList<QPointF> points;
};

// What a line chart shows.
struct LineChart
{
    QString title;
    ChartAxis x;
    ChartAxis y;
    QList<ChartLine> lines;
};

// One set of bars, a bar for each category.
struct ChartBars
{
    QString label;
    QList<qreal> values;
};

// What a bar chart shows: a group of bars per category, a bar per set in each.
struct BarChart
{
    QString title;
    QStringList categories;
    ChartAxis y;
    QList<ChartBars> sets;
};

// The module's chart views. Each view is a widget made with `parent` as its parent (which
// owns it), named with `objectName`; each `show...` takes a view the same module made with
// the matching `make...`.
class ChartViews
{
public:
    virtual ~ChartViews() = default;

    // A player's totals, game after game (the first line), with their moving mean (the second).
    virtual QWidget *makeTotalsChart(QWidget *parent, const QString &objectName) const = 0;
    virtual void showTotals(QWidget *view, const LineChart &chart) const = 0;

    // The mean score of each category, the player's bars beside the hard computer's.
    virtual QWidget *makeCategoryChart(QWidget *parent, const QString &objectName) const = 0;
    virtual void showCategories(QWidget *view, const BarChart &chart) const = 0;

    // Each player's expected final score after each decision of a game, a line per player.
    virtual QWidget *makeEvaluationChart(QWidget *parent, const QString &objectName) const = 0;
    virtual void showEvaluation(QWidget *view, const LineChart &chart) const = 0;
};

} // namespace hexaroll

// The interface's name and version: a module built for another version is not used.
#define HEXAROLL_CHART_VIEWS_IID "io.github.hexaroll.ChartViews/1"
Q_DECLARE_INTERFACE(hexaroll::ChartViews, HEXAROLL_CHART_VIEWS_IID)
