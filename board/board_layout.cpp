/*
 * Holds the fixed tables that describe the game board: controls with their places, texts and
 * pictures, status line hints, menus, timers and the order of the Tab key. Apart from the tab
 * order, which is put together anew at every call, a table is built on first use and then handed
 * out by reference. Entries refer to one another by the names in board_controls.h, a child to its
 * parent and a hint to its control. Control texts are translated while their table is built; hints
 * and menu captions are only marked for translation and stay in the source language here.
 */
#include "board_layout.h"

#include "bevel.h"
#include "board_controls.h"
#include "game_state.h"
#include "game_text.h"

#include <QCoreApplication>

namespace hexaroll {

// board::cell indexes its name table without a range check, while the loops below run to
// kMaxPlayers and kCellCount. If one of these grew without the names, a loop would read past the
// table; this stops the build instead.
static_assert(board::kCellColumns == kMaxPlayers && board::kCellRows == kCellCount,
              "a score cell name for every cell");

namespace {

// The board's own texts, translated in the board window's context.
struct Texts
{
    // Gives a plain struct a static tr() that looks texts up under the window's context, so no
    // window object is needed to build the tables. The QT_TRANSLATE_NOOP marks below must name the
    // same context, or the lookup would not find their texts.
    Q_DECLARE_TR_FUNCTIONS(hexaroll::SpelplWindow)
};

const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QColor kBlack{0, 0, 0};
const QColor kWhite{255, 255, 255};

// Only the sum, bonus and total cells have a colour of their own. For the others the empty result
// leaves the choice of background to whoever builds the control.
std::optional<QColor> cellBackground(int cell)
{
    if (cell == kSumCell || cell == kTotalCell) {
        return kSumYellow;
    }
    if (cell == kBonusCell) {
        return kBonusCyan;
    }
    return std::nullopt;
}

// The scoreboard frame with the title, the name boxes, the row titles and the score cells.
void addScoreboard(std::vector<ControlEntry> &c)
{
    // The frame starts above the client area and reaches past its right and bottom edges, so
    // only its left edge shows, as the border of the scoreboard.
    c.push_back({.name = board::kScoreboard,
                 .kind = ControlKind::Frame,
                 .left = 3840,
                 .top = -240,
                 .width = 4575,
                 .height = 6975,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Scoreboard")});
    // The caption is not passed through tr(), so the title reads the same in every language.
    c.push_back({.name = board::kTitle,
                 .kind = ControlKind::Label,
                 .parent = board::kScoreboard,
                 .left = 120,
                 .top = 150,
                 .width = 3555,
                 .height = 615,
                 .caption = "Hexaroll",
                 .foreground = kTitlePurple,
                 .background = kFaceGrey,
                 .fontFamily = "Matura MT Script Capitals",
                 .fontPoints = 27.75});
    // The boxes start at 1080 and step by 600, the same as the columns of the score panel, so box
    // p stands over column p: player 3 has 1080 + 1200 = 2280. Change the two together. Only the
    // spoken name tells the boxes apart before a player's name is filled in.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        c.push_back({.name = board::nameBox(p),
                     .kind = ControlKind::TextBox,
                     .parent = board::kScoreboard,
                     .left = 1080 + 600 * (p - 1),
                     .top = 840,
                     .width = 615,
                     .height = 285,
                     .foreground = kBlack,
                     .background = kNameGrey,
                     .accessibleName = Texts::tr("Player %1 name").arg(p)});
    }
    // Every row title stands level with its row of cells.
    const auto rowTop = [](int cell) { return 1140 + 240 * cell; };
    // A category has both a row and a cell, and they are not interchangeable: the row picks the
    // button's name, the cell its height. By the numbering in board_controls.h, row 1 goes with
    // cell 0, at 1140, while row 8 goes with cell 8, at 1140 + 1920 = 3060. Row 7 has no button
    // name, so no category may carry it.
    for (const Category &category : categories()) {
        c.push_back({.name = board::categoryButton(category.row),
                     .kind = ControlKind::Command,
                     .parent = board::kScoreboard,
                     .left = 120,
                     .top = rowTop(category.cell),
                     .width = 975,
                     .height = 255,
                     .caption = gameText(category.caption),
                     .fontFamily = kSansSerif,
                     .fontPoints = 9.75});
    }
    // These three rows are no choices of the player, so they get labels in place of buttons. The
    // captions are kept as marked source texts and translated in the loop, where tr() receives a
    // variable that the translation tools could not collect by themselves.
    const struct
    {
        const char *name;
        int cell;
        const char *caption;
    } titles[] = {
        {board::kSumTitle, kSumCell, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Sum")},
        {board::kBonusTitle, kBonusCell, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Bonus")},
        {board::kTotalTitle, kTotalCell, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Sum")}};
    // The labels have the same left edge, width and height as the category buttons, so the titles
    // form one column. Two of them show the caption "Sum"; the spoken name from rowTitle sets them
    // apart, as it says "Total" for the last row.
    for (const auto &title : titles) {
        c.push_back({.name = title.name,
                     .kind = ControlKind::HintLabel,
                     .parent = board::kScoreboard,
                     .left = 120,
                     .top = rowTop(title.cell),
                     .width = 975,
                     .height = 255,
                     .caption = Texts::tr(title.caption),
                     .background = kFaceGrey,
                     .fontFamily = kSansSerif,
                     .fontPoints = 9.75,
                     .centred = true,
                     .accessibleName = rowTitle(title.cell)});
    }
    // Left 1080 matches the first name box and top 1140 equals rowTop(0), which puts cell 0 level
    // with its title. The width is exactly four overlapping columns: 3 * 600 + 615 = 2415.
    c.push_back({.name = board::kScoreCells,
                 .kind = ControlKind::Panel,
                 .parent = board::kScoreboard,
                 .left = 1080,
                 .top = 1140,
                 .width = 2415,
                 .height = 5550,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Score cells")});
    // Neighbouring cells overlap by one pixel, so that their borders coincide.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        // Places are relative to the score panel, not to the frame. Cell 7 of player 2 gets left
        // 600 and top 1680, and with the panel's top of 1140 that is 2820, the same as rowTop(7).
        // The last cell ends at 22 * 240 + 255 = 5535, just inside the panel's height of 5550. The
        // step of 240 must stay the same here and in rowTop, or titles and cells drift apart.
        for (int i = 0; i < kCellCount; ++i) {
            c.push_back({.name = board::cell(p, i),
                         .kind = ControlKind::Cell,
                         .parent = board::kScoreCells,
                         .left = 600 * (p - 1),
                         .top = 240 * i,
                         .width = 615,
                         .height = 255,
                         .caption = " ",
                         .background = cellBackground(i),
                         .centred = true});
        }
    }
}

// The left part: background panel, buttons, dice, remaining throws and status line.
void addLeftPart(std::vector<ControlEntry> &c)
{
    // This panel is 3855 wide and the scoreboard frame starts at 3840, so the two overlap by 15
    // units, which is one pixel. It has to come before the controls that name it as their parent,
    // so that a single pass through the list meets the parent first.
    c.push_back({.name = board::kBackground,
                 .kind = ControlKind::Panel,
                 .width = 3855,
                 .height = 7575,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Board")});
    // The pressed state stands for silence: the down picture is the one for sound off, and the
    // spoken name "Sound off" is true when the switch is down. Turning the meaning round would
    // need both pictures and the name changed together.
    c.push_back({.name = board::kSoundSwitch,
                 .kind = ControlKind::Ribbon,
                 .parent = board::kBackground,
                 .left = 240,
                 .top = 120,
                 .width = 585,
                 .height = 585,
                 .picture = ":/pictures/sound_on.png",
                 .downPicture = ":/pictures/sound_off.png",
                 .accessibleName = Texts::tr("Sound off")});
    // The gap between the sound switch, which ends at 825, and this button at 1920 is taken by the
    // undo button, which is added later outside this panel.
    c.push_back({.name = board::kNewGameButton,
                 .kind = ControlKind::Command,
                 .parent = board::kBackground,
                 .left = 1920,
                 .top = 0,
                 .width = 900,
                 .height = 1140,
                 .picture = ":/pictures/new_game.png",
                 .accessibleName = Texts::tr("New game")});
    // The caption is only a question mark, so the accessible name carries the meaning for a screen
    // reader.
    c.push_back({.name = board::kHelpButton,
                 .kind = ControlKind::Command,
                 .parent = board::kBackground,
                 .left = 2880,
                 .top = 0,
                 .width = 855,
                 .height = 1140,
                 .caption = "?",
                 .fontFamily = "Arial",
                 .fontPoints = 31.5,
                 .accessibleName = Texts::tr("Rules and hints")});
    c.push_back({.name = board::kDicePanel,
                 .kind = ControlKind::Panel,
                 .parent = board::kBackground,
                 .left = 240,
                 .top = 1440,
                 .width = 975,
                 .height = 4575,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Dice")});
    // Die n stands 720 below the one before, with a gap of 240 between them: die 6 starts at 240 +
    // 3600 = 3840 and ends at 4320, inside the panel's 4575. No accessible name is given, because
    // BoardDie makes its own from the number, face and style.
    for (int n = 1; n <= kDice; ++n) {
        c.push_back({.name = board::die(n),
                     .kind = ControlKind::Die,
                     .parent = board::kDicePanel,
                     .left = 240,
                     .top = 240 + 720 * (n - 1),
                     .width = 480,
                     .height = 480,
                     .background = kFaceGrey});
    }
    // The label and the box that follow are children of this panel, so their places count from its
    // corner.
    c.push_back({.name = board::kRemainPanel,
                 .kind = ControlKind::Panel,
                 .parent = board::kBackground,
                 .left = 1440,
                 .top = 1440,
                 .width = 2055,
                 .height = 855,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Remaining throws")});
    c.push_back({.name = board::kRemainLabel,
                 .kind = ControlKind::Label,
                 .parent = board::kRemainPanel,
                 .left = 120,
                 .top = 240,
                 .width = 1095,
                 .height = 375,
                 .caption = Texts::tr("Remain:"),
                 .background = kFaceGrey,
                 .fontFamily = kSansSerif,
                 .fontPoints = 12});
    // A text box used for display only: readOnly keeps the player from typing a number of throws
    // into it. The name boxes above leave that flag at its default.
    c.push_back({.name = board::kRemainBox,
                 .kind = ControlKind::TextBox,
                 .parent = board::kRemainPanel,
                 .left = 1200,
                 .top = 240,
                 .width = 735,
                 .height = 420,
                 .caption = " ",
                 .foreground = kBlack,
                 .background = kFaceGrey,
                 .fontFamily = kSansSerif,
                 .fontPoints = 12,
                 .readOnly = true,
                 .accessibleName = Texts::tr("Throws left")});
    c.push_back({.name = board::kThrowButton,
                 .kind = ControlKind::Command,
                 .parent = board::kBackground,
                 .left = 2040,
                 .top = 3840,
                 .width = 1080,
                 .height = 795,
                 .picture = ":/pictures/throw.png",
                 .accessibleName = Texts::tr("Throw the dice")});
    // The line where the texts of boardHints appear; it has no caption at the start.
    c.push_back({.name = board::kStatusLine,
                 .kind = ControlKind::Panel,
                 .parent = board::kBackground,
                 .left = 120,
                 .top = 6120,
                 .width = 3615,
                 .height = 315,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Status line")});
}

} // namespace

// Gives the spoken title of a scoreboard row, by cell and not by category row. The sum, bonus and
// total rows are settled first; the other cells are looked up among the categories, so a title
// follows the caption on its button.
QString rowTitle(int cell)
{
    switch (cell) {
    case kSumCell:
        return Texts::tr("Sum");
    case kBonusCell:
        return Texts::tr("Bonus");
    case kTotalCell:
        return Texts::tr("Total");
    default:
        break;
    }
    for (const Category &category : categories()) {
        if (category.cell == cell) {
            // The straights' captions end in a blank that a reader need not speak.
            return gameText(category.caption).trimmed();
        }
    }
    // A cell number that matches no row gives an empty title and no error.
    return {};
}

// The list is made once and lives until the program ends, so references into it stay valid. Its
// texts are translated at the first call, so a translator must be installed before that; one
// installed later does not change them.
const std::vector<ControlEntry> &boardControls()
{
    static const std::vector<ControlEntry> controls = [] {
        std::vector<ControlEntry> c;
        // Bottom of the stacking order first: the left panel lies over the frame's edge, and
        // the undo button over the left panel.
        addScoreboard(c);
        // The strip added next is 1440 by 2880, which is three styles across and six faces down of
        // 480 each, the size of a die on the board. BoardDie reads face and style from the
        // position in this grid, so a new picture must keep the arrangement.
        addLeftPart(c);
        // The face strip, the source of every die drawing. It lies right of the window's edge
        // and is hidden besides: it is never seen.
        c.push_back({.name = board::kFaceStrip,
                     .kind = ControlKind::Picture,
                     .left = 8400,
                     .top = 1560,
                     .width = 1440,
                     .height = 2880,
                     .background = kWhite,
                     .picture = ":/pictures/face_strip.png",
                     .hidden = true,
                     .accessibleName = Texts::tr("Face strip")});
        // No parent is named, so this button is a neighbour of the left panel and not its child.
        // Being last in the list puts it on top; placed earlier, it would be covered by the panel.
        // It spans 960 to 1815, between the sound switch and the new game button.
        c.push_back({.name = board::kUndoButton,
                     .kind = ControlKind::Command,
                     .left = 960,
                     .top = 0,
                     .width = 855,
                     .height = 1155,
                     .picture = ":/pictures/undo.png",
                     .accessibleName = Texts::tr("Undo latest choice")});
        return c;
    }();
    return controls;
}

// Pairs a control's name with the line shown for it. The texts are source strings that still have
// to be translated in the window's context when they are shown. Row 7 is left out, as
// categoryButton(7) is nullptr; the bonus hint hangs on the row's title label. The dice have no
// entries of their own, only their panel has.
const std::vector<HintEntry> &boardHints()
{
    static const std::vector<HintEntry> hints{
        {board::categoryButton(1),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many one:s as possible")},
        {board::categoryButton(2),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many two:s as possible")},
        {board::categoryButton(3),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many three:s as possible")},
        {board::categoryButton(4),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many four:s as possible")},
        {board::categoryButton(5),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many five:s as possible")},
        {board::categoryButton(6),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many six:s as possible")},
        {board::categoryButton(8), QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Two of a kind")},
        {board::categoryButton(9), QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Two pair")},
        {board::categoryButton(10), QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Three pair")},
        {board::categoryButton(11), QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Three of a kind")},
        {board::categoryButton(12), QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Four of a kind")},
        {board::categoryButton(13), QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Five of a kind")},
        {board::categoryButton(14),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Dices 1, 2, 3, 4, 5")},
        {board::categoryButton(15),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Dices 2, 3, 4, 5, 6")},
        {board::categoryButton(16),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Dices 1, 2, 3, 4, 5, 6")},
        {board::categoryButton(17),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Two three of a kind")},
        {board::categoryButton(18),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "A pair and a four of a kind")},
        {board::categoryButton(19),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "A pair and a three of a kind")},
        {board::categoryButton(20),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Six dices of any value")},
        {board::categoryButton(21),
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "All dices of the same value")},
        {board::kSumTitle, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Sum of the cells 1-6")},
        {board::kBonusTitle,
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "If sum exceeds 83 p you get 50 p Bonus")},
        {board::kTotalTitle, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", " Total sum")},
        {board::kThrowButton, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Throw dices")},
        {board::kNewGameButton,
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Start a new game (skips current)")},
        {board::kUndoButton, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Undo latest choice")},
        {board::kHelpButton, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Rules and hints (help)")},
        {board::kSoundSwitch, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", " Turn on/off sound")},
        {board::kDicePanel,
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", " Click on a dice to hold it")},
        {board::kRemainPanel,
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Remaining throws to use")},
        // The bare background: moving off a control onto it empties the status line.
        {board::kBackground, ""},
    };
    return hints;
}

// Menus and items in the order they appear, each parent ahead of its items. A null parent marks a
// menu of the menu bar. The computer speed menu has a parent as well, so it needs a flag of its
// own to be told from an ordinary item.
const std::vector<MenuEntry> &boardMenus()
{
    // The values are given by position, so a new member in the middle of MenuEntry would shift the
    // flags. The speed items name kSpeedMenu twice, first as the parent and last as the action
    // group that ties the three together. An ampersand marks the access key; in the options menu
    // S, C, P and M differ, so one key press picks an item.
    static const std::vector<MenuEntry> menus{
        {board::kMainMenu, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Main"), nullptr},
        // Beside the game's own keys, the ones players know from other programs: Ctrl+H,
        // Ctrl+N, Ctrl+Z and Ctrl+Q. The first key of a list is the one the menu shows.
        {board::kHiscoreItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Hiscore"),
         board::kMainMenu, "Ctrl+H"},
        {board::kStatisticsItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Statistics"),
         board::kMainMenu, "Ctrl+T"},
        {board::kReviewItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Review last game"),
         board::kMainMenu},
        {board::kMainSeparator, "", board::kMainMenu},
        {board::kRestartItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Restart"),
         board::kMainMenu, "Ctrl+N"},
        {board::kUndoItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Undo"), board::kMainMenu,
         "Ctrl+Z"},
        {board::kExitItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Exit"), board::kMainMenu,
         "Ctrl+F4; Ctrl+Q"},
        {board::kOptionsMenu, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Options"), nullptr},
        {board::kSoundItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Sound"),
         board::kOptionsMenu, "F2", true},
        {board::kCoachItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Coach"),
         board::kOptionsMenu, "F3", true},
        {board::kPossibleScoresItem,
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Show &possible scores"), board::kOptionsMenu,
         nullptr, true},
        {board::kSpeedMenu, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Co&mputer speed"),
         board::kOptionsMenu, nullptr, false, true},
        {board::kSpeedSlowItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Slow"),
         board::kSpeedMenu, nullptr, true, false, board::kSpeedMenu},
        {board::kSpeedNormalItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Normal"),
         board::kSpeedMenu, nullptr, true, false, board::kSpeedMenu},
        {board::kSpeedFastItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Fast"),
         board::kSpeedMenu, nullptr, true, false, board::kSpeedMenu},
        {board::kHelpMenu, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Help"), nullptr},
        {board::kHelpItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Help"), board::kHelpMenu,
         "F1"},
        {board::kHelpSeparator, "", board::kHelpMenu},
        {board::kAboutItem, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&About"),
         board::kHelpMenu},
    };
    return menus;
}

// The board's ticking timers with their periods in milliseconds. StatusTimer is not in this table,
// so code that walks it will not meet that name.
const std::vector<TimerEntry> &boardTimers()
{
    // A throw waits for the next tick, so the first two periods bound the delay after a click. The
    // benchmark finds the sound timer by its name and spreads its clicks over the period: phase
    // 0.5 waits 50 ms more.
    static const std::vector<TimerEntry> timers{
        {board::kSoundTimer, 100},
        {board::kRollTimer, 100},
        {board::kPlayerMarkTimer, 1000},
    };
    return timers;
}

// Names the controls in the order Tab visits them, starting with the throw button, the one used in
// every turn. Name boxes, dice and score cells are not in the list.
QStringList boardTabOrder()
{
    QStringList order{board::kThrowButton};
    // The buttons follow the order of categories(), which need not be the order of their control
    // names: "E" is row 1 and "Command3D1" row 19.
    for (const Category &category : categories()) {
        order << board::categoryButton(category.row);
    }
    // The sound switch comes last, so that every control that acts can be reached by Tab.
    order << board::kNewGameButton << board::kHelpButton << board::kUndoButton
          << board::kSoundSwitch;
    // Returned by value, so a caller may alter its copy without touching the next one.
    return order;
}

} // namespace hexaroll
