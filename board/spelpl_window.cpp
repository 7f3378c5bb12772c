#include "spelpl_window.h"

#include "accessibility.h"
#include "announcements.h"
#include "announcer.h"
#include "board_controls.h"
#include "board_layout.h"
#include "dice.h"
#include "dice_row.h"
#include "die_picture.h"
#include "fonts.h"
#include "game_flow.h"
#include "game_icon.h"
#include "game_text.h"
#include "hint_label.h"
#include "key_preview.h"
#include "picture_box.h"
#include "ratio_images.h"
#include "score_cell.h"
#include "score_sheet.h"
#include "ss_command.h"
#include "ss_frame.h"
#include "ss_panel.h"
#include "ss_ribbon.h"
#include "twips.h"
#include "version.h"
#include "window_services.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

namespace hexaroll {

namespace {

QWidget *createControl(const ControlEntry &entry, QWidget *parent, int dieNumber)
{
    switch (entry.kind) {
    case ControlKind::Panel: {
        auto *panel = new SSPanel(parent);
        panel->setText(entry.caption);
        return panel;
    }
    case ControlKind::Frame: {
        auto *frame = new SSFrame(parent);
        frame->setText(entry.caption);
        return frame;
    }
    case ControlKind::Command: {
        auto *button = new SSCommand(entry.caption, parent);
        if (!entry.picture.isEmpty()) {
            button->setPicture(iconAtEveryRatio(entry.picture));
        }
        return button;
    }
    case ControlKind::Ribbon: {
        auto *ribbon = new SSRibbon(parent);
        ribbon->setPictures(iconAtEveryRatio(entry.picture), iconAtEveryRatio(entry.downPicture));
        return ribbon;
    }
    case ControlKind::Die: {
        auto *die = new DiePicture(dieNumber, parent);
        // A click must not focus a die: the focus is how a key selects a die, and a die
        // focused by the click would toggle a second time whenever a key was typed before.
        die->setFocusPolicy(Qt::NoFocus);
        return die;
    }
    case ControlKind::Picture:
        return new PictureBox(parent);
    case ControlKind::Label:
        return new QLabel(entry.caption, parent);
    case ControlKind::HintLabel:
        return new HintLabel(entry.caption, parent);
    case ControlKind::TextBox: {
        auto *box = new QLineEdit(entry.caption, parent);
        box->setReadOnly(entry.readOnly);
        if (!entry.readOnly) {
            box->setMaxLength(kMaxNameLength); // a name box
        }
        // The name boxes can be edited after a click; TAB walks the buttons only. The
        // remaining-throws box is for reading.
        box->setFocusPolicy(entry.readOnly ? Qt::NoFocus : Qt::ClickFocus);
        return box;
    }
    case ControlKind::Cell:
        return new ScoreCell(entry.caption, parent);
    }
    return nullptr;
}

// The arrow keys on the board's buttons. On a category button UP and LEFT mark the category
// above, DOWN and RIGHT the one below, round at the ends of the column; on the other buttons
// they do nothing. So no arrow leaves the column, nor marks the new-game button from the throw
// button, where SPACE would drop the game in play.
class ArrowWalk : public QObject
{
public:
    ArrowWalk(QList<QWidget *> column, QObject *parent) : QObject(parent), m_column(column) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        default:
            return false;
        }
        const qsizetype at = m_column.indexOf(static_cast<QWidget *>(watched));
        if (at >= 0) {
            const qsizetype n = m_column.size();
            m_column[(at + step + n) % n]->setFocus(step > 0 ? Qt::TabFocusReason
                                                             : Qt::BacktabFocusReason);
        }
        return true;
    }

private:
    QList<QWidget *> m_column;
};

