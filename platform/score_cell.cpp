/*
 * Overlays a preview figure on a label whose text is blank and reports left clicks; setPreview
 * stores the figure and schedules the repaint in which paintEvent weighs it against the text.
 */
#include "score_cell.h"

#include <QMouseEvent>
#include <QPainter>

namespace hexaroll {

ScoreCell::ScoreCell(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
}

QColor ScoreCell::previewColour()
{
    return {80, 80, 96};
}

void ScoreCell::setPreview(const QString &preview)
{
    if (preview == m_preview) {
        return;
    }
    m_preview = preview;
    // A cell that can be clicked to enter the dice looks it.
    if (m_preview.isEmpty()) {
        unsetCursor();
    } else {
        setCursor(Qt::PointingHandCursor);
    }
    update();
}

void ScoreCell::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Blanks count as no entry: a text of " " still shows the preview, while "12" hides it without
    // clearing m_preview.
    if (m_preview.isEmpty() || !text().trimmed().isEmpty()) {
        return;
    }
    QPainter p(this);
    QFont f = font();
    f.setItalic(true);
    p.setFont(f);
    p.setPen(previewColour());
    // Where an entered score stands: the number text's leading blank included.
    p.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
               int(alignment()) | Qt::TextSingleLine, QLatin1Char(' ') + m_preview);
}

void ScoreCell::mousePressEvent(QMouseEvent *event)
{
    // Accepting the left press makes Qt send the matching release here, even when the pointer has
    // left the cell by then.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void ScoreCell::mouseReleaseEvent(QMouseEvent *event)
{
    // A release dragged off the cell is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    event->ignore();
}

} // namespace hexaroll
