// Finds and loads the chart module. It is looked for only where the game put it: beside the
// program, then in the game's own library folder as installed relative to the program (never
// in the current folder or a folder named by the environment: code loaded from a path someone
// else controls would run as the player).
#pragma once

#include <QString>
#include <QStringList>

namespace hexaroll {

class ChartViews;

// The module's file name.
QString chartModuleFile();

// The folders the module is looked for in, in order, for a program in `programFolder`.
QStringList chartModuleFolders(const QString &programFolder);

// The chart views of the module in the first of `folders` that holds it; null when none of
// them has a module that loads, with the reason in `error` when it is given.
const ChartViews *loadChartViews(const QStringList &folders, QString *error = nullptr);

// The program's chart views, loaded from the program's folders at the first call; null when
// the module cannot be loaded (said once on standard error), and the windows show their
// tables without charts.
const ChartViews *chartViews();

} // namespace hexaroll
