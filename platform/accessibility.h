// What screen readers see of the game: names, roles, states and actions of its controls, and
// the news of the game spoken without moving the focus.
#pragma once

#include <QAccessible>
#include <QString>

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

// Installs the game's QAccessible interface factory, once per program, before the first
// window is shown: 3-D frames and panels are groupings named by their caption, dice are check
// boxes with a toggle action, the sound switch toggles as a click does, and widgets given a
// role by setAccessibleRole() show it, named by their window title when they are windows.
void installAccessibility();

// Sets w's description unless it has it already: Qt reports every setting as a change, and a
// flood of changes makes a screen reader drop events.
void updateAccessibleDescription(QWidget *w, const QString &text);

} // namespace hexaroll