void applyColours(QWidget *w, const ControlEntry &entry)
{
    if (!entry.foreground && !entry.background) {
        return;
    }
    switch (entry.kind) {
    case ControlKind::Panel:
        if (entry.background) {
            static_cast<SSPanel *>(w)->setBackgroundColor(*entry.background);
        }
        return;
    case ControlKind::Die:
    case ControlKind::Picture:
        if (entry.background) {
            static_cast<PictureBox *>(w)->setBackgroundColor(*entry.background);
        }
        return;
    case ControlKind::TextBox: {
        QPalette pal = w->palette();
        if (entry.foreground) {
            pal.setColor(QPalette::Text, *entry.foreground);
        }
        if (entry.background) {
            pal.setColor(QPalette::Base, *entry.background);
        }
        w->setPalette(pal);
        return;
    }
    default: {
        QPalette pal = w->palette();
        if (entry.foreground) {
            pal.setColor(QPalette::WindowText, *entry.foreground);
        }
        if (entry.background) {
            pal.setColor(QPalette::Window, *entry.background);
            // Also a blank cell shows its row's colour.
            w->setAutoFillBackground(true);
        }
        w->setPalette(pal);
        return;
    }
    }
}

const char *hintOf(const QString &control)
{
    for (const HintEntry &hint : boardHints()) {
        if (control == QLatin1String(hint.control)) {
            return hint.text;
        }
    }
    return nullptr;
}

// The hint controls are of four kinds, each with its own pointerMoved signal.
template <typename Control, typename Slot>
bool connectPointer(QWidget *w, QObject *context, Slot slot)
{
    if (auto *control = qobject_cast<Control *>(w)) {
        QObject::connect(control, &Control::pointerMoved, context, slot);
        return true;
    }
    return false;
}

} // namespace

// The score cells as a screen reader's table: a row per line of the scoreboard, a column per
// player in the game, named by the players' names.
class SpelplWindow::ScoreTable : public AccessibleTable
{
public:
    explicit ScoreTable(const SpelplWindow &board) : m_board(board) {}

    int rowCount() const override { return kCellCount; }
    int columnCount() const override
    {
        return std::clamp(m_board.m_state.PlayerCount, 0, kMaxPlayers);
    }
    QWidget *cell(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        return m_board.m_cells[column + 1][row];
    }
    QString rowHeader(int row) const override { return rowTitle(row); }
    QString columnHeader(int column) const override
    {
        return QString::fromStdString(playerLabel(m_board.m_state, column + 1, translatedText));
    }

private:
    const SpelplWindow &m_board;
};

SpelplWindow::SpelplWindow(GameState &state, FrameClock &clock, QWidget *parent)
    : QMainWindow(parent), m_state(state)
{
    setObjectName(board::kWindow);
    setWindowTitle(QStringLiteral("Hexaroll ") + QLatin1String(kVersion));
    setWindowIcon(gameIcon());
    useDefaultGameFont(this);

    m_client = new QWidget(this);
    m_client->setObjectName(board::kClient);
    m_client->setFixedSize(twipsToPixels(kBoardClientWidth), twipsToPixels(kBoardClientHeight));
    setCentralWidget(m_client);

    buildControls();
    m_diceRow = new DiceRow({m_dice[1], m_dice[2], m_dice[3], m_dice[4], m_dice[5], m_dice[6]},
                            clock, this);
    // From the event loop: a roll ends inside the game's own steps (a reset of the dice), which
    // must be over before held input acts.
    connect(m_diceRow, &DiceRow::rollEnded, this, &SpelplWindow::runHeldInput,
            Qt::QueuedConnection);
    buildMenus();
    connectHints();
    orderFocus();
    showSoundState();
    placeWindow();
    buildTimers();
}

SpelplWindow::~SpelplWindow()
{
    // The describers read this window's state.
    for (const Category &category : categories()) {
        setAccessibleDescriber(
            qobject_cast<QAbstractButton *>(m_controls.value(board::categoryButton(category.row))),
            nullptr);
    }
    // The table's model goes before the cells.
    setAccessibleTable(findChild<SSPanel *>(board::kScoreCells), nullptr);
}

