#include "board_layout.h"

#include "bevel.h"
#include "game_state.h"
#include "game_text.h"

#include <QCoreApplication>

namespace hexaroll {

namespace {

// The board's own texts, translated in the board window's context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(hexaroll::SpelplWindow)
};

const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QColor kBlack{0, 0, 0};
const QColor kWhite{255, 255, 255};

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
    c.push_back({.name = "Frame3D1",
                 .kind = ControlKind::Frame,
                 .left = 3840,
                 .top = -240,
                 .width = 4575,
                 .height = 6975,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Scoreboard")});
    c.push_back({.name = "Label21",
                 .kind = ControlKind::Label,
                 .parent = "Frame3D1",
                 .left = 120,
                 .top = 150,
                 .width = 3555,
                 .height = 615,
                 .caption = "Hexaroll",
                 .foreground = kTitlePurple,
                 .background = kFaceGrey,
                 .fontFamily = "Matura MT Script Capitals",
                 .fontPoints = 27.75});
    for (int p = 1; p <= kMaxPlayers; ++p) {
        c.push_back({.name = QStringLiteral("Text%1").arg(p),
                     .kind = ControlKind::TextBox,
                     .parent = "Frame3D1",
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
    for (const Category &category : categories()) {
        c.push_back({.name = category.button,
                     .kind = ControlKind::Command,
                     .parent = "Frame3D1",
                     .left = 120,
                     .top = rowTop(category.cell),
                     .width = 975,
                     .height = 255,
                     .caption = gameText(category.caption),
                     .fontFamily = kSansSerif,
                     .fontPoints = 9.75});
    }
    const struct
    {
        const char *name;
        int cell;
        const char *caption;
    } titles[] = {{"Label5", kSumCell, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Sum")},
                  {"Label6", kBonusCell, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Bonus")},
                  {"Label7", kTotalCell, QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Sum")}};
    for (const auto &title : titles) {
        c.push_back({.name = title.name,
                     .kind = ControlKind::HintLabel,
                     .parent = "Frame3D1",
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
    c.push_back({.name = "Panel3D1",
                 .kind = ControlKind::Panel,
                 .parent = "Frame3D1",
                 .left = 1080,
                 .top = 1140,
                 .width = 2415,
                 .height = 5550,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Score cells")});
    // Neighbouring cells overlap by one pixel, so that their borders coincide.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        for (int i = 0; i < kCellCount; ++i) {
            c.push_back({.name = cellName(p, i),
                         .kind = ControlKind::Cell,
                         .parent = "Panel3D1",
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
    c.push_back({.name = "Panel3D2",
                 .kind = ControlKind::Panel,
                 .width = 3855,
                 .height = 7575,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Board")});
    c.push_back({.name = "GroupPush3D1",
                 .kind = ControlKind::Ribbon,
                 .parent = "Panel3D2",
                 .left = 240,
                 .top = 120,
                 .width = 585,
                 .height = 585,
                 .picture = ":/pictures/sound_on.png",
                 .downPicture = ":/pictures/sound_off.png",
                 .accessibleName = Texts::tr("Sound off")});
    c.push_back({.name = "Command3D25",
                 .kind = ControlKind::Command,
                 .parent = "Panel3D2",
                 .left = 1920,
                 .top = 0,
                 .width = 900,
                 .height = 1140,
                 .picture = ":/pictures/new_game.png",
                 .accessibleName = Texts::tr("New game")});
    c.push_back({.name = "Command3D26",
                 .kind = ControlKind::Command,
                 .parent = "Panel3D2",
                 .left = 2880,
                 .top = 0,
                 .width = 855,
                 .height = 1140,
                 .caption = "?",
                 .fontFamily = "Arial",
                 .fontPoints = 31.5,
                 .accessibleName = Texts::tr("Rules and hints")});
    c.push_back({.name = "Panel3D3",
                 .kind = ControlKind::Panel,
                 .parent = "Panel3D2",
                 .left = 240,
                 .top = 1440,
                 .width = 975,
                 .height = 4575,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Dice")});
    for (int n = 1; n <= kDice; ++n) {
        c.push_back({.name = QStringLiteral("Die%1").arg(n),
                     .kind = ControlKind::Die,
                     .parent = "Panel3D3",
                     .left = 240,
                     .top = 240 + 720 * (n - 1),
                     .width = 480,
                     .height = 480,
                     .background = kFaceGrey});
    }
    c.push_back({.name = "Panel3D4",
                 .kind = ControlKind::Panel,
                 .parent = "Panel3D2",
                 .left = 1440,
                 .top = 1440,
                 .width = 2055,
                 .height = 855,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Remaining throws")});
    c.push_back({.name = "Label8",
                 .kind = ControlKind::Label,
                 .parent = "Panel3D4",
                 .left = 120,
                 .top = 240,
                 .width = 1095,
                 .height = 375,
                 .caption = Texts::tr("Remain:"),
                 .background = kFaceGrey,
                 .fontFamily = kSansSerif,
                 .fontPoints = 12});
    c.push_back({.name = "Text5",
                 .kind = ControlKind::TextBox,
                 .parent = "Panel3D4",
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
    c.push_back({.name = "Command3D24",
                 .kind = ControlKind::Command,
                 .parent = "Panel3D2",
                 .left = 2040,
                 .top = 3840,
                 .width = 1080,
                 .height = 795,
                 .picture = ":/pictures/throw.png",
                 .accessibleName = Texts::tr("Throw the dice")});
    c.push_back({.name = "Panel1",
                 .kind = ControlKind::Panel,
                 .parent = "Panel3D2",
                 .left = 120,
                 .top = 6120,
                 .width = 3615,
                 .height = 315,
                 .background = kFaceGrey,
                 .accessibleName = Texts::tr("Status line")});
}

} // namespace

QString cellName(int player, int cell)
{
    return QStringLiteral("Label%1[%2]").arg(player).arg(cell);
}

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
    return {};
}

const std::vector<ControlEntry> &boardControls()
{
    static const std::vector<ControlEntry> controls = [] {
        std::vector<ControlEntry> c;
        // Bottom of the stacking order first: the left panel lies over the frame's edge, and
        // the undo button over the left panel.
        addScoreboard(c);
        addLeftPart(c);
        // The face strip, the source of every die drawing. It lies right of the window's edge
        // and is hidden besides: it is never seen.
        c.push_back({.name = "DiePic",
                     .kind = ControlKind::Picture,
                     .left = 8400,
                     .top = 1560,
                     .width = 1440,
                     .height = 2880,
                     .background = kWhite,
                     .picture = ":/pictures/face_strip.png",
                     .hidden = true,
                     .accessibleName = Texts::tr("Face strip")});
        c.push_back({.name = "Command3D19",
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

const std::vector<HintEntry> &boardHints()
{
    static const std::vector<HintEntry> hints{
        {"E", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many one:s as possible")},
        {"Command3D2",
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many two:s as possible")},
        {"Command3D3",
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many three:s as possible")},
        {"Command3D4",
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many four:s as possible")},
        {"Command3D5",
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many five:s as possible")},
        {"Command3D6",
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Save as many six:s as possible")},
        {"Command3D7", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Two of a kind")},
        {"Command3D8", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Two pair")},
        {"Command3D9", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Three pair")},
        {"Command3D10", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Three of a kind")},
        {"Command3D11", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Four of a kind")},
        {"Command3D12", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Five of a kind")},
        {"Command3D13", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Dices 1, 2, 3, 4, 5")},
        {"Command3D14", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Dices 2, 3, 4, 5, 6")},
        {"Command3D15", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Dices 1, 2, 3, 4, 5, 6")},
        {"Command3D16", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Two three of a kind")},
        {"Command3D17", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "A pair and a four of a kind")},
        {"Command3D1", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "A pair and a three of a kind")},
        {"Command3D28", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Six dices of any value")},
        {"Command3D29", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "All dices of the same value")},
        {"Label5", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Sum of the cells 1-6")},
        {"Label6",
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "If sum exceeds 83 p you get 50 p Bonus")},
        {"Label7", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", " Total sum")},
        {"Command3D24", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Throw dices")},
        {"Command3D25",
         QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Start a new game (skips current)")},
        {"Command3D19", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Undo latest choice")},
        {"Command3D26", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Rules and hints (help)")},
        {"GroupPush3D1", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", " Turn on/off sound")},
        {"Panel3D3", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", " Click on a dice to hold it")},
        {"Panel3D4", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Remaining throws to use")},
        // The bare background: moving off a control onto it empties the status line.
        {"Panel3D2", ""},
    };
    return hints;
}

const std::vector<MenuEntry> &boardMenus()
{
    static const std::vector<MenuEntry> menus{
        {"ark", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Main"), nullptr},
        // Beside the game's own keys, the ones players know from other programs: Ctrl+H,
        // Ctrl+N, Ctrl+Z and Ctrl+Q. The first key of a list is the one the menu shows.
        {"h", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Hiscore"), "ark", "Ctrl+H"},
        {"statistics", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Statistics"), "ark", "Ctrl+T"},
        {"review", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Review last game"), "ark"},
        {"av_sel", "", "ark"},
        {"omst", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Restart"), "ark", "Ctrl+N"},
        {"angra", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Undo"), "ark", "Ctrl+Z"},
        {"av", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Exit"), "ark", "Ctrl+F4; Ctrl+Q"},
        {"v", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Options"), nullptr},
        {"ljud", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Sound"), "v", "F2", true},
        {"coach", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Coach"), "v", "F3", true},
        {"possibleScores", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Show &possible scores"),
         "v", nullptr, true},
        {"speed", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "Co&mputer speed"), "v", nullptr,
         false, true},
        {"speedSlow", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Slow"), "speed", nullptr, true,
         false, "speed"},
        {"speedNormal", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Normal"), "speed", nullptr,
         true, false, "speed"},
        {"speedFast", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Fast"), "speed", nullptr, true,
         false, "speed"},
        {"hj", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Help"), nullptr},
        {"hjelp", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&Help"), "hj", "F1"},
        {"om_sel", "", "hj"},
        {"om", QT_TRANSLATE_NOOP("hexaroll::SpelplWindow", "&About"), "hj"},
    };
    return menus;
}

const std::vector<TimerEntry> &boardTimers()
{
    static const std::vector<TimerEntry> timers{
        {"Timer1", 100},
        {"Timer2", 100},
        {"Timer3", 1000},
    };
    return timers;
}

QStringList boardTabOrder()
{
    QStringList order{QStringLiteral("Command3D24")};
    for (const Category &category : categories()) {
        order << QString::fromLatin1(category.button);
    }
    // The sound switch comes last, so that every control that acts can be reached by Tab.
    order << QStringLiteral("Command3D25") << QStringLiteral("Command3D26")
          << QStringLiteral("Command3D19") << QStringLiteral("GroupPush3D1");
    return order;
}

} // namespace hexaroll
