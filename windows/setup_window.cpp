#include "setup_window.h"

#include "accessibility.h"
#include "announcer.h"
#include "bevel.h"
#include "fonts.h"
#include "game_flow.h"
#include "setup_controls.h"
#include "ss_command.h"
#include "ss_frame.h"
#include "ss_option.h"
#include "version.h"
#include "window_services.h"
#include "window_support.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace hexaroll {

namespace {

const QColor kTitleGreen{0, 128, 0};

// The window is wider than the game's first setup by the column of the players' levels.
constexpr int kLevelColumn = 1260;
constexpr TwipsPlace kFrame{setup::kFrame, 120, 0, 3375 + kLevelColumn, 3735};
// With a saved game on offer the window and its frame grow by one row for "Continue".
constexpr int kContinueRow = 735;
constexpr TwipsPlace kFrameWithContinue{setup::kFrame, 120, 0, 3375 + kLevelColumn,
                                        3735 + kContinueRow};
// Across the whole frame, so that the names of four players have room.
constexpr TwipsPlace kContinue{setup::kContinueButton, 120, 3600, 3375 + kLevelColumn - 240, 615};

// Within Frame3D1.
constexpr TwipsPlace kLayout[] = {
    // The title, the credit and "Ok" stand in the middle of the frame, widened for the levels.
    {setup::kTitle, (3375 + kLevelColumn - 2775) / 2, 240, 2775, 615},
    {setup::nameBox(1), 480, 960, 1155, 285},
    {setup::nameBox(2), 480, 1320, 1155, 285},
    {setup::nameBox(3), 480, 1680, 1155, 285},
    {setup::nameBox(4), 480, 2040, 1155, 285},
    {setup::playerCountOption(1), 1785, 930, 1335, 375},
    {setup::playerCountOption(2), 1785, 1290, 1335, 375},
    {setup::playerCountOption(3), 1785, 1650, 1335, 375},
    {setup::playerCountOption(4), 1785, 2010, 1335, 375},
    {setup::kCredit, 120 + kLevelColumn / 2, 2640, 3135, 375},
    {setup::kOkButton, 840 + kLevelColumn / 2, 3000, 1695, 495},
    {setup::levelChoice(1), 3240, 930, 1215, 375},
    {setup::levelChoice(2), 3240, 1290, 1215, 375},
    {setup::levelChoice(3), 3240, 1650, 1215, 375},
    {setup::levelChoice(4), 3240, 2010, 1215, 375},
};

// Who plays each row: a person, or the computer at a level (GameState::ComputerLevel).
const char *const kLevelCaptions[] = {
    QT_TRANSLATE_NOOP("hexaroll::SetupWindow", "Person"),
    QT_TRANSLATE_NOOP("hexaroll::SetupWindow", "Easy"),
    QT_TRANSLATE_NOOP("hexaroll::SetupWindow", "Medium"),
    QT_TRANSLATE_NOOP("hexaroll::SetupWindow", "Hard"),
};

const char *const kOptionCaptions[] = {
    QT_TRANSLATE_NOOP("hexaroll::SetupWindow", "1 Player"),
    QT_TRANSLATE_NOOP("hexaroll::SetupWindow", "2 Players"),
    QT_TRANSLATE_NOOP("hexaroll::SetupWindow", "3 Players"),
    QT_TRANSLATE_NOOP("hexaroll::SetupWindow", "4 Players"),
};

} // namespace

