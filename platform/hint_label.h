// A label that reports pointer movement, for labels that show a hint.
#pragma once

#include <QLabel>

namespace hexaroll {

class HintLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HintLabel(QWidget *parent = nullptr);
    explicit HintLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void pointerMoved();

protected:
    // Accepted, so the move does not travel on to the panel under the label.
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace hexaroll
