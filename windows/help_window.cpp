#include "help_window.h"

#include "accessibility.h"
#include "announcer.h"
#include "bevel.h"
#include "dice.h"
#include "dice_row.h"
#include "fonts.h"
#include "game_flow.h"
#include "game_text.h"
#include "help_content.h"
#include "ss_command.h"
#include "ss_panel.h"
#include "twips.h"
#include "window_services.h"
#include "window_support.h"

#include <QCloseEvent>
#include <QTextOption>

namespace hexaroll {

namespace {

const QColor kDarkBlue{0, 0, 128};

// The buttons in reading order, which is also their focus order.
constexpr TwipsPlace kButtons[] = {
    {"Command3D18", 360, 240, 1215, 375},   {"Command3D15", 1680, 240, 1215, 375},
    {"Command3D16", 3000, 240, 975, 375},   {"Command3D20", 4080, 240, 1215, 375},
    {"LJUD", 5400, 240, 975, 375},          {"Command3D9", 360, 2400, 1095, 375},
    {"Command3D12", 1560, 2400, 1215, 375}, {"Command3D1", 2880, 2400, 1095, 375},
    {"Command3D5", 4080, 2400, 1095, 375},  {"Command3D7", 5280, 2400, 1095, 375},
    {"Command3D10", 360, 2880, 1095, 375},  {"Command3D13", 1560, 2880, 1215, 375},
    {"Command3D2", 2880, 2880, 1095, 375},  {"Command3D4", 4080, 2880, 1095, 375},
    {"Command3D8", 5280, 2880, 1095, 375},  {"Command3D11", 360, 3360, 1095, 375},
    {"Command3D14", 1560, 3360, 1215, 375}, {"Command3D3", 2880, 3360, 1095, 375},
    {"Command3D6", 4080, 3360, 1095, 375},  {"Command3D21", 5280, 3360, 1095, 375},
    {"Command3D19", 120, 5160, 1455, 495},  {"Command3D17", 5400, 5160, 975, 495},
};

constexpr TwipsPlace kAreas[] = {
    {"Text1", 360, 720, 6015, 1575},
    {"Panel1", 1200, 3840, 4455, 375},
    {"Panel3D1", 1200, 4320, 3735, 735},
};

constexpr char kBackButton[] = "Command3D19";

// Die n within Panel3D1.
constexpr int kDieLeft = 120;
constexpr int kDieStep = 600;
constexpr int kDieTop = 120;
constexpr int kDieSide = 480;

} // namespace

HelpTextBox::HelpTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setEnabled(false);
    setWordWrapMode(QTextOption::WordWrap);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every colour group alike, so that being disabled does not grey the text.
    QPalette pal = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, kFaceGrey);
        pal.setColor(group, QPalette::Window, kFaceGrey);
        pal.setColor(group, QPalette::Text, kDarkBlue);
    }
    setPalette(pal);
}

void HelpTextBox::setText(const QString &text)
{
    setPlainText(text);
}

HelpWindow::HelpWindow(Game &game, FrameClock &clock, QWidget *board, QWidget *throwButton,
                       QWidget *parent)
    : QWidget(parent, Qt::Window), m_game(game), m_board(board), m_throwButton(throwButton)
{
    setObjectName(QStringLiteral("HELP"));
    setUpGameDialog(this, tr("Help"), kFaceGrey);
    m_news = new Announcer(this);

    const QFont buttonFont = gameFont(QStringLiteral("MS Sans Serif"), 12);
    for (const TwipsPlace &place : kButtons) {
        auto *button = new SSCommand(this);
        button->setObjectName(QLatin1String(place.name));
        button->setFont(buttonFont);
        const std::string_view name(place.name);
        if (name == kBackButton) {
            button->setText(tr("<< Back"));
            connect(button, &QAbstractButton::clicked, this, &HelpWindow::back);
            continue;
        }
        for (const HelpTopic &topic : helpTopics()) {
            if (name == topic.button) {
                button->setText(gameText(topic.caption));
                connect(button, &QAbstractButton::clicked, this, [this, button, &topic] {
                    m_text->setText(gameText(m_game.ShowHelpTopic(topic)));
                    // The text box cannot take the focus: the text is spoken, and the button
                    // that filled it keeps it.
                    updateAccessibleDescription(button, m_text->toPlainText());
                    m_news->announce(m_text->toPlainText());
                });
            }
        }
        for (const HelpDemo &demo : helpDemos()) {
            if (name == demo.button) {
                button->setText(gameText(demo.caption));
                connect(button, &QAbstractButton::clicked, this, [this, button, &demo] {
                    m_description->setText(gameText(m_game.ShowHelpDemo(demo)));
                    updateAccessibleDescription(button, demoNews());
                    m_news->announce(demoNews());
                });
            }
        }
        Q_ASSERT_X(!button->text().isEmpty(), "HelpWindow", place.name);
    }

    m_text = new HelpTextBox(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setAccessibleName(tr("Help text"));

    m_description = new SSPanel(this);
    m_description->setObjectName(QStringLiteral("Panel1"));
    m_description->setFont(gameFont(QStringLiteral("MS Sans Serif"), 9.75));

    auto *dicePanel = new SSPanel(this);
    dicePanel->setObjectName(QStringLiteral("Panel3D1"));
    std::array<DiePicture *, kDice> dice{};
    for (int k = 1; k <= kDice; ++k) {
        auto *die = new DiePicture(k, dicePanel);
        die->setObjectName(QStringLiteral("Die%1").arg(k));
        // An example to look at: a picture, with nothing to toggle.
        die->setToggleable(false);
        placeTwips(die, kDieLeft + kDieStep * (k - 1), kDieTop, kDieSide, kDieSide);
        // Until the window is first opened each die shows a red one.
        die->showFace(1, DieStyle::Free);
        dice[k - 1] = die;
    }
    m_dice = new DiceRow(dice, clock, this);

    setEscapeAction(this, [this] { back(); });

    placeWindowTwips(this, 870, 990, 6585, 5760);
    placeControls(this, kButtons);
    placeControls(this, kAreas);
}

QString HelpWindow::demoNews() const
{
    // The description, then the dice as a screen reader names them: the held ones are the
    // combination, the neutral ones the rest.
    QStringList parts{m_description->text().trimmed()};
    for (int k = 1; k <= kDice; ++k) {
        parts << m_dice->die(k)->accessibleName();
    }
    return parts.join(QStringLiteral(". "));
}

void HelpWindow::open()
{
    showWindow(this);
}

DiceView &HelpWindow::dice()
{
    return *m_dice;
}

void HelpWindow::back()
{
    returnToBoard(this, m_board, m_throwButton);
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    if (!isUserClose(event)) {
        event->accept();
        return;
    }
    event->ignore();
    back();
}

} // namespace hexaroll
