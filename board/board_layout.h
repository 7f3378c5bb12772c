// The board window's layout as data: every control with its place, captions, colours, fonts
// and pictures, the hints of the status line, the menus, the timers and the Tab order.
// SpelplWindow builds itself from these tables in one loop each.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hexaroll {

// The client area of the window, in twips, and its place on the screen.
inline constexpr int kBoardClientWidth = 7470;
inline constexpr int kBoardClientHeight = 6480;
inline constexpr int kBoardClientLeft = 120;
inline constexpr int kBoardClientTop = 615;

inline const QColor kNameGrey{128, 128, 128};
inline const QColor kNameHighlight{255, 255, 0};
inline const QColor kSumYellow{255, 255, 128};
inline const QColor kBonusCyan{128, 255, 255};
inline const QColor kTitlePurple{128, 0, 128};

enum class ControlKind {
    Panel,     // SSPanel
    Frame,     // SSFrame
    Command,   // SSCommand
    Ribbon,    // SSRibbon
    Die,       // DiePicture
    Picture,   // PictureBox
    Label,     // QLabel
    HintLabel, // HintLabel
    TextBox,   // QLineEdit
    Cell,      // QLabel with a single-line border: a score cell
};

struct ControlEntry
{
    QString name{};
    ControlKind kind{};
    QString parent{}; // empty: the client area of the window
    // Twips within the parent's client area.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString caption{};
    std::optional<QColor> foreground{};
    std::optional<QColor> background{};
    QString fontFamily{}; // empty: the window's font
    double fontPoints = 0;
    QString picture{};     // resource path; the up picture of a ribbon
    QString downPicture{}; // the pressed picture of a ribbon
    bool centred = false;
    bool readOnly = false;
    bool hidden = false;
    QString accessibleName{};
};

// Every control of the window, parents before their children. Siblings stack in table order,
// the later above the earlier, so the undo button comes last: it lies over the left panel.
const std::vector<ControlEntry> &boardControls();

// What a screen reader calls a scoreboard row: the category caption, "Sum", "Bonus", "Total".
QString rowTitle(int cell);

struct HintEntry
{
    const char *control;
    const char *text; // replaces the whole status line; "" clears it
};
const std::vector<HintEntry> &boardHints();

struct MenuEntry
{
    const char *name;
    const char *caption;            // empty for a separator
    const char *menu;               // the menu an item belongs to; nullptr for a menu of the bar
    const char *shortcut = nullptr; // keys separated by "; ", the first the one shown
    bool checkable = false;
    bool submenu = false;        // a menu of its own inside `menu`, which items name as theirs
    const char *group = nullptr; // checkable items of one group: exactly one is checked
};
const std::vector<MenuEntry> &boardMenus();

struct TimerEntry
{
    const char *name;
    int intervalMs;
};
// In the order they are started: within one period Timer1 ticks before Timer2.
const std::vector<TimerEntry> &boardTimers();

// The buttons in the order TAB walks them: the throw button, the category buttons from "One"
// to "Grand", new game, help, undo.
QStringList boardTabOrder();

} // namespace hexaroll
