// A picture box: a small pixel surface (a die, or the face strip) that takes part in bit-block
// transfers and repaints at once when refreshed.
#pragma once

#include "interfaces.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

namespace hexaroll {

class FramePacer;

class PictureBox : public QWidget, public PictureSurface
{
    Q_OBJECT

public:
    // A 32 x 32 picture in the background colour, white until set otherwise.
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // The pixels, always in QImage::Format_RGB32, one to a device-independent pixel: the
    // surface that bit-block transfers read and write.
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

    // Copies the w x h block at (sx, sy) of source, which must be a PictureBox, to (x, y). Only
    // SRCCOPY is done; other operations and other sources are ignored. The block is clipped to
    // both pictures, so any coordinates are safe. The source's sharper drawings are copied
    // along, so a die keeps the face strip's sharpness. The copy shows at the next paint;
    // refresh() paints it at once.
    void bitBlt(int x, int y, int w, int h, const PictureSurface &source, int sx, int sy,
                std::uint32_t rop) override;
    // Paints the picture before returning. Successive refreshes of one box are paced one
    // display frame apart (see FramePacer), so each frame of a roll reaches the screen.
    void refresh() override;

    // The pacer used by refresh(); FramePacer::shared() unless set. Not owned: it must outlive
    // the box.
    void setPacer(FramePacer *pacer);
    FramePacer *pacer() const;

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
    const QImage *sharperAt(qreal ratio) const;
    // Copies a size block at `at` of from to `target` of to, clipped to both; RGB32 only.
    static void copyBlock(const QImage &from, QPoint at, QImage &to, QPoint target, QSize size);

    QImage m_image;
    // Sharper drawings of m_image, by rising integer device pixel ratio.
    QList<QImage> m_sharper;
    QColor m_background{Qt::white};
    // Null until the first refresh picks the shared pacer or the creator sets one.
    mutable FramePacer *m_pacer = nullptr;
    bool m_pressed = false;
};

} // namespace hexaroll
