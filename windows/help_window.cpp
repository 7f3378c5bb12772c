/*
 * Builds the help window from tables of names and places, and turns clicks into calls to the game.
 * A topic button puts the text from ShowHelpTopic() into the text box; a demonstration button puts
 * the text from ShowHelpDemo() into the description panel above the six dice that dice() hands
 * out. Both then store the result as the button's accessible description and have the announcer
 * speak it. Buttons meet their content by object name and index, so the tables, the control names
 * and the core's lists have to agree. Back, Escape and closing from the title bar all end in
 * back().
 */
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
#include "help_controls.h"
#include "ss_command.h"
#include "ss_panel.h"
#include "twips.h"
#include "window_services.h"
#include "window_support.h"

#include <QCloseEvent>
#include <QTextOption>

namespace hexaroll {

namespace {

// The constructor pairs the i-th button name with the i-th entry of helpTopics() or helpDemos(),
// so the lengths must match. Only the counts are checked: two entries swapped on one side still
// compile and give each button the other's content.
static_assert(help::kTopicButtons.size() ==
                      std::tuple_size_v<std::remove_cvref_t<decltype(helpTopics())>> &&
                  help::kDemoButtons.size() ==
                      std::tuple_size_v<std::remove_cvref_t<decltype(helpDemos())>>,
              "a button for every topic and every demonstration");

const QColor kDarkBlue{0, 0, 128};

// The buttons in reading order, which is also their focus order.
constexpr TwipsPlace kButtons[] = {
    {help::kBasicsButton, 360, 240, 1215, 375},     {help::kRemainButton, 1680, 240, 1215, 375},
    {help::kBonusButton, 3000, 240, 975, 375},      {help::kStrategyButton, 4080, 240, 1215, 375},
    {help::kSoundButton, 5400, 240, 975, 375},      {help::kPairDemo, 360, 2400, 1095, 375},
    {help::kThreefoldDemo, 1560, 2400, 1215, 375},  {help::kStraight15Demo, 2880, 2400, 1095, 375},
    {help::kTowerDemo, 4080, 2400, 1095, 375},      {help::kGrandDemo, 5280, 2400, 1095, 375},
    {help::kTwoPairDemo, 360, 2880, 1095, 375},     {help::kFourfoldDemo, 1560, 2880, 1215, 375},
    {help::kStraight26Demo, 2880, 2880, 1095, 375}, {help::kHouseDemo, 4080, 2880, 1095, 375},
    {help::kChanceDemo, 5280, 2880, 1095, 375},     {help::kThreePairDemo, 360, 3360, 1095, 375},
    {help::kFivefoldDemo, 1560, 3360, 1215, 375},   {help::kStraight16Demo, 2880, 3360, 1095, 375},
    {help::kCottageDemo, 4080, 3360, 1095, 375},    {help::kKeysButton, 5280, 3360, 1095, 375},
    {help::kBackButton, 120, 5160, 1455, 495},      {help::kAboutButton, 5400, 5160, 975, 495},
};

constexpr TwipsPlace kAreas[] = {
    {help::kText, 360, 720, 6015, 1575},
    {help::kDescription, 1200, 3840, 4455, 375},
    {help::kDicePanel, 1200, 4320, 3735, 735},
};

// Die n within Panel3D1.
constexpr int kDieLeft = 120;
// Left edge to left edge, so 600 - 480 = 120 twips lie between two dice. Die 6 starts at 120 + 5 *
// 600 = 3120 and ends at 3600, inside the panel's width of 3735.
constexpr int kDieStep = 600;
constexpr int kDieTop = 120;
constexpr int kDieSide = 480;

} // namespace

HelpTextBox::HelpTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Read-only text could still be focused and selected; a disabled widget takes neither focus
    // nor mouse.
    setEnabled(false);
    setWordWrapMode(QTextOption::WordWrap);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With no scroll bars and no input, text that does not fit the box cannot be reached, so each
    // topic has to fit its place in kAreas.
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
    // Plain text, so that a character such as < is shown as it stands and not read as markup.
    setPlainText(text);
}

