#include "coach_window.h"

#include "coach.h"
#include "coach_controls.h"
#include "fonts.h"
#include "game_flow.h"
#include "game_text.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace hexaroll {

CoachWindow::CoachWindow(const Game &game, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_game(game)
{
    setObjectName(coach::kWindow);
    setWindowTitle(tr("Coach"));
    setAccessibleName(tr("Coach"));
    useDefaultGameFont(this);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("The best moves, each with the final score it is expected to "
                                  "give:"),
                               this);
    heading->setObjectName(coach::kHeading);
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    for (int i = 0; i < 3; ++i) {
        m_moves[i] = new QLabel(this);
        m_moves[i]->setObjectName(coach::advice(i + 1));
        m_moves[i]->setWordWrap(true);
        layout->addWidget(m_moves[i]);
    }
    m_cost = new QLabel(this);
    m_cost->setObjectName(coach::kCost);
    m_cost->setWordWrap(true);
    layout->addWidget(m_cost);
    // Wide enough for most advice on one line; longer lines wrap, and the window grows in
    // height to show them whole.
    setFixedWidth(380);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The game tells no one of its moves but its recorder; the coach looks at it ten times a
    // second while it is shown, and only works when something changed.
    m_poll.setObjectName(coach::kTimer);
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, &CoachWindow::refresh);
}

CoachWindow::~CoachWindow() = default;

void CoachWindow::showBeside(QWidget *board)
{
    if (!m_coach) {
        m_coach = std::make_unique<strategy::Coach>();
        m_coach->setTextLookup(translatedText);
        m_coach->setNumberFormat(formattedNumber);
    }
    if (board != nullptr && board != m_board) {
        // It goes away with the board (the help, hi-score and about windows take its place)
        // and comes back with it.
        if (m_board != nullptr) {
            m_board->removeEventFilter(this);
        }
        m_board = board;
        board->installEventFilter(this);
    }
    m_hiddenWithBoard = false;
    show();
    placeBeside(board);
    m_seen.clear();
    refresh();
    m_poll.start();
}

void CoachWindow::placeBeside(QWidget *board)
{
    if (board == nullptr) {
        return;
    }
    QScreen *screen =
        board->screen() != nullptr ? board->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
    const QRect boardFrame = board->frameGeometry();
    // The frame around the client area, as the window manager has it once the window is
    // shown (none offscreen, nor before the window manager has framed it: then the title bar
    // is reckoned as high as the board's).
    QMargins frame(geometry().left() - frameGeometry().left(),
                   geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom());
    if (frame.isNull()) {
        const QRect boardClient = board->geometry();
        frame = QMargins(
            boardClient.left() - boardFrame.left(), boardClient.top() - boardFrame.top(),
            boardFrame.right() - boardClient.right(), boardFrame.bottom() - boardClient.bottom());
    }
    const QSize outer = size().grownBy(frame);
    QPoint at = boardFrame.topRight() + QPoint(9, 0); // the frame's top left
    if (!room.isEmpty()) {
        if (at.x() + outer.width() > room.right() + 1) {
            at.setX(boardFrame.left() - 8 - outer.width()); // to the left, when there is no room
        }
        at.setX(std::clamp(at.x(), room.left(),
                           std::max(room.left(), room.right() + 1 - outer.width())));
        at.setY(std::clamp(at.y(), room.top(),
                           std::max(room.top(), room.bottom() + 1 - outer.height())));
    }
    // The client area's place, so that the title bar is on the screen however the window
    // manager reads a position given before the window is framed.
    setGeometry(QRect(at + QPoint(frame.left(), frame.top()), size()));
}

bool CoachWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_board) {
        if (event->type() == QEvent::Hide && isVisible()) {
            m_hiddenWithBoard = true;
            hide();
        } else if (event->type() == QEvent::Show && m_hiddenWithBoard) {
            showBeside(m_board);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CoachWindow::refresh()
{
    if (!m_coach || !isVisible() || m_game.rolling() || m_game.flags().RollPending != 0) {
        return;
    }
    const std::string now = decisionSnapshot(m_game.state());
    if (now == m_seen) {
        return;
    }
    m_seen = now;
    const strategy::CoachAdvice advice = m_coach->advise(m_game.state());
    m_hasAdvice = !advice.moves.empty();
    for (std::size_t i = 0; i < m_moves.size(); ++i) {
        m_moves[i]->setText(i < advice.moves.size() ? QString::fromStdString(advice.moves[i])
                                                    : QString());
    }
    if (!m_hasAdvice) {
        m_moves[0]->setText(tr("Throw the dice to get advice"));
    }
    m_cost->setText(QString::fromStdString(advice.cost));
    adjustSize();
}

QString CoachWindow::bestMove()
{
    refresh();
    return m_hasAdvice ? m_moves[0]->text() : tr("The coach has no advice yet");
}

void CoachWindow::closeEvent(QCloseEvent *event)
{
    m_poll.stop();
    m_hiddenWithBoard = false;
    event->accept();
    emit closed();
}

} // namespace hexaroll
