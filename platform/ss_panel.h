// The 3-D panel: a grey raised (or inset) face with an optional caption; containers of the board
// and the status line are panels.
#pragma once

#include "bevel.h"

#include <QFrame>

namespace hexaroll {

class SSPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit SSPanel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    Bevel bevel() const { return m_bevel; }
    void setBevel(Bevel bevel);
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);

signals:
    // The pointer moved over the panel itself or over a child that let the move through.
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Accepted, so the move stops here and does not reach a panel further out.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct FittedCaption
    {
        QFont font;
        QString text;
    };
    FittedCaption fittedCaption() const;
    QRect captionRect() const;
    void updateToolTip();

    QString m_text;
    QString m_elidedTip;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    Bevel m_bevel = Bevel::Raised;
    int m_bevelWidth = 1;
};

} // namespace hexaroll
