// The board window as built: its size and place, its controls, names, colours and focus order.
#include "board_controls.h"
#include "board_layout.h"
#include "board_rig.h"
#include "fonts.h"
#include "game_fonts_check.h"
#include "game_title.h"
#include "ss_ribbon.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

// Positions in this file are measured from the central widget, so the menu bar and the window
// frame do not enter into the expected numbers.
QWidget *client(BoardRig &rig)
{
    return rig.window.centralWidget();
}

// A control's rectangle in the client area's pixels.
QRect inClient(BoardRig &rig, const QString &name)
{
    // A control that is not found gives an empty rectangle, so a comparison with an expected place
    // fails instead of crashing on a null pointer. mapTo needs the central widget to be an
    // ancestor of the control.
    QWidget *w = rig.find(name);
    if (w == nullptr) {
        return {};
    }
    return QRect(w->mapTo(client(rig), QPoint(0, 0)), w->size());
}

TEST(BoardLayout, TheClientAreaHasItsSizeAndPlace)
{
    BoardRig rig;
    EXPECT_EQ(rig.window.objectName(), board::kWindow);
    EXPECT_EQ(rig.window.windowTitle(), versionedTitle());
    // The window icon carries the icon set's small sizes, each drawn at its own size; the
    // large ones (128, 256) come to the desktop from the icon theme, not through the windows.
    const QList<QSize> iconSizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    EXPECT_EQ(rig.window.windowIcon().availableSizes(), iconSizes);
    for (const QSize &size : iconSizes) {
        EXPECT_EQ(rig.window.windowIcon().pixmap(size).size(), size);
    }
    // Asked for more than its largest, the icon gives the largest, never scaled up.
    EXPECT_EQ(rig.window.windowIcon().pixmap(QSize(256, 256)).size(), QSize(64, 64));
    EXPECT_EQ(client(rig)->size(), QSize(498, 432));
    EXPECT_EQ(client(rig)->mapToGlobal(QPoint(0, 0)), QPoint(8, 41));
    // Equal minimum and maximum sizes mean the window cannot be resized, which the fixed pixel
    // positions in the next test rely on.
    EXPECT_EQ(rig.window.minimumSize(), rig.window.maximumSize());
    // QRect::bottom() is top + height - 1, so equality with height() - 1 means the client area
    // reaches the window's last pixel row and nothing lies beneath it.
    EXPECT_EQ(client(rig)->geometry().bottom(), rig.window.height() - 1);
}

TEST(BoardLayout, ControlsSitWhereTheBoardShowsThem)
{
    // The numbers fit a regular grid: cell 0 is level with category button 1 at y 60, and with 16
    // pixels to a row, cell 22 comes to 60 + 22 * 16 = 412. Cells are 17 high, so neighbours share
    // one border line. Columns step by 40 in the same way: 328 for the first, 328 + 3 * 40 = 448
    // for the fourth. The face strip at x 560 lies beyond the client width of 498.
    const struct
    {
        const char *name;
        QRect rect; // pixels in the client area
    } cases[] = {
        {board::kThrowButton, {136, 256, 72, 53}},
        {board::kUndoButton, {64, 0, 57, 77}},
        {board::kSoundSwitch, {16, 8, 39, 39}},
        {board::die(1), {32, 112, 32, 32}},
        {board::die(6), {32, 352, 32, 32}},
        {board::kRemainBox, {176, 112, 49, 28}},
        {board::kStatusLine, {8, 408, 241, 21}},
        {board::categoryButton(1), {264, 60, 65, 17}},
        {board::categoryButton(21), {264, 396, 65, 17}},
        {board::cell(4, 22), {448, 412, 41, 17}},
        {board::nameBox(1), {328, 40, 41, 19}},
        {board::kFaceStrip, {560, 104, 96, 192}},
    };
    BoardRig rig;
    for (const auto &c : cases) {
        EXPECT_EQ(inClient(rig, c.name), c.rect) << c.name;
    }
    // The last row and the status line are fully visible; the left panel and the frame are
    // cut off by the window's edges, not shrunk.
    const QRect area = client(rig)->rect();
    EXPECT_TRUE(area.contains(inClient(rig, board::cell(4, 22))));
    EXPECT_TRUE(area.contains(inClient(rig, board::kStatusLine)));
    EXPECT_EQ(rig.find(board::kBackground)->height(), 505);
    EXPECT_FALSE(rig.find(board::kFaceStrip)->isVisible());
}

