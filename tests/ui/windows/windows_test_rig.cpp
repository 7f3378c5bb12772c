#include "windows_test_rig.h"

#include "hiscore_store.h"
#include "window_services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace hexaroll::testing {

QImage codedFaceStrip()
{
    QImage strip(kStripWidth, kStripHeight, QImage::Format_RGB32);
    for (int y = 0; y < kStripHeight; ++y) {
        for (int x = 0; x < kStripWidth; ++x) {
            const int face = y / kFaceSize + 1;
            const int style = x / kFaceSize + 1;
            const int within = (x % kFaceSize) + (y % kFaceSize) * 7;
            strip.setPixel(x, y, qRgb(face * 40, style * 80, within & 0xff));
        }
    }
    return strip;
}

Shown shownOn(const QImage &die, const QImage &strip)
{
    for (int face = 1; face <= 6; ++face) {
        for (int style = 1; style <= 3; ++style) {
            const StripCell at = stripCell(face, style);
            if (strip.copy(at.x, at.y, kFaceSize, kFaceSize) == die) {
                return {face, style};
            }
        }
    }
    return {};
}

TestBoard::TestBoard(const QImage &strip) : m_window(std::make_unique<QWidget>())
{
    m_window->setObjectName(QStringLiteral("SPELPL"));
    m_window->resize(200, 120);
    // A name box first in the focus order, so the throw button gets the focus only when it
    // is given it.
    auto *nameBox = new QLineEdit(m_window.get());
    nameBox->setObjectName(QStringLiteral("Text1"));
    nameBox->setGeometry(100, 10, 80, 20);
    m_throw = new QPushButton(QStringLiteral("Throw"), m_window.get());
    m_throw->setObjectName(QStringLiteral("Command3D24"));
    m_throw->setGeometry(10, 10, 80, 30);
    for (int k = 0; k < 6; ++k) {
        m_dice[k] = new PictureBox(m_window.get());
        m_dice[k]->setObjectName(QStringLiteral("Die%1").arg(k + 1));
        m_dice[k]->setGeometry(10 + 32 * k, 60, 32, 32);
    }
    m_strip = new PictureBox(m_window.get());
    m_strip->setObjectName(QStringLiteral("DiePic"));
    m_strip->setImage(strip);
    m_strip->hide();
}

void TestBoard::focusThrowButton()
{
    setFocusTo(m_throw);
}

void TestServices::showSetup()
{
    setup->showForNewGame();
}

void TestServices::showHiscoreWindow()
{
    hideWindow(board);
    showWindow(hiscore);
}

void TestServices::setHiscoreRow(int row, const std::string &text)
{
    hiscore->setRow(row, QString::fromStdString(text));
}

PictureSurface &TestServices::helpDie(int k)
{
    return help->die(k);
}

WindowsRig::WindowsRig(const QImage &strip)
    : hiPath(dir.filePath(QStringLiteral("hi.dat")).toStdString()), boardControls(strip),
      game(state, boardControls, services, sound, random, hiPath),
      setup(game, boardControls.window(), boardControls.throwButton()),
      hiscore(game, boardControls.window()),
      help(game, boardControls.window(), boardControls.throwButton()),
      about(boardControls.window(), boardControls.throwButton())
{
    services.board = board();
    services.setup = &setup;
    services.hiscore = &hiscore;
    services.help = &help;
    writeHiscoreFile(hiPath, resetHiscoreList());
}

void WindowsRig::openHelp()
{
    hideWindow(board());
    help.open();
    game.OpenHelp();
}

WindowsRig::~WindowsRig()
{
    for (QWidget *window :
         {board(), static_cast<QWidget *>(&setup), static_cast<QWidget *>(&hiscore),
          static_cast<QWidget *>(&help), static_cast<QWidget *>(&about)}) {
        window->hide();
    }
}

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

bool waitForFocus(QWidget *control)
{
    return QTest::qWaitFor([control] { return control->hasFocus(); }, 2000);
}

void closeFromTitleBar(QWidget *window)
{
    // The window system's request goes to the native window, which hands the widget a
    // spontaneous close event, exactly as the close box does.
    QCloseEvent event;
    QCoreApplication::sendEvent(window->windowHandle(), &event);
    QCoreApplication::processEvents();
}

bool noWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.cbegin(), windows.cend(),
                        [](const QWidget *w) { return w->isVisible(); });
}

} // namespace hexaroll::testing
