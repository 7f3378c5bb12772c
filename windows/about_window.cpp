#include "about_window.h"

#include "fonts.h"
#include "picture_box.h"
#include "ratio_images.h"
#include "ss_command.h"
#include "window_services.h"
#include "window_support.h"

#include <QCloseEvent>
#include <QPainter>

namespace hexaroll {

namespace {

constexpr TwipsPlace kLayout[] = {
    {"Picture1", 4680, 360, 1215, 1815},
    {"Command3D1", 4800, 2520, 1215, 495},
};

} // namespace

AboutWindow::AboutWindow(QWidget *board, QWidget *throwButton, QWidget *parent)
    : QWidget(parent, Qt::Window), m_board(board), m_throwButton(throwButton),
      m_background(windowPictures(WindowPicture::About))
{
    setObjectName(QStringLiteral("OM"));
    setWindowTitle(QStringLiteral("Hexaroll"));
    setGameIcon(this);
    useDefaultGameFont(this);
    setFaceColor(this, Qt::black);

    auto *ok = new SSCommand(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Command3D1"));
    ok->setFont(gameFont(QStringLiteral("Impact"), 21.75));
    connect(ok, &QAbstractButton::clicked, this, &AboutWindow::ok);
    m_ok = ok;

    auto *portrait = new PictureBox(this);
    portrait->setObjectName(QStringLiteral("Picture1"));
    portrait->setBackgroundColor(Qt::black);
    portrait->setFocusPolicy(Qt::TabFocus);
    portrait->setAccessibleName(QStringLiteral("Portrait of the maker"));
    setTabOrder(ok, portrait);
    setEscapeAction(this, [this] { this->ok(); });

    placeWindowTwips(this, 1710, 1890, 6240, 3450);
    placeControls(this, kLayout);
    portrait->setImages(
        framedPictures(windowPictures(WindowPicture::Portrait), portrait->size(), Qt::black));
}

void AboutWindow::setBoard(QWidget *board, QWidget *throwButton)
{
    m_board = board;
    m_throwButton = throwButton;
}

void AboutWindow::open()
{
    showWindow(this);
    m_ok->setFocus(Qt::OtherFocusReason);
}

void AboutWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The background is already black; the picture covers its top-left part.
    p.drawImage(QPoint(0, 0), imageForRatio(m_background, devicePixelRatioF()));
}

void AboutWindow::ok()
{
    hideWindow(this);
    if (m_board != nullptr) {
        showWindow(m_board);
    }
    if (m_throwButton != nullptr) {
        setFocusTo(m_throwButton);
    }
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (isUserClose(event)) {
        endProgram();
    }
}

} // namespace hexaroll
