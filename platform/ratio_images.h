// Pictures drawn for several device pixel ratios, so that a HiDPI screen shows a picture drawn
// at its resolution instead of an enlarged one. Layout and sizes stay in device-independent
// pixels; only the pixels inside a picture change with the screen.
//
// A picture is read (or drawn) only when it is first shown, and then only at the ratio of the
// screen it is shown on: a start on a 1x screen decodes no 2x or 3x drawing, and a window that
// is never opened decodes nothing.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace hexaroll {

// The highest device pixel ratio the game's pictures are drawn for.
inline constexpr int kHighestPictureRatio = 3;

// One picture and its sharper drawings for ratios 2 and 3, each made the first time it is
// asked for and kept from then on. Copies share the drawings made.
class RatioPicture
{
public:
    // Makes the drawing for a whole ratio (1..kHighestPictureRatio), with its
    // devicePixelRatio() set; a null image when there is none for that ratio.
    using Draw = std::function<QImage(int ratio)>;

    // No picture: at() gives a null image.
    RatioPicture() = default;
    // `size` is the picture's size in device-independent pixels.
    RatioPicture(QSize size, Draw draw);
    // The picture file at path and the sharper drawings beside it under Qt's names
    // ("throw.png", "throw@2x.png", "throw@3x.png"). Only the file's header is read here.
    static RatioPicture fromFile(const QString &path);
    // One image, already made, for every ratio.
    static RatioPicture fromImage(const QImage &image);

    bool isNull() const { return !m_shared; }
    // In device-independent pixels; empty when there is no picture or its file is unreadable.
    QSize size() const;
    // The drawing to show at ratio: the first drawn for at least that ratio, else the sharpest.
    // A null image when there is none.
    QImage at(qreal ratio) const;
    // How many of the drawings have been made so far (for tests and the start-up's account).
    int drawingsMade() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

// The same as an icon, from which QIcon::pixmap(size, ratio) picks the drawing for a screen; a
// drawing is read when a pixmap of its size is first asked for.
QIcon iconAtEveryRatio(const QString &path);

} // namespace hexaroll
