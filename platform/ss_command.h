// The 3-D command button: a caption or a centred picture on a raised grey face.
#pragma once

#include <QIcon>
#include <QPushButton>

namespace hexaroll {

// The size of an icon's smallest drawing, which is its 1x picture.
QSize smallestSize(const QIcon &icon);

class SSCommand : public QPushButton
{
    Q_OBJECT

public:
    explicit SSCommand(QWidget *parent = nullptr);
    explicit SSCommand(const QString &text, QWidget *parent = nullptr);

    // A picture replaces the caption: it is drawn centred and no text is shown. The creator
    // should give such a button an accessible name that says what it does. The picture's
    // smallest drawing gives its size; a screen with a higher pixel ratio shows the drawing
    // made for it (see iconAtEveryRatio).
    void setPicture(const QIcon &picture);
    QIcon picture() const { return m_picture; }
    // The picture's size in device-independent pixels; empty without a picture.
    QSize pictureSize() const { return m_pictureSize; }

    QSize sizeHint() const override;
    // The height that shows the whole caption, broken into lines at the button's width.
    int heightForCaption() const;

signals:
    // The pointer moved over the button (with or without a mouse button held).
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Down and Up move the focus to the next and previous button of the same container in Tab
    // order, wrapping around at the ends; everything else is QPushButton's (SPACE presses).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void moveFocusAmongSiblings(bool forward);

    QIcon m_picture;
    QSize m_pictureSize;
};

} // namespace hexaroll