// Buttons and cells are numbered differently: "One" is button 1 but cell 0. The loop therefore
// takes both numbers from the category and never works one out from the other. Sum, bonus and
// total are not category buttons, so their cells 6, 7 and 22 are named directly.
TEST(BoardLayout, RowTitlesStandLevelWithTheirCells)
{
    BoardRig rig;
    for (const Category &category : categories()) {
        EXPECT_EQ(inClient(rig, board::categoryButton(category.row)).top(),
                  inClient(rig, board::cell(1, category.cell)).top())
            << board::categoryButton(category.row);
    }
    EXPECT_EQ(inClient(rig, board::kSumTitle).top(), inClient(rig, board::cell(3, 6)).top());
    EXPECT_EQ(inClient(rig, board::kBonusTitle).top(), inClient(rig, board::cell(3, 7)).top());
    EXPECT_EQ(inClient(rig, board::kTotalTitle).top(), inClient(rig, board::cell(3, 22)).top());
}

TEST(BoardLayout, CaptionsAndFonts)
{
    const struct
    {
        const char *name;
        const char *text;
        const char *family; // nullptr: the window's font
        int pixels;
    } cases[] = {
        {board::kTitle, "Hexaroll", "Matura MT Script Capitals", 37},
        {board::kHelpButton, "?", "Arial", 42},
        {board::kRemainLabel, "Remain:", "MS Sans Serif", 16},
        {board::kRemainBox, " 3", "MS Sans Serif", 16},
        {board::categoryButton(1), "One", "MS Sans Serif", 13},
        {board::categoryButton(14), "1-5 ", "MS Sans Serif", 13},
        {board::kBonusTitle, "Bonus", "MS Sans Serif", 13},
        {board::kTotalTitle, "Sum", "MS Sans Serif", 13},
        {board::cell(2, 9), " ", nullptr, 0},
        {board::kThrowButton, "", nullptr, 0},
    };
    BoardRig rig;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Texts are compared untrimmed: the blank in " 3" and the one at the end of "1-5 " are
        // part of the caption.
        EXPECT_EQ(rig.text(c.name), c.text);
        if (c.family != nullptr) {
            EXPECT_EQ(designFontName(rig.find(c.name)->font()), c.family);
            // pixelSize() gives -1 for a font set in points, so this also requires the size to be
            // set in pixels.
            EXPECT_EQ(rig.find(c.name)->font().pixelSize(), c.pixels);
        } else {
            EXPECT_EQ(rig.find(c.name)->font(), rig.window.font());
        }
    }
    EXPECT_EQ(rig.find(board::kTitle)->palette().color(QPalette::WindowText), QColor(128, 0, 128));
}

TEST(BoardLayout, EveryControlWithATextShowsAGameFont)
{
    // Must stand before the rig: the window is then built while this object exists, and is
    // destroyed before it.
    const ForeignAppFont foreign;
    BoardRig rig;
    // The names are joined into one string so that a failure prints which controls are at fault.
    EXPECT_EQ(controlsWithoutGameFont(&rig.window).join(QLatin1String(", ")).toStdString(), "");
}

