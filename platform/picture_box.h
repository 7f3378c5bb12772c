// A picture box: a small picture (a die, or the face strip) that reports clicks and focus and is
// drawn for the screen's pixel ratio.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

namespace hexaroll {

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    // A 32 x 32 picture in the background colour, white until set otherwise.
    explicit PictureBox(QWidget *parent = nullptr);

    // The pixels, always in QImage::Format_RGB32, one to a device-independent pixel.
    const QImage &image() const { return m_image; }
    // Replaces the picture (converted to RGB32) and schedules a repaint.
    void setImage(const QImage &image);
    // The same with sharper drawings of the picture, as imagesAtEveryRatio() gives them: the
    // first is the picture, the others are shown on screens of their pixel ratio.
    void setImages(const QList<QImage> &images);
    // The picture and its sharper drawings, as shown on screens of each ratio.
    QList<QImage> images() const;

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
    QImage m_image;
    // Sharper drawings of m_image, by rising integer device pixel ratio.
    QList<QImage> m_sharper;
    QColor m_background{Qt::white};
    bool m_pressed = false;
};

} // namespace hexaroll
