// What the secondary windows share: layout tables in twips, their pictures, and telling the
// user's close of a window from the program's own.
#pragma once

#include "ratio_images.h"

#include <QImage>
#include <QList>
#include <functional>
#include <span>

class QCloseEvent;
class QColor;
class QString;
class QWidget;

namespace hexaroll {

// One control of a layout table: its object name and its place in twips within its parent.
struct TwipsPlace
{
    const char *name;
    int left;
    int top;
    int width;
    int height;
};

// Places each named descendant of root as the table says. A name that root does not hold is
// a fault in the table and stops a debug build.
void placeControls(QWidget *root, std::span<const TwipsPlace> table);

// Puts the client area of a top-level window at (left, top) of the screen with a fixed size,
// all in twips; the window frame goes around it.
void placeWindowTwips(QWidget *window, int left, int top, int width, int height);

// Fills the widget's background with color.
void setFaceColor(QWidget *widget, const QColor &color);
// Draws the widget's text (a label's, a frame's caption) in color.
void setTextColor(QWidget *widget, const QColor &color);

// Whether a dialog gets the game's icon at once, or later from setGameIcon (the first window:
// every size of the icon goes to the window system when the window is made).
enum class DialogIcon {
    Now,
    Later,
};
// Ctrl+Q in the window ends the program, as the board's "&Exit" does: the board's key works in
// every window of the game, also while the board is hidden behind one.
void addQuitKey(QWidget *window);

// Makes a top-level window one of the game's dialogs: a dialog to a screen reader, with its
// title, the game's icon and default font, its background in face, and the quit key.
void setUpGameDialog(QWidget *window, const QString &title, const QColor &face,
                     DialogIcon icon = DialogIcon::Now);

// A window's way back to the board: the window goes, the board shows again and the throw
// button has the focus, so that SPACE throws instead of pressing whatever had the focus
// before. Either may be null (a window tried on its own).
void returnToBoard(QWidget *window, QWidget *board, QWidget *throwButton);

// The close handling of a window whose close box ends the program: the user's close ends it,
// the program's own close (as it ends) just closes the window.
void endProgramOnUserClose(QCloseEvent *event);

// True for a close the user asked for from the title bar or the system menu, false for one the
// program does itself, such as ending the program closing every window.
bool isUserClose(const QCloseEvent *event);

enum class WindowPicture { Icon, FaceStrip, WarningStripes, About, Portrait };

// The picture from the game's resources; a null image when the pictures are not compiled in.
QImage windowPicture(WindowPicture picture);
// The picture and its drawings for higher device pixel ratios, each read when first shown;
// no picture when the pictures are not compiled in.
RatioPicture windowPictures(WindowPicture picture);

// What a picture box of the given size shows for a picture: a one-pixel dark border and the
// picture inside it from the top-left corner, the rest in the face colour. A picture drawn for
// a higher pixel ratio gives a framed picture of that ratio, its border as wide as one pixel
// of the 1x picture.
QImage framedPicture(const QImage &picture, const QSize &size, const QColor &face);
// The same for each drawing, each framed when first shown.
RatioPicture framedPictures(const RatioPicture &pictures, const QSize &size, const QColor &face);

// Sets the game's window icon on a top-level window.
void setGameIcon(QWidget *window);

// Escape pressed anywhere in the window, and left unused by the focused control, runs action:
// the window's way back to the board.
void setEscapeAction(QWidget *window, std::function<void()> action);

// Return or Enter, left unused by the focused control, presses the focused button, as in a
// dialog: "Ok", "<< Back" or "Reset", whichever has the focus.
void pressFocusedButtonOnReturn(QWidget *window);

} // namespace hexaroll
