/*
 * Paints an etched border and, when there is a caption, lowers its top edge to mid-caption and
 * clears a gap for the text.
 */
#include "ss_frame.h"

#include "bevel.h"
#include "caption.h"

#include <QPainter>

namespace hexaroll {

SSFrame::SSFrame(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void SSFrame::setText(const QString &text)
{
    setCaption(this, m_text, text);
}

void SSFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_text.isEmpty()) {
        drawEtchedRect(p, rect());
        return;
    }
    // The caption sits in the top edge, which runs through the middle of the caption's line.
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    // With a line height of 15, lineY is 7: the border starts 7 pixels down while the caption
    // covers rows 0 to 14.
    drawEtchedRect(p, rect().adjusted(0, lineY, 0, 0));
    const int textWidth = metrics.horizontalAdvance(m_text);
    const QRect textRect(8, 0, textWidth + 4, metrics.height());
    // Must follow the border, since it wipes the etched line behind the caption.
    p.fillRect(textRect, palette().color(QPalette::Window));
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

} // namespace hexaroll