void SpelplWindow::buildControls()
{
    int dieNumber = 0;
    for (const ControlEntry &entry : boardControls()) {
        QWidget *parent = entry.parent.isEmpty() ? m_client : m_controls.value(entry.parent);
        Q_ASSERT(parent != nullptr);
        if (entry.kind == ControlKind::Die) {
            ++dieNumber;
        }
        QWidget *w = createControl(entry, parent, dieNumber);
        w->setObjectName(entry.name);
        placeTwips(w, entry.left, entry.top, entry.width, entry.height);
        applyColours(w, entry);
        if (entry.kind == ControlKind::Picture) {
            // After the colour, which clears the picture.
            static_cast<PictureBox *>(w)->setPicture(RatioPicture::fromFile(entry.picture));
        }
        if (!entry.fontFamily.isEmpty()) {
            w->setFont(gameFont(entry.fontFamily, entry.fontPoints));
        }
        if (entry.centred) {
            static_cast<QLabel *>(w)->setAlignment(Qt::AlignCenter);
        }
        const char *hint = hintOf(entry.name);
        if (hint == nullptr) {
            // A pointer move that a control lets through goes on to the control under it; on
            // a panel with a hint of its own that would replace the status line.
            w->setAttribute(Qt::WA_NoMousePropagation);
        }
        if (!entry.accessibleName.isEmpty() || (hint != nullptr && *hint != '\0')) {
            const QString name =
                entry.accessibleName.isEmpty() ? entry.caption.trimmed() : entry.accessibleName;
            setAccessibleText(w, name, tr(hint).trimmed());
        }
        if (entry.hidden) {
            w->hide();
        }
        m_controls.insert(entry.name, w);
    }

    for (int p = 1; p <= kMaxPlayers; ++p) {
        m_names[p] = findChild<QLineEdit *>(board::nameBox(p));
        for (int c = 0; c < kCellCount; ++c) {
            m_cells[p][c] = findChild<ScoreCell *>(board::cell(p, c));
            describeCell(p, c);
        }
    }
    for (int k = 1; k <= kDice; ++k) {
        m_dice[k] = findChild<DiePicture *>(board::die(k));
    }
    m_throwsBox = findChild<QLineEdit *>(board::kRemainBox);
    m_throwButton = findChild<SSCommand *>(board::kThrowButton);
    m_topCategory = findChild<SSCommand *>(board::categoryButton(categories().front().row));
    m_statusLine = findChild<SSPanel *>(board::kStatusLine);
    m_soundButton = findChild<SSRibbon *>(board::kSoundSwitch);

    // The status line reads from the left, where the hints' leading blanks belong, and is
    // sunk into the panel like a status bar. It stays empty until the first hint.
    m_statusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_statusLine->setBevel(Bevel::Inset);
    setAccessibleRole(m_statusLine, QAccessible::StatusBar);
    m_statusTimer = new QTimer(this);
    m_statusTimer->setObjectName(board::kStatusTimer);
    m_statusTimer->setSingleShot(true);
    m_statusTimer->setInterval(kRefusalShownMs);
    connect(m_statusTimer, &QTimer::timeout, this, &SpelplWindow::endRefusal);
    m_news = new Announcer(m_client);
    // The score cells are a table to a screen reader: read cell by cell on request, with the
    // headers of their rows and columns, not all ninety-two at once whenever the focus enters
    // the scoreboard.
    m_scoreTable = std::make_unique<ScoreTable>(*this);
    setAccessibleTable(findChild<SSPanel *>(board::kScoreCells), m_scoreTable.get());
    // Reached by Tab, never by a click, which must leave the focus on the throw button.
    m_soundButton->setFocusPolicy(Qt::TabFocus);
    // The same for the categories and undo: a click the game refuses (no throw yet, a used
    // category, nothing to undo) would otherwise leave the focus on the refused button, and the
    // next SPACE would press it again instead of throwing. A choice and an undo the game takes
    // place the focus themselves.
    for (const Category &category : categories()) {
        m_controls.value(board::categoryButton(category.row))->setFocusPolicy(Qt::TabFocus);
    }
    m_controls.value(board::kUndoButton)->setFocusPolicy(Qt::TabFocus);

    // Until the first game resets them, the dice show red faces 1 to 6.
    for (int k = 1; k <= kDice; ++k) {
        m_dice[k]->showFace(k, DieStyle::Free);
    }
}

