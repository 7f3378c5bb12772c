#include "ss_command.h"

#include "bevel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace hexaroll {

namespace {

// The button face inside the black outline and the bevel, where caption and picture go.
constexpr int kFrameWidth = 3;

} // namespace

QSize smallestSize(const QIcon &icon)
{
    QSize smallest;
    for (const QSize &size : icon.availableSizes()) {
        if (smallest.isEmpty() || size.width() < smallest.width()) {
            smallest = size;
        }
    }
    return smallest;
}

SSCommand::SSCommand(QWidget *parent) : SSCommand(QString(), parent) {}

SSCommand::SSCommand(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    // Hints follow the pointer, so moves must arrive without a mouse button held.
    setMouseTracking(true);
    setAutoDefault(false);
}

void SSCommand::setPicture(const QIcon &picture)
{
    m_picture = picture;
    m_pictureSize = smallestSize(picture);
    updateGeometry();
    update();
}

QSize SSCommand::sizeHint() const
{
    if (m_picture.isNull()) {
        return QPushButton::sizeHint();
    }
    return m_pictureSize + QSize(2 * kFrameWidth + 4, 2 * kFrameWidth + 4);
}

int SSCommand::heightForCaption() const
{
    const QRect lines = QFontMetrics(font()).boundingRect(
        QRect(0, 0, width() - 2 * kFrameWidth, 100000),
        Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
    return lines.height() + 2 * kFrameWidth + 2;
}

void SSCommand::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    p.setPen(kEdgeBlack);
    p.drawRect(r.adjusted(0, 0, -1, -1));

    const QRect inner = r.adjusted(1, 1, -1, -1);
    const bool sunken = isDown() || isChecked();
    if (sunken) {
        // Pushed in: a single shadow line on the upper left, contents shifted by one pixel.
        p.setPen(kEdgeDark);
        p.drawLine(inner.topLeft(), inner.topRight());
        p.drawLine(inner.topLeft(), inner.bottomLeft());
    } else {
        drawBevel(p, inner, Bevel::Raised, 2);
    }
    QRect content = r.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    if (sunken) {
        content.translate(1, 1);
    }

    if (!m_picture.isNull()) {
        const QPixmap shown = m_picture.pixmap(m_pictureSize, devicePixelRatioF(),
                                               isEnabled() ? QIcon::Normal : QIcon::Disabled);
        QRect target(QPoint(0, 0), m_pictureSize);
        target.moveCenter(content.center());
        p.drawPixmap(target, shown);
    } else {
        if (hasFocus()) {
            // On a low button, such as a category's, the ring alone is a thin line round the
            // caption; the face lit up shows the focus as plainly as on the throw button.
            p.fillRect(content, kFocusFace);
        }
        p.setFont(font());
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : kEdgeDark);
        // A caption wider than the button breaks between words rather than being cut off.
        const QFontMetrics metrics(font());
        if (metrics.height() > content.height() && !text().contains(QLatin1Char('&'))) {
            // A button lower than a line of its font, such as a category's: the caption's ink,
            // descenders included ("Cottage", "Fyror"), is centred on the face, in a smaller
            // size where it would otherwise reach the bevel or the focus ring.
            // One baseline for every caption: the ink of a capital and of a descender, "Hg",
            // is what must fit.
            QFont f = font();
            const QString reach = QStringLiteral("Hg");
            QRect ink = metrics.tightBoundingRect(reach);
            for (int px = QFontInfo(f).pixelSize(); ink.height() > content.height() && px > 6;) {
                f.setPixelSize(--px);
                ink = QFontMetrics(f).tightBoundingRect(reach);
            }
            p.setFont(f);
            const QFontMetrics fitted(f);
            const int baselineOffset = (content.height() - ink.height()) / 2 - ink.top();
            const int baseline = content.top() + baselineOffset;
            p.drawText(
                QRect(content.left(), baseline - fitted.ascent(), content.width(), fitted.height()),
                Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text());
        } else {
            p.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
        }
    }

    if (hasFocus()) {
        // Over the outline and the outer bevel ring, as far from the caption as it can be.
        drawFocusMark(p, r);
    }
}

void SSCommand::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    emit pointerMoved();
    // QAbstractButton ignores moves without a pressed button; those would travel on to the
    // parent panel, whose own hint would replace this button's at once.
    event->accept();
}

void SSCommand::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier &&
        (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        moveFocusAmongSiblings(event->key() == Qt::Key_Down);
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void SSCommand::moveFocusAmongSiblings(bool forward)
{
    // The focus chain is the Tab order of the whole window and is circular, so walking it until
    // we are back at this button visits every sibling once and wraps around at the ends.
    QWidget *candidate = this;
    for (;;) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == nullptr || candidate == this) {
            return;
        }
        if (candidate->parentWidget() == parentWidget() &&
            qobject_cast<QAbstractButton *>(candidate) != nullptr && candidate->isVisible() &&
            candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus) != 0) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace hexaroll
