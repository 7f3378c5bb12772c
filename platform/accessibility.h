// What screen readers see of the game: names, roles, states and actions of its controls, and
// the news of the game spoken without moving the focus.
#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

namespace hexaroll {

// Sets what a screen reader speaks for w. A picture-only button needs a name that says what it
// does, since it has no caption to fall back on.
void setAccessibleText(QWidget *w, const QString &name, const QString &description = {});

// Gives w the role a screen reader announces it by, where its kind alone would say the wrong
// thing: the secondary windows are dialogs, the status line a status bar. Takes effect through
// the factory of installAccessibility().
void setAccessibleRole(QWidget *w, QAccessible::Role role);

// Names w, which has a role from setAccessibleRole(), without reporting a change: for a
// widget named once before it first shows, whose name a reader asks for when it shows.
void setAccessibleNameQuietly(QWidget *w, const QString &name);

// What a grid of widgets is to a screen reader that walks it as a table: its size, its
// cells and the headers of its rows and columns. Asked afresh at every question, so the
// table follows the game (the number of players, their names).
class AccessibleTable
{
public:
    virtual ~AccessibleTable() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    // The widget of a cell, a child of the table's widget; null outside the table.
    virtual QWidget *cell(int row, int column) const = 0;
    virtual QString rowHeader(int row) const = 0;
    virtual QString columnHeader(int column) const = 0;
};

// Makes `table` (a widget whose children are the cells) a table with the table interface:
// its children are the cells of `model`, row by row, each a table cell with its headers;
// children that are no cell of it (a player not in the game) are left out. `model` must
// outlive the widget, or be taken back first by a null model.
void setAccessibleTable(QWidget *table, const AccessibleTable *model);

// Gives the button w a description made by `describe` whenever a screen reader asks, never
// reported as a change. For descriptions that follow every throw (what a category would
// score): twenty buttons reporting a change at every throw flood a reader's event queue, which
// then drops the news. `describe` must outlive w or be taken back with a null function.
void setAccessibleDescriber(QAbstractButton *w, std::function<QString()> describe);

// Installs the game's QAccessible interface factory, once per program, before the first
// window is shown: 3-D frames and panels are groupings named by their caption, dice are check
// boxes with a toggle action, the sound switch toggles as a click does, and widgets given a
// role by setAccessibleRole() show it, named by their window title when they are windows.
void installAccessibility();

// Sets w's description unless it has it already: Qt reports every setting as a change, and a
// flood of changes makes a screen reader drop events.
void updateAccessibleDescription(QWidget *w, const QString &text);

// While alive, what Qt would report to a screen reader about objects of windows not shown
// (a window being made, its controls named and filled) is dropped; the rest goes on as before.
// A reader asks for a window's controls when the window shows, so it misses nothing; told of
// each of a few hundred controls as they are made, it asks after every one, each question
// answered on the GUI thread, and keys it forwards wait behind them. Not nested; one at a time.
class HiddenWindowsQuiet
{
public:
    HiddenWindowsQuiet();
    ~HiddenWindowsQuiet();
    HiddenWindowsQuiet(const HiddenWindowsQuiet &) = delete;
    HiddenWindowsQuiet &operator=(const HiddenWindowsQuiet &) = delete;

    // Whether an update about `object` is held back: it is, or belongs to, a widget whose
    // window is not shown. Objects outside any widget are not.
    static bool holds(const QObject *object);

private:
    static void update(QAccessibleEvent *event);
    static QAccessible::UpdateHandler s_previous;
};

} // namespace hexaroll