void SpelplWindow::buildMenus()
{
    QHash<QString, QMenu *> menus;
    QHash<QString, QActionGroup *> groups;
    for (const MenuEntry &entry : boardMenus()) {
        const QString name = QLatin1String(entry.name);
        if (entry.submenu) {
            QMenu *menu = menus.value(QLatin1String(entry.menu))->addMenu(tr(entry.caption));
            menu->setObjectName(name);
            menu->setFont(defaultGameFont());
            menus.insert(name, menu);
            continue;
        }
        if (entry.menu == nullptr) {
            QMenu *menu = menuBar()->addMenu(tr(entry.caption));
            menu->setObjectName(name);
            // A pop-up window of its own, which does not take the board's font.
            menu->setFont(defaultGameFont());
            menus.insert(name, menu);
            continue;
        }
        QMenu *menu = menus.value(QLatin1String(entry.menu));
        QAction *action =
            *entry.caption == '\0' ? menu->addSeparator() : menu->addAction(tr(entry.caption));
        action->setObjectName(name);
        if (entry.shortcut != nullptr) {
            action->setShortcuts(QKeySequence::listFromString(QLatin1String(entry.shortcut)));
        }
        action->setCheckable(entry.checkable);
        if (entry.group != nullptr) {
            QActionGroup *&group = groups[QLatin1String(entry.group)];
            if (group == nullptr) {
                group = new QActionGroup(this);
                group->setObjectName(QLatin1String(entry.group));
            }
            group->addAction(action);
        }
        // The shortcuts work while the board has the focus, whether or not a menu was opened.
        addAction(action);
        m_actions.insert(name, action);
    }
    m_soundItem = m_actions.value(board::kSoundItem);
    // On until the player switches them off; the program keeps the choice.
    m_possibleScoresItem = m_actions.value(board::kPossibleScoresItem);
    m_possibleScoresItem->setChecked(true);
    connect(m_possibleScoresItem, &QAction::toggled, this, [this] { showPossibleScores(); });
    m_actions.value(board::kSpeedNormalItem)->setChecked(true);

    const auto askForHelp = [this] { whenRollShown([this] { emit helpRequested(); }); };
    connect(m_actions.value(board::kHelpItem), &QAction::triggered, this, askForHelp);
    connect(m_actions.value(board::kAboutItem), &QAction::triggered, this,
            [this] { whenRollShown([this] { emit aboutRequested(); }); });
    connect(m_actions.value(board::kExitItem), &QAction::triggered, this, [] { endProgram(); });
    connect(qobject_cast<SSCommand *>(m_controls.value(board::kHelpButton)), &SSCommand::clicked,
            this, askForHelp);
}

void SpelplWindow::buildTimers()
{
    for (const TimerEntry &entry : boardTimers()) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(entry.name));
        timer->setInterval(entry.intervalMs);
        // Precise, so that Timer1 and Timer2, started in this order with the same interval,
        // keep ticking in this order.
        timer->setTimerType(Qt::PreciseTimer);
        m_timers.insert(timer->objectName(), timer);
    }
    for (const TimerEntry &entry : boardTimers()) {
        m_timers.value(QLatin1String(entry.name))->start();
    }
}

void SpelplWindow::connectHints()
{
    for (const HintEntry &hint : boardHints()) {
        QWidget *w = m_controls.value(QLatin1String(hint.control));
        Q_ASSERT(w != nullptr);
        const QString text = tr(hint.text);
        const auto show = [this, text] { m_statusLine->setText(text); };
        const bool connected =
            connectPointer<SSCommand>(w, this, show) || connectPointer<SSPanel>(w, this, show) ||
            connectPointer<SSRibbon>(w, this, show) || connectPointer<HintLabel>(w, this, show);
        Q_ASSERT(connected);
        Q_UNUSED(connected);
    }
}

void SpelplWindow::orderFocus()
{
    const QStringList order = boardTabOrder();
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(m_controls.value(order[i - 1]), m_controls.value(order[i]));
    }
    QList<QWidget *> column;
    for (const Category &category : categories()) {
        column << m_controls.value(board::categoryButton(category.row));
    }
    auto *walk = new ArrowWalk(column, this);
    for (const QString &name : order) {
        m_controls.value(name)->installEventFilter(walk);
    }
}