TEST(BoardLayout, TheScoreCellsAndDiceAreThereByName)
{
    BoardRig rig;
    for (int p = 1; p <= 4; ++p) {
        // Indices 0 to 22 take in the sum, bonus and total cells as well. A blank cell holds one
        // space, not an empty string.
        for (int i = 0; i <= 22; ++i) {
            auto *cell = rig.find<QLabel>(board::cell(p, i));
            ASSERT_NE(cell, nullptr) << p << " " << i;
            EXPECT_EQ(cell->text(), " ");
        }
    }
    for (int k = 1; k <= 6; ++k) {
        ASSERT_NE(rig.die(k), nullptr) << k;
        // Dice take no keyboard focus, which keeps them out of the Tab walk tested below.
        EXPECT_EQ(rig.die(k)->focusPolicy(), Qt::NoFocus);
    }
}

TEST(BoardLayout, BlankCellsOfTheSumAndBonusRowsKeepTheirColours)
{
    const QColor yellow(255, 255, 128);
    const QColor cyan(128, 255, 255);
    const QColor grey(192, 192, 192);
    BoardRig rig;
    // One picture serves all the checks. Its pixels match the rectangles from inClient only at a
    // device pixel ratio of 1.
    const QImage board = client(rig)->grab().toImage();
    for (int p = 1; p <= 4; ++p) {
        // Only the first pair spells out its type; the braces after it rely on that. Rows 0 and 8
        // are ordinary grey cells, there to show that the colours do not spill over to other rows.
        for (const auto &[row, colour] :
             {std::pair{0, grey}, {6, yellow}, {7, cyan}, {8, grey}, {22, yellow}}) {
            const QRect cell = inClient(rig, board::cell(p, row));
            // The centre shows the background because the cell's text is a blank. For the cell at
            // (448, 412), 41 by 17, the centre is (468, 420) and the border pixel is (448, 412)
            // itself.
            EXPECT_EQ(board.pixelColor(cell.center()), colour) << "column " << p << " row " << row;
            EXPECT_EQ(board.pixelColor(cell.topLeft()), QColor(Qt::black))
                << "border of column " << p << " row " << row;
        }
    }
}

TEST(BoardLayout, MenusAndTimers)
{
    const struct
    {
        const char *name;
        const char *menu;
        const char *caption;
        const char *shortcuts; // the first is the one the menu shows
    } items[] = {
        {board::kHiscoreItem, board::kMainMenu, "&Hiscore", "Ctrl+H"},
        {board::kStatisticsItem, board::kMainMenu, "&Statistics", "Ctrl+T"},
        {board::kReviewItem, board::kMainMenu, "&Review last game", ""},
        {board::kMainSeparator, board::kMainMenu, "", ""},
        {board::kRestartItem, board::kMainMenu, "&Restart", "Ctrl+N"},
        {board::kUndoItem, board::kMainMenu, "&Undo", "Ctrl+Z"},
        {board::kExitItem, board::kMainMenu, "&Exit", "Ctrl+F4; Ctrl+Q"},
        {board::kSoundItem, board::kOptionsMenu, "&Sound", "F2"},
        {board::kHelpItem, board::kHelpMenu, "&Help", "F1"},
        {board::kHelpSeparator, board::kHelpMenu, "", ""},
        {board::kAboutItem, board::kHelpMenu, "&About", ""},
    };
    BoardRig rig;
    const QStringList menus{board::kMainMenu, board::kOptionsMenu, board::kHelpMenu};
    const QStringList captions{"&Main", "&Options", "&Help"};
    for (qsizetype i = 0; i < menus.size(); ++i) {
        auto *menu = rig.find<QMenu>(menus[i]);
        ASSERT_NE(menu, nullptr) << menus[i].toStdString();
        EXPECT_EQ(menu->title(), captions[i]);
    }
    for (const auto &item : items) {
        SCOPED_TRACE(item.name);
        auto *action = rig.window.findChild<QAction *>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.caption);
        // An empty caption in the table marks a separator, so the same field decides both checks.
        EXPECT_EQ(action->isSeparator(), *item.caption == '\0');
        // No shortcut is handled apart because splitting an empty string would give a list with
        // one empty key sequence, not an empty list. "Ctrl+F4; Ctrl+Q" splits into two, and their
        // order matters in the comparison.
        const QList<QKeySequence> shortcuts = *item.shortcuts == '\0'
                                                  ? QList<QKeySequence>()
                                                  : QKeySequence::listFromString(item.shortcuts);
        EXPECT_EQ(action->shortcuts(), shortcuts);
        // findChild finds the action anywhere below the window, so its place in the right menu
        // needs a check of its own.
        EXPECT_TRUE(rig.find<QMenu>(item.menu)->actions().contains(action));
    }
    // The items of "&Main" in their order: the undo item stands with the other commands of
    // the game.
    QStringList main;
    for (const QAction *action : rig.find<QMenu>(board::kMainMenu)->actions()) {
        main << action->objectName();
    }
    EXPECT_EQ(main, QStringList({board::kHiscoreItem, board::kStatisticsItem, board::kReviewItem,
                                 board::kMainSeparator, board::kRestartItem, board::kUndoItem,
                                 board::kExitItem}));
    auto *sound = rig.window.findChild<QAction *>(board::kSoundItem);
    EXPECT_TRUE(sound->isCheckable());
    EXPECT_TRUE(sound->isChecked());
    // At the start the menu item is checked while the switch's value is false: the two express the
    // same state in opposite ways.
    EXPECT_FALSE(rig.find<SSRibbon>(board::kSoundSwitch)->value());

    const struct
    {
        const char *name;
        int interval;
    } timers[] = {
        {board::kSoundTimer, 100}, {board::kRollTimer, 100}, {board::kPlayerMarkTimer, 1000}};
    for (const auto &t : timers) {
        auto *timer = rig.window.findChild<QTimer *>(t.name);
        ASSERT_NE(timer, nullptr) << t.name;
        EXPECT_EQ(timer->interval(), t.interval) << t.name;
        // The timers already run once the window is built, before any throw or click.
        EXPECT_TRUE(timer->isActive()) << t.name;
    }
}

