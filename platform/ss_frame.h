// The 3-D frame: an etched border with an optional caption set into its top edge.
#pragma once

#include <QFrame>

namespace hexaroll {

class SSFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit SSFrame(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace hexaroll
