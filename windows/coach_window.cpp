#include "coach_window.h"

#include "coach.h"
#include "game_flow.h"
#include "game_text.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace hexaroll {

CoachWindow::CoachWindow(const Game &game, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_game(game)
{
    setObjectName(QStringLiteral("COACH"));
    setWindowTitle(tr("Coach"));
    setAccessibleName(tr("Coach"));
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        m_moves[i] = new QLabel(this);
        m_moves[i]->setObjectName(QStringLiteral("Advice%1").arg(i + 1));
        layout->addWidget(m_moves[i]);
    }
    m_cost = new QLabel(this);
    m_cost->setObjectName(QStringLiteral("Cost"));
    m_cost->setWordWrap(true);
    layout->addWidget(m_cost);
    setMinimumWidth(260);
    // The game tells no one of its moves but its recorder; the coach looks at it ten times a
    // second while it is shown, and only works when something changed.
    m_poll.setObjectName(QStringLiteral("CoachTimer"));
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, &CoachWindow::refresh);
}

CoachWindow::~CoachWindow() = default;

void CoachWindow::showBeside(QWidget *board)
{
    if (!m_coach) {
        m_coach = std::make_unique<strategy::Coach>();
        m_coach->setTextLookup(translatedText);
    }
    if (board) {
        move(board->frameGeometry().topRight() + QPoint(8, 0));
    }
    show();
    m_seen.clear();
    refresh();
    m_poll.start();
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
    for (std::size_t i = 0; i < m_moves.size(); ++i) {
        m_moves[i]->setText(i < advice.moves.size() ? QString::fromStdString(advice.moves[i])
                                                    : QString());
    }
    m_cost->setText(QString::fromStdString(advice.cost));
}

QString CoachWindow::bestMove()
{
    refresh();
    const QString best = m_moves[0]->text();
    return best.isEmpty() ? tr("The coach has no advice yet") : best;
}

void CoachWindow::closeEvent(QCloseEvent *event)
{
    m_poll.stop();
    event->accept();
    emit closed();
}

} // namespace hexaroll