void SpelplWindow::placeWindow()
{
    // Only the size of the client area is fixed; the menu bar adds what it needs above it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    const QPoint client(twipsToPixels(kBoardClientLeft), twipsToPixels(kBoardClientTop));
    setGeometry(QRect(client - m_client->pos(), sizeHint()));
}

void SpelplWindow::attach(Game &game)
{
    Q_ASSERT(m_game == nullptr);
    m_game = &game;

    // Every command of a player goes through whenRollShown; the timers and the name boxes,
    // which show no die, act at once.
    const auto command = [this](std::function<void()> f) {
        return [this, f = std::move(f)] { whenRollShown(f); };
    };
    for (const Category &category : categories()) {
        auto *button =
            qobject_cast<SSCommand *>(m_controls.value(board::categoryButton(category.row)));
        const int row = category.row;
        connect(button, &SSCommand::clicked, this,
                command([this, row] { m_game->ChooseCategory(row); }));
    }
    for (int k = 1; k <= kDice; ++k) {
        // A die never keeps the focus, nor leaves it where it was: after a click SPACE throws,
        // whatever had the focus before (a category button, a name box). The focus moves at
        // once, also while a roll holds the toggle back, so keys typed meanwhile go there.
        connect(m_dice[k], &PictureBox::clicked, this, [this, k, command] {
            setFocusTo(m_throwButton);
            command([this, k] { m_game->ToggleHold(k); })();
        });
        connect(m_dice[k], &PictureBox::focusReceived, this, command([this, k] { dieFocused(k); }));
    }
    const auto button = [this](const char *name) {
        return qobject_cast<SSCommand *>(m_controls.value(QLatin1String(name)));
    };
    connect(m_throwButton, &SSCommand::clicked, this, command([this] { m_game->ThrowCommand(); }));
    connect(button(board::kUndoButton), &SSCommand::clicked, this,
            command([this] { m_game->UndoChoice(); }));
    connect(m_actions.value(board::kUndoItem), &QAction::triggered, this,
            command([this] { m_game->UndoChoice(); }));
    connect(button(board::kNewGameButton), &SSCommand::clicked, this,
            command([this] { m_game->StartGame(); }));

    connect(m_actions.value(board::kHiscoreItem), &QAction::triggered, this,
            command([this] { m_game->ShowHiscores(); }));
    connect(m_actions.value(board::kRestartItem), &QAction::triggered, this,
            command([this] { m_game->StartGame(); }));
    connect(m_soundItem, &QAction::triggered, this, command([this] {
                m_game->SoundMenuClick();
                showSoundState();
                tellSoundState();
            }));
    connect(m_soundButton, &SSRibbon::valueClicked, this, [this, command](bool pressed) {
        command([this, pressed] {
            m_game->SoundButtonClick(pressed);
            showSoundState();
        })();
    });
    for (int p = 1; p <= kMaxPlayers; ++p) {
        for (const Category &category : categories()) {
            const int row = category.row;
            // A free cell of the player whose turn it is enters the dice there, as the
            // category's button does; other cells are only looked at.
            connect(m_cells[p][category.cell], &ScoreCell::clicked, this, command([this, p, row] {
                        if (p == m_state.CurrentPlayer && m_state.UsedTable[p][row] == 0) {
                            m_game->ChooseCategory(row);
                        }
                    }));
        }
    }
    // The previews follow the dice: they go with a throw and come with its last frame.
    connect(m_diceRow, &DiceRow::rollEnded, this, &SpelplWindow::showPossibleScores);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        connect(m_names[p], &QLineEdit::textEdited, this,
                [this, p](const QString &name) { m_game->SetPlayerName(p, name.toStdString()); });
    }

    qApp->installEventFilter(this);
    auto *preview = new KeyPreview(this);
    connect(preview, &KeyPreview::keyPreviewed, this, [this](QChar character) {
        whenRollShown([this, character] { keyPreviewed(character); });
    });

    connect(m_timers.value(board::kSoundTimer), &QTimer::timeout, this,
            [this] { m_game->Timer1Tick(); });
    connect(m_timers.value(board::kRollTimer), &QTimer::timeout, this,
            [this] { m_game->Timer2Tick(); });
    connect(m_timers.value(board::kPlayerMarkTimer), &QTimer::timeout, this,
            &SpelplWindow::markCurrentPlayer);
    markCurrentPlayer();
}

