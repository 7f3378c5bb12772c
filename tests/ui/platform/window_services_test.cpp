// Windows, focus, key preview, the message box and the end of the program.
#include "fonts.h"
#include "game_fonts_check.h"
#include "look.h"
#include "message_box.h"
#include "modal_closer.h"
#include "picture_box.h"
#include "ss_command.h"
#include "window_services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace hexaroll;

namespace {

// Records the order in which the window's preview and a control see key presses.
class KeyLog : public QObject
{
public:
    QStringList entries;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            entries << QStringLiteral("control ") + static_cast<QKeyEvent *>(event)->text();
        }
        return false;
    }
};

struct PreviewedWindow
{
    PreviewedWindow()
    {
        window.setObjectName(QStringLiteral("SPELPL"));
        auto *panel = new QWidget(&window);
        panel->setGeometry(0, 0, 200, 100);
        button = new SSCommand(QStringLiteral("Throw"), panel);
        button->setGeometry(10, 10, 80, 30);
        preview = new KeyPreview(&window);
        QObject::connect(preview, &KeyPreview::keyPreviewed, preview,
                         [this](QChar c) { log.entries << QStringLiteral("preview ") + c; });
        button->installEventFilter(&log);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        button->setFocus();
    }
    QWidget window;
    SSCommand *button;
    KeyPreview *preview;
    KeyLog log;
};

} // namespace

TEST(KeyPreview, SeesEachCharacterOnceBeforeTheFocusedControl)
{
    const struct
    {
        Qt::Key key;
        QStringList expected;
    } cases[] = {
        {Qt::Key_3, {"preview 3", "control 3"}},
        {Qt::Key_A, {"preview a", "control a"}},
        {Qt::Key_Space, {"preview  ", "control  "}},
        {Qt::Key_Tab, {"control \t"}},
        {Qt::Key_Down, {"control "}},
        {Qt::Key_Return, {"control \r"}},
        {Qt::Key_Escape, {"control \x1b"}},
    };
    PreviewedWindow w;
    for (const auto &c : cases) {
        w.button->setFocus();
        w.log.entries.clear();
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(w.log.entries, c.expected) << QTest::toString(c.key);
    }
}

TEST(KeyPreview, LeavesTheKeyToTheControlAndCountsRepeatedKeys)
{
    PreviewedWindow w;
    QSignalSpy clicks(w.button, &SSCommand::clicked);
    QSignalSpy previews(w.preview, &KeyPreview::keyPreviewed);

    QTest::keyClick(w.button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1) << "SPACE must still press the button";

    QTest::keyClick(w.button, Qt::Key_3);
    QTest::keyClick(w.button, Qt::Key_3);
    EXPECT_EQ(previews.count(), 3);
}

TEST(KeyPreview, IgnoresKeysOfOtherWindows)
{
    PreviewedWindow w;
    QWidget other;
    auto *edit = new QLineEdit(&other);
    other.show();
    QSignalSpy previews(w.preview, &KeyPreview::keyPreviewed);
    QTest::keyClick(edit, Qt::Key_3);
    EXPECT_EQ(previews.count(), 0);
    EXPECT_EQ(edit->text(), QStringLiteral("3"));
}

TEST(WindowServices, PutsTheFocusOnAControlOfAnotherWindow)
{
    QWidget board;
    auto *throwButton = new SSCommand(QStringLiteral("Throw"), &board);
    QWidget help;
    help.move(300, 0);
    auto *backButton = new SSCommand(QStringLiteral("<< Back"), &help);
    auto *die = new PictureBox(&help);
    die->move(0, 40);
    die->setFocusPolicy(Qt::StrongFocus);
    showWindow(&board);
    showWindow(&help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    backButton->setFocus();

    setFocusTo(throwButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return throwButton->hasFocus(); }));
    EXPECT_EQ(QApplication::activeWindow(), &board);

    QSignalSpy focus(die, &PictureBox::focusReceived);
    setFocusTo(die);
    EXPECT_TRUE(QTest::qWaitFor([&] { return die->hasFocus(); }));
    EXPECT_EQ(focus.count(), 1);
}

TEST(WindowServices, HiddenWindowKeepsItsContents)
{
    QWidget setup;
    auto *name = new QLineEdit(&setup);
    showWindow(&setup);
    EXPECT_TRUE(setup.isVisible());
    name->setText(QStringLiteral("Anna"));
    hideWindow(&setup);
    EXPECT_FALSE(setup.isVisible());
    showWindow(&setup);
    EXPECT_EQ(name->text(), QStringLiteral("Anna"));
}

