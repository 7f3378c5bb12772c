#include "message_box.h"

#include "fonts.h"

#include <QMessageBox>
#include <QPushButton>

namespace hexaroll {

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
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace hexaroll