void SpelplWindow::whenRollShown(std::function<void()> command)
{
    if (m_game != nullptr && (m_game->rolling() || !m_heldInput.empty())) {
        m_heldInput.push_back(std::move(command));
        return;
    }
    command();
}

void SpelplWindow::runHeldInput()
{
    // In the order given; a command may start another roll, which holds back the rest again.
    while (!m_heldInput.empty() && (m_game == nullptr || !m_game->rolling())) {
        const std::function<void()> command = std::move(m_heldInput.front());
        m_heldInput.pop_front();
        command();
    }
}

void SpelplWindow::keyPreviewed(QChar character)
{
    // Only the digits select a die; any other character still counts as a key for the game.
    const char key = character.unicode() < 0x80 ? char(character.unicode()) : '\0';
    const int k = m_game->KeyPress(key);
    if (k != 0) {
        // The die takes the focus for the game only: it would hand it on at once, and a
        // screen reader told of a focus it never keeps would name the die while the throw
        // button has the focus.
        dieFocused(k);
    }
}

void SpelplWindow::dieFocused(int k)
{
    m_game->DieGotFocus(k);
    setFocusTo(m_throwButton);
}

void SpelplWindow::showSoundState()
{
    // Both views are drawn from the one sound state, so they cannot disagree. Setting the
    // button from here reports no click, so nothing comes back to the game.
    const bool soundOff = m_state.SoundOff != 0;
    m_soundItem->setChecked(!soundOff);
    m_soundButton->setValue(soundOff);
}

void SpelplWindow::tellSoundState()
{
    // The menu's check mark cannot be seen from the keys: F2 says what it did. The switch on
    // the board is a toggle whose state a reader speaks itself.
    m_news->announce(m_state.SoundOff != 0 ? tr("Sound off") : tr("Sound on"));
}

bool SpelplWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    QAction *coach = m_actions.value(board::kCoachItem);
    if (key->key() != Qt::Key_F3 || key->modifiers() != Qt::NoModifier || coach == nullptr ||
        !coach->isChecked() || !watched->isWidgetType() ||
        static_cast<QWidget *>(watched)->window() != this) {
        return false;
    }
    // Taken from the shortcut, so the key comes as a key press, which asks for the advice.
    event->accept();
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
        emit coachAdviceRequested();
    }
    return true;
}

void SpelplWindow::markCurrentPlayer()
{
    if (m_game == nullptr) {
        return;
    }
    for (int k = 1; k <= kMaxPlayers; ++k) {
        QPalette pal = m_names[k]->palette();
        pal.setColor(QPalette::Base, m_game->nameHighlighted(k) ? kNameHighlight : kNameGrey);
        m_names[k]->setPalette(pal);
    }
}

void SpelplWindow::describeCell(int player, int cell)
{
    // The player by name, as the table's column headers name them.
    const QString value = m_cells[player][cell]->text().trimmed();
    const QString name =
        tr("%1, %2: %3")
            .arg(QString::fromStdString(playerLabel(m_state, player, translatedText)),
                 rowTitle(cell), value.isEmpty() ? tr("empty") : value);
    if (m_cells[player][cell]->accessibleName() != name) {
        setAccessibleText(m_cells[player][cell], name);
    }
}

int SpelplWindow::shownPossibleScore(int row) const
{
    if (m_game == nullptr || !m_possibleScoresItem->isChecked()) {
        return -1;
    }
    return m_game->possibleScore(row);
}

