/*
 * Shows the game's terms, contact details and version in a window that stands in for the board
 * until the player goes back. The constructor makes the controls under their object names, then
 * places them from one table keyed by those names. open() shows the window with the focus on the
 * button. The button and Escape both lead to ok(), while a close request goes through
 * closeEvent().
 */
#include "about_window.h"

#include "about_controls.h"
#include "accessibility.h"
#include "fonts.h"
#include "picture_box.h"
#include "ratio_images.h"
#include "ss_command.h"
#include "version.h"
#include "window_services.h"
#include "window_support.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace hexaroll {

namespace {

// Each row is a control's name, then left, top, width and height in twips, 1440 to the inch. The
// rows must fit the 6240 by 3450 window: the portrait's right edge is 4680 + 1215 = 5895, and
// kPostAddress starts at 2160 + 210 = 2370, right under its heading.
constexpr TwipsPlace kLayout[] = {
    {about::kPortrait, 4680, 360, 1215, 1815},
    {about::kOkButton, 4800, 2520, 1215, 495},
    // The texts over the background picture: the line under the logo, the notice of use
    // between the two rules, and below them the addresses and the version in two columns.
    {about::kTagline, 1335, 630, 3075, 240},
    {about::kNotice, 120, 1050, 4290, 960},
    {about::kPostHeading, 360, 2160, 1950, 210},
    {about::kPostAddress, 360, 2370, 1950, 660},
    {about::kMailHeading, 2430, 2160, 2040, 210},
    {about::kMailAddress, 2430, 2370, 2040, 210},
    {about::kVersionText, 2430, 2760, 2040, 210},
};

// A text of the window: real text that can be selected and copied, in the colour of its kind.
QLabel *addText(QWidget *window, const char *name, const QString &text, const QColor &colour,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(QLatin1String(name));
    label->setFont(gameFont(QStringLiteral("MS Sans Serif"), 8.25));
    setTextColor(label, colour);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    // Left to itself, QLabel guesses the format from the content and could take a translated text
    // for markup.
    label->setTextFormat(Qt::PlainText);
    // This also gives the label click focus only, so Tab passes over the texts.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

AboutWindow::AboutWindow(QWidget *board, QWidget *throwButton, QWidget *parent)
    : QWidget(parent, Qt::Window), m_board(board), m_throwButton(throwButton),
      m_background(windowPictures(WindowPicture::About))
{
    setObjectName(about::kWindow);
    setUpGameDialog(this, QStringLiteral("Hexaroll"), Qt::black);

    auto *ok = new SSCommand(tr("Ok"), this);
    ok->setObjectName(about::kOkButton);
    ok->setFont(gameFont(QStringLiteral("Impact"), 21.75));
    connect(ok, &QAbstractButton::clicked, this, &AboutWindow::ok);
    m_ok = ok;

    auto *portrait = new PictureBox(this);
    portrait->setObjectName(about::kPortrait);
    portrait->setBackgroundColor(Qt::black);
    // A picture to look at, not a control: it takes no focus.
    portrait->setFocusPolicy(Qt::NoFocus);
    portrait->setAccessibleName(tr("Portrait of the maker"));
    setAccessibleRole(portrait, QAccessible::Graphic);

    const QColor grey(160, 160, 170);
    const QColor notice(235, 235, 235);
    const QColor heading(255, 210, 60);
    const QColor contact(200, 210, 255);
    addText(this, about::kTagline, tr("Six dice for one to four players"), grey);
    addText(this, about::kNotice,
            tr("Hexaroll is free: anyone may play it, copy it, change it and share it, under the "
               "MIT licence. Its makers accept no responsibility for any problems arising from "
               "its use."),
            notice, Qt::AlignCenter);
    addText(this, about::kPostHeading, tr("Write to:"), heading);
    addText(this, about::kPostAddress, QStringLiteral("Hexaroll Games\n6 Pip Lane\n12345 Rollton"),
            contact);
    addText(this, about::kMailHeading, tr("E-mail:"), heading);
    addText(this, about::kMailAddress, QStringLiteral("hexaroll@example.org"), contact);
    addText(this, about::kVersionText, tr("Version %1").arg(QLatin1String(kVersion)), grey);
    setEscapeAction(this, [this] { this->ok(); });
    pressFocusedButtonOnReturn(this);

    placeWindowTwips(this, 1710, 1890, 6240, 3450);
    // The table knows the controls only by object name, so they must be made and named before
    // this.
    placeControls(this, kLayout);
    // Follows placeControls because the picture is framed to the portrait's size, which is final
    // only then.
    portrait->setPicture(
        framedPictures(windowPictures(WindowPicture::Portrait), portrait->size(), Qt::black));
}

// The focus is set at each opening, since a click on a text may have moved it during an earlier
// one.
void AboutWindow::open()
{
    showWindow(this);
    m_ok->setFocus(Qt::OtherFocusReason);
}

void AboutWindow::paintEvent(QPaintEvent *)
{
    // The ratio is asked for at each paint, so the picture follows the window to a screen of
    // another scale.
    QPainter p(this);
    // The background is already black; the picture covers its top-left part.
    p.drawImage(QPoint(0, 0), m_background.at(devicePixelRatioF()));
}

void AboutWindow::ok()
{
    returnToBoard(this, m_board, m_throwButton);
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    endProgramOnUserClose(event);
}

} // namespace hexaroll
