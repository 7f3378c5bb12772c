// The game's modal message box.
#pragma once

#include <QString>
#include <chrono>

class QWidget;

namespace hexaroll {

inline constexpr char kMessageBoxTitle[] = "HEXAROLL";
// The object name of the box while it is up, so tests can find it.
inline constexpr char kMessageBoxName[] = "MessageBox";
// What a window manager's title bar takes besides the title: the icon and three buttons, with
// some room. A box is at least this much wider than its title.
inline constexpr int kTitleBarButtonsWidth = 120;

// How long a box ignores the keyboard once it is up: a player pressing Space to throw, or Return,
// when a box comes up would close it unread. Repeats of a held key are ignored as long as the
// box is up. A click closes it at once.
inline constexpr std::chrono::milliseconds kBoxKeyGuard{500};

// Shows text, as plain text, in a modal box captioned "HEXAROLL" with one OK button and
// returns when it is closed.
void messageBox(QWidget *parent, const QString &text);

// Asks a question with two answers, in a modal box captioned "HEXAROLL": true when `accept`
// is chosen. `reject` is the default button and what Escape and closing the box choose. The
// buttons are named "accept" and "reject" for tests.
bool choiceBox(QWidget *parent, const QString &text, const QString &accept, const QString &reject);

} // namespace hexaroll
