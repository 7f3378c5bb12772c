#include "hiscore_window.h"

#include "accessibility.h"
#include "bevel.h"
#include "fonts.h"
#include "game_flow.h"
#include "hiscore_controls.h"
#include "picture_box.h"
#include "ss_command.h"
#include "ss_frame.h"
#include "ss_panel.h"
#include "window_services.h"
#include "window_support.h"

#include <QCloseEvent>

namespace hexaroll {

namespace {

constexpr TwipsPlace kFrame{hiscore::kFrame, 120, 0, 4455, 4575};

// Within Frame3D1.
constexpr TwipsPlace kLayout[] = {
    {hiscore::row(0), 720, 720, 3135, 495},
    {hiscore::row(1), 720, 1320, 3135, 495},
    {hiscore::row(2), 720, 1920, 3135, 495},
    {hiscore::row(3), 720, 2520, 3135, 495},
    {hiscore::row(4), 720, 3120, 3135, 495},
    {hiscore::kBackButton, 120, 3840, 1335, 495},
    {hiscore::kUpperStripes, 3000, 3720, 1080, 375},
    {hiscore::kLowerStripes, 3000, 4080, 1080, 375},
    {hiscore::kResetButton, 3120, 3840, 855, 495},
};

} // namespace

HiscoreWindow::HiscoreWindow(Game &game, QWidget *board, QWidget *throwButton, QWidget *parent)
    : QWidget(parent, Qt::Window), m_game(game), m_board(board), m_throwButton(throwButton)
{
    setObjectName(hiscore::kWindow);
    // The product name and one blank, as the window has always been captioned.
    setUpGameDialog(this, QStringLiteral("Hexaroll "), kFaceGrey);

    auto *frame = new SSFrame(this);
    frame->setObjectName(QLatin1String(kFrame.name));
    frame->setText(tr("Hi-scores"));
    frame->setFont(gameFont(QStringLiteral("Impact"), 18));
    setFaceColor(frame, kFaceGrey);

    const QFont rowFont = gameFont(QStringLiteral("Arial"), 12);
    for (int j = 0; j < kRows; ++j) {
        m_rows[j] = new SSPanel(frame);
        m_rows[j]->setObjectName(hiscore::row(j));
        m_rows[j]->setFont(rowFont);
        m_rows[j]->setBackgroundColor(kFaceGrey);
        // A line of text, not a group: a screen reader reads the list when the window opens.
        setAccessibleRole(m_rows[j], QAccessible::StaticText);
        setRow(j, QStringLiteral(" "));
    }

    const QFont buttonFont = gameFont(QStringLiteral("Arial"), 9);
    auto *backButton = new SSCommand(tr("<< Back"), frame);
    backButton->setObjectName(hiscore::kBackButton);
    backButton->setFont(buttonFont);
    connect(backButton, &QAbstractButton::clicked, this, &HiscoreWindow::back);

    // The stripes frame the "Reset" button above and below, which is why it is raised over
    // them once everything is placed.
    const RatioPicture stripes = windowPictures(WindowPicture::WarningStripes);
    for (const char *name : {hiscore::kUpperStripes, hiscore::kLowerStripes}) {
        auto *picture = new PictureBox(frame);
        picture->setObjectName(QLatin1String(name));
        picture->setBackgroundColor(kFaceGrey);
    }

    auto *resetButton = new SSCommand(tr("Reset"), frame);
    resetButton->setObjectName(hiscore::kResetButton);
    resetButton->setFont(buttonFont);
    resetButton->setAccessibleDescription(
        tr("Replaces the list with five entries ABC with no points"));
    // The game has always reset the list at once; the stripes are the warning.
    connect(resetButton, &QAbstractButton::clicked, this, [this] { m_game.ResetHiscores(); });

    setTabOrder(backButton, resetButton);
    setEscapeAction(this, [this] { back(); });
    pressFocusedButtonOnReturn(this);

    placeWindowTwips(this, 1710, 1530, 4695, 4725);
    placeControls(this, std::span(&kFrame, 1));
    placeControls(frame, kLayout);
    for (const char *name : {hiscore::kUpperStripes, hiscore::kLowerStripes}) {
        auto *picture = frame->findChild<PictureBox *>(QLatin1String(name));
        picture->setPicture(framedPictures(stripes, picture->size(), kFaceGrey));
    }
    resetButton->raise();
}

void HiscoreWindow::setRow(int row, const QString &text)
{
    if (row < 0 || row >= kRows) {
        return;
    }
    m_rows[row]->setText(text);
    m_rows[row]->setAccessibleName(tr("Place %1: %2").arg(row + 1).arg(text));
}

QString HiscoreWindow::row(int row) const
{
    return row >= 0 && row < kRows ? m_rows[row]->text() : QString();
}

void HiscoreWindow::back()
{
    if (m_board != nullptr) {
        showWindow(m_board);
    }
    hideWindow(this);
    // As after help and about: back on the board SPACE throws, instead of pressing whatever had
    // the focus before (a category button would take the dice as they are).
    if (m_throwButton != nullptr) {
        setFocusTo(m_throwButton);
    }
}

void HiscoreWindow::closeEvent(QCloseEvent *event)
{
    endProgramOnUserClose(event);
}

} // namespace hexaroll
