#include "window_services.h"

#include <QApplication>
#include <QWidget>

namespace hexaroll {

void showWindow(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void hideWindow(QWidget *window)
{
    window->hide();
}

void setFocusTo(QWidget *control)
{
    QWidget *window = control->window();
    if (window->isVisible() && QApplication::activeWindow() != window) {
        window->activateWindow();
    }
    // On a window that is not active yet this makes the control the window's focus widget; it
    // receives the focus, with its focus-in event, as soon as the window is activated.
    control->setFocus(Qt::OtherFocusReason);
}

void endProgram()
{
    // A window's close handler may itself end the program; the first call does the work.
    static bool ending = false;
    if (ending) {
        return;
    }
    ending = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && !window->close()) {
            // A window that declines to close goes anyway: the end asks no question.
            window->hide();
        }
    }
    QCoreApplication::exit(0);
    ending = false;
}

} // namespace hexaroll
