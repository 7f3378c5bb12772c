// The game's modal message box.
#pragma once

#include <QString>

class QWidget;

namespace hexaroll {

inline constexpr char kMessageBoxTitle[] = "HEXAROLL";
// The object name of the box while it is up, so tests can find it.
inline constexpr char kMessageBoxName[] = "MessageBox";

// Shows text, as plain text, in a modal box captioned "HEXAROLL" with one OK button and
// returns when it is closed.
void messageBox(QWidget *parent, const QString &text);

} // namespace hexaroll
