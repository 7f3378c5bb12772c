/*
 * Gives the game's secondary windows their layout, colours, keys, pictures and close handling as
 * free functions that keep no state of their own. Keys are handled by filter objects installed on
 * the window and owned by it, so they go when the window goes. Closing runs through one test of
 * the event's origin, which decides whether the program ends too. Pictures go from an enum value
 * to a resource path, then to an image or a set of drawings per pixel ratio, which can then be
 * framed for a picture box.
 */
#include "window_support.h"

#include "accessibility.h"
#include "bevel.h"
#include "fonts.h"
#include "game_icon.h"
#include "picture_file.h"
#include "pictures.h"
#include "ratio_images.h"
#include "twips.h"
#include "window_services.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace hexaroll {

namespace {

// Watches the window itself: a key press reaches it only after the focused control and its
// containers have passed it on.
class EscapeFilter : public QObject
{
public:
    EscapeFilter(QWidget *window, std::function<void()> action)
        : QObject(window), m_window(window), m_action(std::move(action))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The modifiers must be exactly none, so Shift+Escape passes on to the window
            // unchanged.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                m_action();
                // Consuming the event keeps the window's own key handling from acting on the same
                // Escape.
                return true;
            }
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_action;
};

// Return or Enter that the focused control leaves unused presses the focused button.
class ReturnFilter : public QObject
{
public:
    explicit ReturnFilter(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The Enter key of the number pad carries KeypadModifier, so that bit is masked out before
        // the test; Ctrl+Return still fails it and passes through.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        // The cast gives null both when nothing has the focus and when the focused widget is not a
        // button; the key then goes on to the window.
        auto *button = qobject_cast<QAbstractButton *>(m_window->focusWidget());
        if (button == nullptr || !button->isEnabled() || !button->isVisible()) {
            return false;
        }
        button->click();
        return true;
    }

private:
    QWidget *m_window;
};

} // namespace

void pressFocusedButtonOnReturn(QWidget *window)
{
    window->installEventFilter(new ReturnFilter(window));
}

void placeControls(QWidget *root, std::span<const TwipsPlace> table)
{
    for (const TwipsPlace &place : table) {
        auto *control = root->findChild<QWidget *>(QLatin1String(place.name));
        Q_ASSERT_X(control != nullptr, "placeControls", place.name);
        // Where the assertion is compiled out, an unknown name is skipped and the remaining
        // entries are still placed.
        if (control != nullptr) {
            placeTwips(control, place.left, place.top, place.width, place.height);
        }
    }
}

void placeWindowTwips(QWidget *window, int left, int top, int width, int height)
{
    const QRect client = twipsRect(left, top, width, height);
    // For a top-level window the geometry is that of the client area, without the frame.
    window->setGeometry(client);
    window->setFixedSize(client.size());
}

void setFaceColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    // Without this a child widget would let its parent's background show through, whatever its
    // palette says.
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    widget->setPalette(pal);
}

void addQuitKey(QWidget *window)
{
    auto *quit = new QAction(window);
    quit->setObjectName(QStringLiteral("quitKey"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(quit, &QAction::triggered, window, [] { endProgram(); });
    // A shortcut works only once its action belongs to a widget; being the window's child is not
    // enough.
    window->addAction(quit);
}

void setUpGameDialog(QWidget *window, const QString &title, const QColor &face, DialogIcon icon)
{
    addQuitKey(window);
    setAccessibleRole(window, QAccessible::Dialog);
    window->setWindowTitle(title);
    if (icon == DialogIcon::Now) {
        setGameIcon(window);
    }
    useDefaultGameFont(window);
    setFaceColor(window, face);
}

void returnToBoard(QWidget *window, QWidget *board, QWidget *throwButton)
{
    hideWindow(window);
    if (board != nullptr) {
        showWindow(board);
    }
    if (throwButton != nullptr) {
        setFocusTo(throwButton);
    }
}

void endProgramOnUserClose(QCloseEvent *event)
{
    // Either kind of close is accepted; only a spontaneous one goes on to end the program, so
    // windows closed by the program do not ask for its end again.
    event->accept();
    if (isUserClose(event)) {
        endProgram();
    }
}

bool isUserClose(const QCloseEvent *event)
{
    // The window system's close request arrives as a spontaneous event; QWidget::close(), as
    // used when the program ends, sends a plain one.
    return event->spontaneous();
}

namespace {

QString picturePathOf(WindowPicture picture)
{
    // The switch names each enumerator and has no default; a value outside the enum would keep
    // this one.
    Picture id = Picture::Icon;
    switch (picture) {
    case WindowPicture::Icon:
        id = Picture::Icon;
        break;
    case WindowPicture::FaceStrip:
        id = Picture::FaceStrip;
        break;
    case WindowPicture::WarningStripes:
        id = Picture::WarningStripes;
        break;
    case WindowPicture::About:
        id = Picture::About;
        break;
    case WindowPicture::Portrait:
        id = Picture::Portrait;
        break;
    }
    return QString::fromLatin1(picturePath(id));
}

} // namespace

QImage windowPicture(WindowPicture picture)
{
    const QString path = picturePathOf(picture);
    return path.isEmpty() ? QImage() : readPicture(path);
}

RatioPicture windowPictures(WindowPicture picture)
{
    const QString path = picturePathOf(picture);
    return path.isEmpty() ? RatioPicture() : RatioPicture::fromFile(path);
}

QImage framedPicture(const QImage &picture, const QSize &size, const QColor &face)
{
    // A null picture counts as ratio 1 and still yields a box of plain face colour with its
    // border.
    const qreal ratio = picture.isNull() ? 1 : picture.devicePixelRatio();
    // The image is allocated in device pixels: a 34 x 34 box at ratio 2 gets 68 x 68 pixels, while
    // the painting below still uses coordinates 0 to 33.
    QImage framed(size * ratio, QImage::Format_RGB32);
    framed.setDevicePixelRatio(ratio);
    framed.fill(face);
    // The painter works in the 1x picture's pixels on every drawing.
    QPainter p(&framed);
    if (!picture.isNull()) {
        p.drawImage(QPoint(1, 1), picture);
    }
    // The border as four filled strips, exact at every whole ratio.
    const int w = size.width();
    const int h = size.height();
    // Drawn after the picture, so the border stays whole even if the picture is larger than the
    // space inside it.
    for (const QRect strip :
         {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)}) {
        p.fillRect(strip, kEdgeDark);
    }
    return framed;
}

RatioPicture framedPictures(const RatioPicture &pictures, const QSize &size, const QColor &face)
{
    // The captures are copies because the function runs later, when a drawing is first needed and
    // the caller's references may be gone.
    return RatioPicture(size, [pictures, size, face](int ratio) {
        const QImage picture = pictures.at(ratio);
        // A drawing whose own ratio differs from the one asked for, such as a 1x picture returned
        // for ratio 3, gives a null image instead of a frame at the wrong ratio. Ratio 1 skips the
        // test.
        if (ratio > 1 && picture.devicePixelRatio() != ratio) {
            return QImage();
        }
        return framedPicture(picture, size, face);
    });
}

void setEscapeAction(QWidget *window, std::function<void()> action)
{
    // A second call adds another filter; Qt asks the newest first, and as that one consumes
    // Escape, the earlier action no longer runs.
    window->installEventFilter(new EscapeFilter(window, std::move(action)));
}

void setGameIcon(QWidget *window)
{
    window->setWindowIcon(gameIcon());
}

} // namespace hexaroll
