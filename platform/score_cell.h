// A score cell of the board: a label with a single-line border that can also show, drawn
// lighter, what the dice on show would score in it. The preview is only drawn: the cell's
// text stays what the game wrote, so whoever reads the text reads the scoreboard.
#pragma once

#include <QLabel>

namespace hexaroll {

class ScoreCell : public QLabel
{
    Q_OBJECT

public:
    explicit ScoreCell(const QString &text, QWidget *parent = nullptr);

    // The figure drawn in the free cell; empty for none.
    void setPreview(const QString &preview);
    QString preview() const { return m_preview; }

    // The colour the preview is drawn in: lighter than an entered score, readable on the
    // cells' grey.
    static QColor previewColour();

signals:
    // A click with the left button, released over the cell.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_preview;
};

} // namespace hexaroll