void SpelplWindow::showPossibleScores()
{
    const int current = m_state.CurrentPlayer;
    for (const Category &category : categories()) {
        const int score = shownPossibleScore(category.row);
        for (int p = 1; p <= kMaxPlayers; ++p) {
            m_cells[p][category.cell]->setPreview(
                p == current && score >= 0 ? QString::number(score) : QString());
        }
    }
    describeCategories();
}

QString SpelplWindow::categoryDescription(const Category &category) const
{
    // What the dice would score first, once there are dice to enter; whether the player whose
    // turn it is has used the category after its hint.
    const int p = m_state.CurrentPlayer;
    const QString hint = tr(hintOf(board::categoryButton(category.row))).trimmed();
    const bool used = p >= 1 && p <= kMaxPlayers && m_state.UsedTable[p][category.row] != 0;
    if (used) {
        const QString score = QString::fromStdString(cellText(m_state, p, category.cell)).trimmed();
        return hint + tr("; used, %1").arg(score);
    }
    const int possible = shownPossibleScore(category.row);
    if (possible >= 0) {
        return tr("%1: would score %2").arg(rowTitle(category.cell)).arg(possible) +
               QStringLiteral("; ") + hint;
    }
    return hint + tr("; free");
}

QString SpelplWindow::nameBoxDescription(int player) const
{
    if (player < 1 || player > m_state.PlayerCount) {
        return {};
    }
    const QString name = QString::fromStdString(playerLabel(m_state, player, translatedText));
    // Once the game is over the throws left are of no more use (the Remain box is empty then):
    // each player's total is told instead.
    QString account;
    if (hexaroll::gameOver(m_state)) {
        const int total = totalOf(m_state, player);
        account = total == 1 ? tr("1 point") : tr("%1 points").arg(total);
    } else {
        const int throws = m_state.ThrowsLeft[player];
        account = throws == 1 ? tr("1 throw") : tr("%1 throws").arg(throws);
    }
    const int level = m_state.ComputerLevel[player];
    if (level == 0) {
        return tr("%1, %2").arg(name, account);
    }
    const QString levelName = level == 1 ? tr("Easy") : level == 2 ? tr("Medium") : tr("Hard");
    return tr("%1, computer (%2), %3").arg(name, levelName, account);
}

void SpelplWindow::describeNameBoxes()
{
    // Throws carry over from turn to turn, so every player's account is worth knowing, not
    // only the current player's in Text5.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const QString text = nameBoxDescription(p);
        if (m_names[p]->toolTip() != text) {
            m_names[p]->setToolTip(text);
        }
        updateAccessibleDescription(m_names[p], text);
    }
}

void SpelplWindow::describeCategories()
{
    // Made when a reader asks, not pushed: the descriptions change at every throw.
    for (const Category &category : categories()) {
        auto *button =
            qobject_cast<QAbstractButton *>(m_controls.value(board::categoryButton(category.row)));
        setAccessibleDescriber(button, [this, &category] { return categoryDescription(category); });
    }
}

void SpelplWindow::announce(const std::string &news)
{
    // Spoken at once through a notification; the throw button keeps the latest news.
    if (!news.empty()) {
        m_latestNews = QString::fromStdString(news);
        describeThrowButton();
        m_news->announce(m_latestNews);
    }
}

void SpelplWindow::describeThrowButton()
{
    // Whose turn it is and the throws left, whenever a reader asks, and then the latest news.
    // Once a game is over there is no turn to tell: also not while the news of its last entry
    // is told, before the game has closed.
    const QString turn = m_game != nullptr && m_game->inProgress() && !hexaroll::gameOver(m_state)
                             ? QString::fromStdString(turnNews(m_state, translatedText))
                             : QString();
    // The turn is said once: news that begins with it (a resumed game's) is told as it is, and
    // news that tells it further on (an entry's) loses it there, with the separator before it.
    QString news = m_latestNews;
    QString text = turn;
    if (!turn.isEmpty() && news.startsWith(turn)) {
        text = news;
        news.clear();
    } else if (const qsizetype at = turn.isEmpty() ? -1 : news.indexOf(turn); at >= 0) {
        const qsizetype from = at >= 2 && news.at(at - 1) == QLatin1Char(' ') ? at - 2 : at;
        news.remove(from, at + turn.size() - from);
    }
    if (!news.isEmpty()) {
        text = text.isEmpty() ? news : text + QStringLiteral(". ") + news;
    }
    updateAccessibleDescription(m_throwButton, text);
}