SetupWindow::SetupWindow(Game &game, std::function<BoardTarget()> board, QWidget *parent)
    : QWidget(parent, Qt::Window), m_game(game), m_board(std::move(board))
{
    setObjectName(setup::kWindow);
    // No icon yet: every size of it would go to the window system when the window is made, and
    // the first window need not wait for that. The program gives it once the window is up.
    setUpGameDialog(this, QStringLiteral("Hexaroll ") + QLatin1String(kVersion), kFaceGrey,
                    DialogIcon::Later);
    // The first words a screen reader says of the window: what to do in it.
    setAccessibleDescription(tr("Type the names of the players and choose the number of players"));
    m_news = new Announcer(this);

    auto *frame = new SSFrame(this);
    frame->setObjectName(QLatin1String(kFrame.name));
    setFaceColor(frame, kFaceGrey);

    auto *title = new QLabel(QStringLiteral("Hexaroll"), frame);
    title->setObjectName(setup::kTitle);
    title->setFont(gameFont(QStringLiteral("Matura MT Script Capitals"), 21.75));
    title->setAlignment(Qt::AlignCenter);
    setTextColor(title, kTitleGreen);

    // The options are created first so that they come first in the focus order, then the name
    // boxes, then "Ok"; all in one container, so choosing one option clears the others.
    for (int k = 0; k < 4; ++k) {
        m_options[k] = new SSOption(tr(kOptionCaptions[k]), frame);
        m_options[k]->setObjectName(setup::playerCountOption(k + 1));
        connect(m_options[k], &QAbstractButton::toggled, this, &SetupWindow::updateOk);
    }
    for (int k = 0; k < 4; ++k) {
        m_names[k] = new QLineEdit(frame);
        m_names[k]->setObjectName(setup::nameBox(k + 1));
        m_names[k]->setMaxLength(kMaxNameLength);
        m_names[k]->setAccessibleName(tr("Name of player %1").arg(k + 1));
        // A name longer than its box shows its beginning once typed; the tooltip has all of it.
        QLineEdit *box = m_names[k];
        connect(box, &QLineEdit::textChanged, box,
                [box](const QString &name) { box->setToolTip(name); });
        connect(box, &QLineEdit::editingFinished, box, [box] { box->setCursorPosition(0); });
    }

    for (int k = 0; k < 4; ++k) {
        m_levels[k] = new QComboBox(frame);
        m_levels[k]->setObjectName(setup::levelChoice(k + 1));
        const QString playsAs = tr("Player %1 plays as").arg(k + 1);
        m_levels[k]->setAccessibleName(playsAs);
        for (const char *caption : kLevelCaptions) {
            m_levels[k]->addItem(tr(caption));
        }
        // On Linux a combo box is named by its value, and a screen reader finds what it is for
        // in the label that names it as its buddy; the row's name box says whose row it is on
        // screen, so the label is there for the reader alone. The label holds the value too:
        // Orca speaks the label on the focus, and of a closed combo box no value.
        auto *label = new QLabel(frame);
        label->setObjectName(setup::levelLabel(k + 1));
        label->setBuddy(m_levels[k]);
        label->hide();
        const auto nameLabel = [label, playsAs, box = m_levels[k]] {
            label->setText(playsAs + QLatin1Char(' ') + box->currentText());
        };
        nameLabel();
        connect(m_levels[k], &QComboBox::currentIndexChanged, label, nameLabel);
        // A change made with the arrow keys is spoken, with whose it is.
        connect(m_levels[k], &QComboBox::activated, this, [this, k, playsAs](int index) {
            m_news->announce(playsAs + QLatin1Char(' ') + m_levels[k]->itemText(index));
        });
    }

    auto *credit = new QLabel(tr("Free to play and to share"), frame);
    credit->setObjectName(setup::kCredit);
    credit->setFont(gameFont(QStringLiteral("Times New Roman"), 10.5));
    credit->setAlignment(Qt::AlignCenter);

    m_ok = new SSCommand(tr("Ok"), frame);
    m_ok->setObjectName(setup::kOkButton);
    m_ok->setFont(gameFont(QStringLiteral("Impact"), 21.75));
    m_ok->setDefault(true);
    connect(m_ok, &QAbstractButton::clicked, this, &SetupWindow::confirm);

    // Under "Ok", across the frame: its caption names the players and the turn, too long to
    // stand beside "Ok" in the window's width. Hidden while no saved game is on offer.
    m_continue = new SSCommand(tr("Continue"), frame);
    m_continue->setObjectName(QLatin1String(kContinue.name));
    m_continue->setFont(gameFont(QStringLiteral("Times New Roman"), 10.5));
    m_continue->hide();
    connect(m_continue, &QAbstractButton::clicked, this, &SetupWindow::resume);

    // Each player's level comes right after that player's name, as the two stand in one row;
    // "Continue" comes last, after "Ok", as it stands below it.
    const std::array<QWidget *, 14> focusOrder{
        m_options[0], m_options[1], m_options[2], m_options[3], m_names[0], m_levels[0],
        m_names[1],   m_levels[1],  m_names[2],   m_levels[2],  m_names[3], m_levels[3],
        m_ok,         m_continue};
    for (std::size_t i = 1; i < focusOrder.size(); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }

    placeControls(frame, kLayout);
    placeControls(frame, std::span(&kContinue, 1));
    placeWindow(false);
    updateOk();
}

void SetupWindow::placeWindow(bool withContinue)
{
    placeWindowTwips(this, 2430, 1935, 3615 + kLevelColumn,
                     3855 + (withContinue ? kContinueRow : 0));
    placeControls(this, std::span(withContinue ? &kFrameWithContinue : &kFrame, 1));
    if (!withContinue) {
        return;
    }
    // A caption with four long names takes more lines than the row has: the button, the frame
    // and the window grow by what it needs, so that no name is cut off.
    placeControls(findChild<QWidget *>(QLatin1String(kFrame.name)), std::span(&kContinue, 1));
    const int needed = m_continue->heightForCaption();
    const int extra = std::max(0, needed - m_continue->height());
    if (extra > 0) {
        QWidget *frame = m_continue->parentWidget();
        m_continue->resize(m_continue->width(), m_continue->height() + extra);
        frame->resize(frame->width(), frame->height() + extra);
        setFixedSize(width(), height() + extra);
    }
}

