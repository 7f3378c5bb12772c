// The two-state picture button: checked means pressed (down). It shows the up picture on a
// raised face and the down picture on a sunken one.
#pragma once

#include <QAbstractButton>
#include <QIcon>

namespace hexaroll {

class SSRibbon : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue)

public:
    // Takes no keyboard focus unless the creator gives it a focus policy: the board's Tab order
    // leaves it out, and a click must not take the focus from the throw button.
    explicit SSRibbon(QWidget *parent = nullptr);

    void setPictures(const QIcon &up, const QIcon &down);
    QIcon upPicture() const { return m_up; }
    QIcon downPicture() const { return m_down; }

    bool value() const { return isChecked(); }
    // Sets the state from code. It emits toggled() but never valueClicked(), which belongs to
    // the player's click alone.
    void setValue(bool pressed) { setChecked(pressed); }

    QSize sizeHint() const override;

signals:
    // The player clicked the button; `pressed` is the state the click produced.
    void valueClicked(bool pressed);
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QIcon m_up;
    QIcon m_down;
};

} // namespace hexaroll
