// A picture box: a small picture (a die, or the face strip) that reports clicks and focus and is
// drawn for the screen's pixel ratio.
#pragma once

#include "ratio_images.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace hexaroll {

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    // A 32 x 32 picture in the background colour, white until set otherwise.
    explicit PictureBox(QWidget *parent = nullptr);

    // The pixels, always in QImage::Format_RGB32, one to a device-independent pixel.
    const QImage &image() const;
    // Replaces the picture (converted to RGB32) and schedules a repaint.
    void setImage(const QImage &image);
    // The same with sharper drawings of the picture for screens of higher pixel ratios. A
    // drawing is made when the box is first painted on a screen of its ratio (or image() is
    // read), not before.
    void setPicture(const RatioPicture &picture);
    const RatioPicture &picture() const { return m_picture; }

    QColor backgroundColor() const { return m_background; }
    // Sets the colour and clears the picture to it.
    void setBackgroundColor(const QColor &color);

    QSize sizeHint() const override;

signals:
    // A left-button press and release on the box.
    void clicked();
    void focusReceived();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // Shown in paintEvent at the screen's ratio; empty while the box shows its colour alone.
    RatioPicture m_picture;
    QSize m_size;
    // The 1x drawing in RGB32, made from m_picture when first read.
    mutable QImage m_image;
    mutable bool m_imageMade = true;
    // The drawing last shown, in RGB32, and the ratio it was made for.
    QImage m_shown;
    qreal m_shownRatio = 0;
    QColor m_background{Qt::white};
    bool m_pressed = false;
};

} // namespace hexaroll
