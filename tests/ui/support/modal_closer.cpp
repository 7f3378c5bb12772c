/*
 * Each timer tick handles at most one modal widget: it copies what the widget shows into a Seen
 * record, then closes it. The ticks arrive even while a test is blocked in exec(), because that
 * call runs its own event loop.
 */
#include "modal_closer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>

ModalCloser::ModalCloser(std::chrono::milliseconds interval, QObject *parent) : QObject(parent)
{
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &ModalCloser::closeActiveModal);
    m_timer.start();
}

void ModalCloser::closeActiveModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    // The timer keeps running after an idle tick, so one closer serves several boxes in turn.
    if (modal == nullptr) {
        return;
    }
    Seen seen;
    seen.objectName = modal->objectName();
    seen.title = modal->windowTitle();
    seen.applicationModal = modal->windowModality() == Qt::ApplicationModal;
    seen.width = modal->width();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        seen.text = box->text();
        // Qt's own object name for the text label; without such a label, shownText and textFont
        // keep their defaults.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            seen.textFont = label->font();
            if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label)) {
                seen.shownText = face->text(QAccessible::Name);
            }
        }
        const QList<QAbstractButton *> buttons = box->buttons();
        for (const QAbstractButton *button : buttons) {
            seen.buttons << button->text();
        }
        // Stored before the click, whose handlers may already read the record.
        m_seen << seen;
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        // A box with only Yes and No, say, gets whichever buttons() lists first.
        if (ok == nullptr && !buttons.isEmpty()) {
            ok = buttons.first();
        }
        if (ok != nullptr) {
            ok->click();
        } else {
            box->done(0);
        }
        return;
    }
    m_seen << seen;
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        dialog->accept();
    } else {
        modal->close();
    }
}