TEST(BoardLayout, TabWalksTheButtonsInTheirOrderAndRoundAgain)
{
    QStringList expected;
    for (const Category &category : categories()) {
        expected << board::categoryButton(category.row);
    }
    // The throw button comes last because it has the focus at the start: the first Tab leads to
    // the first category, and as many Tabs as there are entries lead back to it.
    expected << board::kNewGameButton << board::kHelpButton << board::kUndoButton
             << board::kSoundSwitch << board::kThrowButton;
    BoardRig rig;
    // The walk is compared as a whole list, so starting anywhere else would shift each entry; the
    // test stops here instead.
    ASSERT_EQ(rig.focusName(), board::kThrowButton);
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        rig.type(Qt::Key_Tab);
        walked << rig.focusName();
    }
    EXPECT_EQ(walked, expected);
}

TEST(BoardLayout, ControlsHaveNamesAScreenReaderCanSpeak)
{
    // The spoken names carry state too: a cell holding only a blank is read as "empty", and a die
    // gives its face and its style. The first column speaks the player's name, Ann, while the
    // others shown fall back to "Player" and a number.
    const struct
    {
        const char *control;
        const char *name;
    } cases[] = {
        {board::kThrowButton, "Throw the dice"},
        {board::kUndoButton, "Undo latest choice"},
        {board::kNewGameButton, "New game"},
        {board::kHelpButton, "Rules and hints"},
        {board::die(3), "Die 3: three, neutral"},
        {board::cell(1, 0), "Ann, One: empty"},
        {board::cell(3, 13), "Player 3, Fivefold: empty"},
        {board::cell(4, 22), "Player 4, Total: empty"},
        {board::nameBox(2), "Player 2 name"},
    };
    BoardRig rig;
    for (const auto &c : cases) {
        // Qt returns null for a null object, so the assertion below also catches a control that is
        // not found. The interface belongs to Qt and must not be deleted here.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(rig.find(c.control));
        ASSERT_NE(a, nullptr) << c.control;
        EXPECT_EQ(a->text(QAccessible::Name), c.name) << c.control;
    }
}

} // namespace
