/*
 * Runs the application's windows for the tests on a hi-score file in the rig's own folder, and
 * gives the tests helpers to work them and read them back. Input goes in as Qt events, so the
 * widgets' own handling runs, and results are read from the widgets, the game state and the file.
 */
#include "windows_test_rig.h"

#include "app_options.h"
#include "die_picture.h"
#include "hiscore_controls.h"
#include "hiscore_store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace hexaroll::testing {

Shown shownOn(const QWidget *die)
{
    // The cast gives null for a null pointer or another kind of widget, and the result is then a
    // default Shown.
    const auto *picture = qobject_cast<const DiePicture *>(die);
    return picture != nullptr ? Shown{picture->face(), picture->style()} : Shown{};
}

// Members are initialised in the order of their declaration: the path needs dir, app needs the
// path, and the members after it are taken from app.
WindowsRig::WindowsRig()
    : hiPath(dir.filePath(QStringLiteral("hi.dat")).toStdString()),
      app(testOptions(random, sound, clock, hiPath)), state(app.state()), game(app.game()),
      setup(app.setup()), hiscore(app.hiscores()), help(app.help()), about(app.about())
{
    writeHiscoreFile(hiPath, resetHiscoreList());
}

WindowsRig::~WindowsRig()
{
    // The members are still alive while this body runs. The casts give the braced list a single
    // element type, which the loop needs.
    for (QWidget *window :
         {board(), static_cast<QWidget *>(&setup), static_cast<QWidget *>(&hiscore),
          static_cast<QWidget *>(&help), static_cast<QWidget *>(&about)}) {
        window->hide();
    }
}

// Hi-scores are not compared here; a caller that cares checks them itself.
void expectSameTurn(const GameState &now, const GameState &before)
{
    EXPECT_EQ(now.CurrentPlayer, before.CurrentPlayer);
    EXPECT_EQ(now.ThrowsLeft, before.ThrowsLeft);
    EXPECT_EQ(now.DieValue, before.DieValue);
    EXPECT_EQ(now.DieHeld, before.DieHeld);
    EXPECT_EQ(now.DieWork, before.DieWork);
    EXPECT_EQ(now.MayChoose, before.MayChoose);
    EXPECT_EQ(now.ScoreTable, before.ScoreTable);
}

void click(QWidget *control)
{
    // Sent as a mouse press and release, so a disabled button stays unpressed.
    QTest::mouseClick(control, Qt::LeftButton);
}

bool waitForFocus(QWidget *control)
{
    // Focus may arrive only with later window events, so these are processed for up to two
    // seconds.
    return QTest::qWaitFor([control] { return control->hasFocus(); }, 2000);
}

void closeFromTitleBar(QWidget *window)
{
    // The window system's request goes to the native window, which hands the widget a
    // spontaneous close event, exactly as the close box does.
    QCloseEvent event;
    // windowHandle() is null until the native window exists, so the window must have been shown
    // before.
    QCoreApplication::sendEvent(window->windowHandle(), &event);
    QCoreApplication::processEvents();
}

bool noWindowShown()
{
    // Covers the whole application, so a window of another living rig counts too.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.cbegin(), windows.cend(),
                        [](const QWidget *w) { return w->isVisible(); });
}

QStringList hiscoreRows(const WindowsRig &rig)
{
    QStringList shown;
    for (int j = 0; j < HiscoreWindow::kRows; ++j) {
        const auto *panel = rig.control(&rig.hiscore, hiscore::row(j));
        // A missing row leaves a "?" in its place, so the other rows keep their index.
        shown << (panel != nullptr ? panel->property("text").toString() : QStringLiteral("?"));
    }
    return shown;
}

QByteArray hiFileText(const WindowsRig &rig)
{
    QFile file(QString::fromStdString(rig.hiPath));
    // A file that can't be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace hexaroll::testing