void SpelplWindow::refuse(const std::string &why)
{
    // Heard and seen: a beep, the reason spoken and shown in the status line.
    QApplication::beep();
    if (!why.empty()) {
        const QString text = QString::fromStdString(why);
        m_news->announce(text);
        tellInStatusLine(text);
    }
}

void SpelplWindow::tellInStatusLine(const QString &text)
{
    // A second refusal while the first is shown goes back to the text before both.
    if (!m_statusTimer->isActive() || m_statusLine->text() != m_statusTold) {
        m_statusBefore = m_statusLine->text();
    }
    m_statusTold = text;
    m_statusToldIn = m_state.CurrentPlayer;
    m_statusLine->setText(text);
    m_statusTimer->start();
}

void SpelplWindow::endRefusal()
{
    m_statusTimer->stop();
    if (m_statusLine->text() == m_statusTold) {
        m_statusLine->setText(m_statusBefore);
    }
}

void SpelplWindow::gameOver(const std::string &outcome)
{
    // It stays until a hint replaces it; no refusal's timer brings back an older text.
    m_statusTimer->stop();
    m_outcome = QString::fromStdString(outcome);
    m_statusLine->setText(m_outcome);
}

void SpelplWindow::withdrawOutcome()
{
    // The board shows another game now (a new one, or a saved one continued): the winner of
    // the last one is no news about it, nor to come back after a refusal.
    if (m_outcome.isEmpty() || hexaroll::gameOver(m_state)) {
        return;
    }
    if (m_statusLine->text() == m_outcome) {
        m_statusLine->setText(QString());
    }
    if (m_statusBefore == m_outcome) {
        m_statusBefore.clear();
    }
    m_outcome.clear();
}

void SpelplWindow::scoresChanged()
{
    for (int p = 1; p <= kMaxPlayers; ++p) {
        for (int c = 0; c < kCellCount; ++c) {
            const QString text = QString::fromStdString(cellText(m_state, p, c));
            if (m_cells[p][c]->text() != text) {
                m_cells[p][c]->setText(text);
                describeCell(p, c);
            }
        }
    }
    withdrawOutcome();
    showPossibleScores();
}

void SpelplWindow::namesChanged()
{
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const QString name = QString::fromStdString(m_state.PlayerName[p]);
        // Only a name that differs is written, so that a player typing into the box keeps the
        // cursor where it is.
        if (m_names[p]->text() != name) {
            m_names[p]->setText(name);
            if (!m_names[p]->hasFocus()) {
                // A name longer than its box shows its beginning; the tooltip has all of it.
                m_names[p]->setCursorPosition(0);
            }
        }
        for (int c = 0; c < kCellCount; ++c) {
            describeCell(p, c);
        }
    }
    describeNameBoxes();
    // The number of players may have changed with the names.
    markCurrentPlayer();
    describeThrowButton();
}

void SpelplWindow::throwsChanged()
{
    m_throwsBox->setText(QString::fromStdString(throwsText(m_state)));
    // The turn may have passed to another player, whose column the categories describe and
    // whose name box is marked from now on, not at Timer3's next tick. A refusal told in the
    // turn before ("Hal is playing", "No throws left") is no longer so, and goes at once.
    if (m_statusTimer->isActive() && m_state.CurrentPlayer != m_statusToldIn) {
        endRefusal();
    }
    showPossibleScores();
    markCurrentPlayer();
    describeThrowButton();
    describeNameBoxes();
}

DiceView &SpelplWindow::dice()
{
    return *m_diceRow;
}

void SpelplWindow::focusThrowButton()
{
    setFocusTo(m_throwButton);
}

void SpelplWindow::focusTopCategory()
{
    setFocusTo(m_topCategory);
}

void SpelplWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram();
}

} // namespace hexaroll
