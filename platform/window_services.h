// Showing, hiding and focusing the game's windows, and ending the program.
#pragma once

#include "key_preview.h"

class QWidget;

namespace hexaroll {

// Shows, raises and activates the window; returns at once, not when it closes.
void showWindow(QWidget *window);
// Hides the window; it keeps its controls and their contents for the next show.
void hideWindow(QWidget *window);
// Gives the control the keyboard focus, activating its window first when that is another one.
// The control's focus-in event comes when its window is active, which on some platforms is
// only after the activation has gone through the event loop.
void setFocusTo(QWidget *control);
// Closes every top-level window without asking and makes the event loop return. The caller's
// handler should return right after it.
void endProgram();

} // namespace hexaroll
