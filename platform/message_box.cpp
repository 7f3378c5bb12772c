#include "message_box.h"

#include "fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

namespace hexaroll {

namespace {

// A short text makes a narrow box, whose title a window manager cuts down to a dot; a spacer
// across the box's grid keeps it wide enough for the title to be read.
void keepTitleReadable(QMessageBox &box)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int wanted =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtonsWidth;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int margins = grid->contentsMargins().left() + grid->contentsMargins().right();
        grid->addItem(new QSpacerItem(std::max(0, wanted - margins), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

// Keeps the keys of a player who was playing on from closing the box before it is read
// (kBoxKeyGuard). Made for one box, for as long as it lives.
class KeyGuard : public QObject
{
public:
    explicit KeyGuard(QWidget *box) : QObject(box), m_box(box)
    {
        // On the application: a key goes to the box's focused button before the box sees it.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == m_box) {
                m_shown.start();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && (widget == m_box || m_box->isAncestorOf(widget))) {
                const bool early =
                    !m_shown.isValid() || m_shown.elapsed() < qint64(kBoxKeyGuard.count());
                return early || static_cast<QKeyEvent *>(event)->isAutoRepeat();
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_box;
    QElapsedTimer m_shown;
};

// What every box of the game has: its name and caption, the game's font and the text.
void prepareBox(QMessageBox &box, const QString &text)
{
    box.setObjectName(QLatin1String(kMessageBoxName));
    box.setWindowTitle(QLatin1String(kMessageBoxTitle));
    // A window of its own, which does not take its parent's font.
    useDefaultGameFont(&box);
    // A player's name is shown as typed: a name like "<b>Al</b>" is not markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

// Shows the box, its buttons made, and returns when it is closed.
void runBox(QMessageBox &box)
{
    box.setWindowModality(Qt::ApplicationModal);
    keepTitleReadable(box);
    new KeyGuard(&box);
    box.exec();
}

} // namespace

void messageBox(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    prepareBox(box, text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    runBox(box);
}

bool choiceBox(QWidget *parent, const QString &text, const QString &accept, const QString &reject)
{
    QMessageBox box(parent);
    prepareBox(box, text);
    box.setIcon(QMessageBox::Question);
    QPushButton *yes = box.addButton(accept, QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("accept"));
    QPushButton *no = box.addButton(reject, QMessageBox::RejectRole);
    no->setObjectName(QStringLiteral("reject"));
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    runBox(box);
    return box.clickedButton() == yes;
}

} // namespace hexaroll