TEST(MessageBox, IsModalWithTheGameCaptionAndReturnsWhenClosed)
{
    QWidget board;
    board.show();
    ModalCloser closer;
    messageBox(&board, QStringLiteral("Anna Wins!"));
    ASSERT_EQ(closer.count(), 1);
    const ModalCloser::Seen box = closer.last();
    EXPECT_EQ(box.title, QStringLiteral("HEXAROLL"));
    EXPECT_EQ(box.text, QStringLiteral("Anna Wins!"));
    EXPECT_EQ(box.objectName, QStringLiteral("MessageBox"));
    EXPECT_EQ(box.buttons.size(), 1);
    EXPECT_TRUE(box.applicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A short message makes a narrow box; a window manager then cuts its title down to a dot or
// "H... L". The box is wide enough for its title to be read in a title bar.
TEST(MessageBox, IsWideEnoughForItsTitle)
{
    QWidget board;
    board.show();
    ModalCloser closer;
    messageBox(&board, QStringLiteral("Al Wins!"));
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(QStringLiteral("HEXAROLL"));
    // Room for the title bar's icon and three buttons besides the title.
    EXPECT_GE(closer.last().width, title + kTitleBarButtonsWidth);
}

TEST(MessageBox, ShowsANameExactlyAsTyped)
{
    QWidget board;
    board.show();
    ModalCloser closer;
    // Texts Qt would take for rich text, and a plain one.
    for (const QString &text :
         {QStringLiteral("<b>Al</b> Wins!"), QStringLiteral("A&amp;B Wins!"),
          QStringLiteral("<i>x Wins!"), QStringLiteral("Make a new choice!")}) {
        messageBox(&board, text);
        EXPECT_EQ(closer.last().shownText.toStdString(), text.toStdString());
    }
    EXPECT_EQ(closer.count(), 4);
}

TEST(MessageBox, ShowsTheGameFontWhateverTheApplicationsFont)
{
    const hexaroll::testing::ForeignAppFont foreign;
    QWidget board;
    board.show();
    ModalCloser closer;
    messageBox(&board, QStringLiteral("Anna Wins!"));
    EXPECT_EQ(designFontName(closer.last().textFont).toStdString(), "MS Sans Serif");
    EXPECT_EQ(closer.last().textFont.pixelSize(), pointsToPixels(8.25));
}

// A player pressing on for the game when a box comes up (Space to throw) must not close it
// unread: the keyboard goes unheeded for a moment after the box shows, and a held key's repeats
// for as long as it is up; a key pressed afterwards closes it.
TEST(MessageBox, IgnoresKeysAtFirstAndWhileHeld)
{
    QWidget board;
    board.show();
    bool openAfterEarlySpace = false;
    bool openAfterRepeats = false;
    bool closedBySpace = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QWidget *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto *ok = box->findChild<QPushButton *>();
        ASSERT_NE(ok, nullptr);
        QTest::keyClick(ok, Qt::Key_Space);
        QTest::keyClick(ok, Qt::Key_Return);
        openAfterEarlySpace = box->isVisible();
        QTest::qWait(int(kBoxKeyGuard.count()) + 100);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(ok, &repeat);
        }
        openAfterRepeats = box->isVisible();
        QTest::keyClick(ok, Qt::Key_Space);
        closedBySpace = !box->isVisible();
        if (box->isVisible()) {
            qobject_cast<QDialog *>(box)->done(0);
        }
    });
    messageBox(&board, QStringLiteral("Anna Wins!"));
    EXPECT_TRUE(openAfterEarlySpace);
    EXPECT_TRUE(openAfterRepeats);
    EXPECT_TRUE(closedBySpace);
}

TEST(WindowServices, EndProgramClosesEveryWindowAndLeavesTheEventLoop)
{
    // A window that would rather stay open must go as well.
    class Stubborn : public QWidget
    {
    protected:
        void closeEvent(QCloseEvent *event) override { event->ignore(); }
    };
    QWidget board;
    Stubborn hiscore;
    board.show();
    hiscore.show();
    QTimer::singleShot(0, [] { endProgram(); });
    // Should endProgram fail to end the loop, the test fails instead of hanging. The timer goes
    // with the test's window, so that it never ends a later test's loop.
    QTimer::singleShot(5000, &board, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(board.isVisible());
    EXPECT_FALSE(hiscore.isVisible());
}

TEST(Look, IsFusionOnLightGrey)
{
    applyGameLook(*qApp);
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(192, 192, 192));
}
