#include "message_box.h"

#include "fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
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

} // namespace

void messageBox(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    box.setObjectName(QLatin1String(kMessageBoxName));
    box.setWindowTitle(QLatin1String(kMessageBoxTitle));
    // A window of its own, which does not take its parent's font.
    useDefaultGameFont(&box);
    // A player's name is shown as typed: a name like "<b>Al</b>" is not markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    keepTitleReadable(box);
    box.exec();
}

bool choiceBox(QWidget *parent, const QString &text, const QString &accept, const QString &reject)
{
    QMessageBox box(parent);
    box.setObjectName(QLatin1String(kMessageBoxName));
    box.setWindowTitle(QLatin1String(kMessageBoxTitle));
    useDefaultGameFont(&box);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    QPushButton *yes = box.addButton(accept, QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("accept"));
    QPushButton *no = box.addButton(reject, QMessageBox::RejectRole);
    no->setObjectName(QStringLiteral("reject"));
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.setWindowModality(Qt::ApplicationModal);
    keepTitleReadable(box);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace hexaroll