void SetupWindow::offerSavedGame(const QString &caption, int players,
                                 const std::array<QString, 4> &names,
                                 const std::array<int, 4> &levels)
{
    offerContinue(caption);
    if (players >= 1 && players <= 4) {
        m_options[players - 1]->setValue(true);
    }
    for (int k = 0; k < 4; ++k) {
        m_names[k]->setText(names[k]);
        m_names[k]->setCursorPosition(0);
        if (levels[k] >= 0 && levels[k] < m_levels[k]->count()) {
            m_levels[k]->setCurrentIndex(levels[k]);
        }
    }
}

void SetupWindow::offerContinue(const QString &caption)
{
    // The caption holds the players' names as typed: an '&' in one is shown, not taken for an
    // access key.
    QString shown = caption;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    m_continue->setText(shown);
    m_continue->setAccessibleName(caption);
    m_continue->show();
    m_continue->setDefault(true);
    m_ok->setDefault(false);
    placeWindow(true);
    if (isVisible()) {
        setFocusTo(m_continue);
    }
}

void SetupWindow::withdrawSavedGame()
{
    if (!offersSavedGame()) {
        return;
    }
    m_continue->hide();
    m_continue->setDefault(false);
    m_ok->setDefault(true);
    placeWindow(false);
}

bool SetupWindow::offersSavedGame() const
{
    return !m_continue->isHidden();
}

void SetupWindow::resume()
{
    if (!offersSavedGame()) {
        return;
    }
    withdrawSavedGame();
    m_setUpBefore = true;
    hideWindow(this);
    emit continueRequested();
}

void SetupWindow::showForNewGame()
{
    showWindow(this);
    setFocusTo(offersSavedGame() ? static_cast<QWidget *>(m_continue) : m_names[0]);
}

int SetupWindow::chosenPlayers() const
{
    for (int k = 0; k < 4; ++k) {
        if (m_options[k]->value()) {
            return k + 1;
        }
    }
    return 0;
}

void SetupWindow::updateOk()
{
    // Without a choice there is no number of players to play with, so "Ok" waits for one.
    const bool chosen = chosenPlayers() != 0;
    m_ok->setEnabled(chosen);
    m_ok->setToolTip(chosen ? QString() : tr("Choose the number of players first"));
}

void SetupWindow::confirm()
{
    const int chosen = chosenPlayers();
    if (chosen == 0) {
        return;
    }
    const BoardTarget target = m_board ? m_board() : BoardTarget{};
    if (target.board != nullptr) {
        showWindow(target.board);
    }
    if (target.throwButton != nullptr) {
        setFocusTo(target.throwButton);
    }
    std::array<std::string, 4> names;
    for (int k = 0; k < 4; ++k) {
        names[k] = m_names[k]->text().toStdString();
    }
    withdrawSavedGame();
    for (int k = 0; k < 4; ++k) {
        m_game.state().ComputerLevel[k + 1] = m_levels[k]->currentIndex();
    }
    m_game.ConfirmSetup(chosen, names);
    m_setUpBefore = true;
    hideWindow(this);
}

void SetupWindow::keyPressEvent(QKeyEvent *event)
{
    // The name boxes and the options leave Return to the window, as a dialog's default button
    // expects; "Ok" and "Continue" take it as their own press when they have the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        SSCommand *pressed = offersSavedGame() ? m_continue : m_ok;
        if (focusWidget() == m_ok || focusWidget() == m_continue) {
            pressed = static_cast<SSCommand *>(focusWidget());
        }
        if (pressed->isEnabled() && pressed->isVisible()) {
            pressed->click();
        } else {
            // Nothing to start yet: say why, as the greyed "Ok" shows it on screen.
            QApplication::beep();
            m_news->announce(tr("Choose the number of players first"));
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void SetupWindow::closeEvent(QCloseEvent *event)
{
    if (!isUserClose(event)) {
        event->accept();
        return;
    }
    event->ignore();
    if (!m_setUpBefore) {
        // At the first start nothing else is on the screen: closing the setup ends the game.
        endProgram();
        return;
    }
    // Nothing new was confirmed: the game left behind, still on offer, goes on.
    if (offersSavedGame()) {
        resume();
        return;
    }
    // On a new game the board, shown or hidden behind the help, about or hi-score window, has
    // already been reset; closing the setup plays it with what the window shows, so the
    // board's names agree with the setup. A choice is still in place from the last game.
    confirm();
}

} // namespace hexaroll