HelpWindow::HelpWindow(Game &game, FrameClock &clock, QWidget *board, QWidget *throwButton,
                       QWidget *parent)
    : QWidget(parent, Qt::Window), m_game(game), m_board(board), m_throwButton(throwButton)
{
    setObjectName(help::kWindow);
    setUpGameDialog(this, tr("Help"), kFaceGrey);
    m_news = new Announcer(this);

    const QFont buttonFont = gameFont(QStringLiteral("MS Sans Serif"), 12);
    // Qt's default tab order is the order of creation, so the order of kButtons alone sets the
    // focus order.
    for (const TwipsPlace &place : kButtons) {
        auto *button = new SSCommand(this);
        button->setObjectName(QLatin1String(place.name));
        button->setFont(buttonFont);
        // A string_view makes the comparisons below compare characters; two const char pointers
        // would compare addresses.
        const std::string_view name(place.name);
        if (name == help::kBackButton) {
            button->setText(tr("<< Back"));
            connect(button, &QAbstractButton::clicked, this, &HelpWindow::back);
            continue;
        }
        for (std::size_t i = 0; i < help::kTopicButtons.size(); ++i) {
            const HelpTopic &topic = helpTopics()[i];
            if (name == help::kTopicButtons[i]) {
                button->setText(gameText(topic.caption));
                // The handler refers to the entry itself, not a copy, so the core's list must
                // outlive the window. m_text is still null here; it is created below, before any
                // click can arrive.
                connect(button, &QAbstractButton::clicked, this, [this, button, &topic] {
                    m_text->setText(gameText(m_game.ShowHelpTopic(topic)));
                    // The text box cannot take the focus: the text is spoken, and the button
                    // that filled it keeps it.
                    updateAccessibleDescription(button, m_text->toPlainText());
                    m_news->announce(m_text->toPlainText());
                });
            }
        }
        for (std::size_t i = 0; i < help::kDemoButtons.size(); ++i) {
            const HelpDemo &demo = helpDemos()[i];
            if (name == help::kDemoButtons[i]) {
                button->setText(gameText(demo.caption));
                connect(button, &QAbstractButton::clicked, this, [this, button, &demo] {
                    // The description has to be set before demoNews() is called, which reads it
                    // back from the panel.
                    m_description->setText(gameText(m_game.ShowHelpDemo(demo)));
                    updateAccessibleDescription(button, demoNews());
                    m_news->announce(demoNews());
                });
            }
        }
        // A name in kButtons that is neither Back, a topic nor a demonstration matches no branch
        // and leaves its button without caption and handler; debug builds stop here.
        Q_ASSERT_X(!button->text().isEmpty(), "HelpWindow", place.name);
    }

    m_text = new HelpTextBox(this);
    m_text->setObjectName(help::kText);
    m_text->setAccessibleName(tr("Help text"));

    m_description = new SSPanel(this);
    m_description->setObjectName(help::kDescription);
    m_description->setFont(gameFont(QStringLiteral("MS Sans Serif"), 9.75));

    auto *dicePanel = new SSPanel(this);
    dicePanel->setObjectName(help::kDicePanel);
    std::array<DiePicture *, kDice> dice{};
    for (int k = 1; k <= kDice; ++k) {
        auto *die = new DiePicture(k, dicePanel);
        die->setObjectName(help::die(k));
        // An example to look at: a picture, with nothing to toggle.
        die->setToggleable(false);
        placeTwips(die, kDieLeft + kDieStep * (k - 1), kDieTop, kDieSide, kDieSide);
        // Until the window is first opened each die shows a red one.
        die->showFace(1, DieStyle::Free);
        dice[k - 1] = die;
    }
    m_dice = new DiceRow(dice, clock, this);

    setEscapeAction(this, [this] { back(); });

    // The places hold only names, so this comes last, when every widget exists and has its
    // objectName. The dice are not in the tables: the loop above placed them within their panel.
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
    // Seven parts, the description and six dice, with a full stop between them so that they are
    // spoken as separate sentences.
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
    // A close that does not come from the user is let through; sending it to back() would keep the
    // window from closing.
    if (!isUserClose(event)) {
        event->accept();
        return;
    }
    // Ignoring the event stops Qt from closing the window itself; back() then makes the change to
    // the board.
    event->ignore();
    back();
}

} // namespace hexaroll
