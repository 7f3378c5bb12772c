// The control names of the board window SPELPL: each widget's objectName, by which the tests,
// the benchmarks and screen-reader tools find it. docs/controls.md says what each one is.
// Plain C++ without Qt, so that anything can include it.
#pragma once

#include <array>
#include <string_view>

namespace hexaroll::board {

inline constexpr char kWindow[] = "SPELPL";
// The central widget that holds every control.
inline constexpr char kClient[] = "client";

// The scoreboard: its frame, title, the row titles of the sums and the panel of score cells.
inline constexpr char kScoreboard[] = "Frame3D1";
inline constexpr char kTitle[] = "Label21";
inline constexpr char kSumTitle[] = "Label5";
inline constexpr char kBonusTitle[] = "Label6";
inline constexpr char kTotalTitle[] = "Label7";
inline constexpr char kScoreCells[] = "Panel3D1";

// The left part: its background panel and what lies on it.
inline constexpr char kBackground[] = "Panel3D2";
inline constexpr char kSoundSwitch[] = "GroupPush3D1";
inline constexpr char kNewGameButton[] = "Command3D25";
inline constexpr char kHelpButton[] = "Command3D26";
inline constexpr char kUndoButton[] = "Command3D19";
inline constexpr char kThrowButton[] = "Command3D24";
inline constexpr char kDicePanel[] = "Panel3D3";
inline constexpr char kRemainPanel[] = "Panel3D4";
inline constexpr char kRemainLabel[] = "Label8";
// The box that shows the throws left.
inline constexpr char kRemainBox[] = "Text5";
inline constexpr char kStatusLine[] = "Panel1";
// The hidden face strip every die drawing comes from.
inline constexpr char kFaceStrip[] = "DiePic";

// The name box of player 1..4.
constexpr const char *nameBox(int player)
{
    constexpr std::array<const char *, 4> names{"Text1", "Text2", "Text3", "Text4"};
    return names[std::size_t(player - 1)];
}

// Die 1..6, top to bottom.
constexpr const char *die(int n)
{
    constexpr std::array<const char *, 6> names{"Die1", "Die2", "Die3", "Die4", "Die5", "Die6"};
    return names[std::size_t(n - 1)];
}

// The category button of scoreboard row 1..21 ("One" .. "Grand"); nullptr for row 7, the
// bonus, which has no button. The names are not in row order: "One" is E and "Cottage"
// Command3D1.
constexpr const char *categoryButton(int row)
{
    constexpr std::array<const char *, 22> names{
        nullptr,       "E",           "Command3D2",  "Command3D3",  "Command3D4",  "Command3D5",
        "Command3D6",  nullptr,       "Command3D7",  "Command3D8",  "Command3D9",  "Command3D10",
        "Command3D11", "Command3D12", "Command3D13", "Command3D14", "Command3D15", "Command3D16",
        "Command3D17", "Command3D1",  "Command3D28", "Command3D29"};
    return row >= 1 && row <= 21 ? names[std::size_t(row)] : nullptr;
}

inline constexpr int kCellColumns = 4; // one a player
inline constexpr int kCellRows = 23;   // 0..5 upper, 6 sum, 7 bonus, 8..21 lower, 22 total

namespace detail {

// "Label<player>[<cell>]" for every cell, made once at compile time.
struct CellNames
{
    std::array<std::array<std::array<char, 12>, kCellRows>, kCellColumns> text{};
};

constexpr CellNames makeCellNames()
{
    CellNames names;
    for (int p = 0; p < kCellColumns; ++p) {
        for (int c = 0; c < kCellRows; ++c) {
            auto &out = names.text[std::size_t(p)][std::size_t(c)];
            std::size_t n = 0;
            for (char ch : std::string_view("Label")) {
                out[n++] = ch;
            }
            out[n++] = char('1' + p);
            out[n++] = '[';
            if (c >= 10) {
                out[n++] = char('0' + c / 10);
            }
            out[n++] = char('0' + c % 10);
            out[n++] = ']';
        }
    }
    return names;
}

inline constexpr CellNames kCellNames = makeCellNames();

} // namespace detail

// Score cell `cell` (0..22) of the column of `player` (1..4): "Label2[7]".
constexpr const char *cell(int player, int cell)
{
    return detail::kCellNames.text[std::size_t(player - 1)][std::size_t(cell)].data();
}

// The menus and their items.
inline constexpr char kMainMenu[] = "ark";
inline constexpr char kHiscoreItem[] = "h";
inline constexpr char kStatisticsItem[] = "statistics";
inline constexpr char kReviewItem[] = "review";
inline constexpr char kMainSeparator[] = "av_sel";
inline constexpr char kRestartItem[] = "omst";
inline constexpr char kUndoItem[] = "angra";
inline constexpr char kExitItem[] = "av";
inline constexpr char kOptionsMenu[] = "v";
inline constexpr char kSoundItem[] = "ljud";
inline constexpr char kCoachItem[] = "coach";
inline constexpr char kPossibleScoresItem[] = "possibleScores";
// The computer speed submenu; its action group bears the same name.
inline constexpr char kSpeedMenu[] = "speed";
inline constexpr char kSpeedSlowItem[] = "speedSlow";
inline constexpr char kSpeedNormalItem[] = "speedNormal";
inline constexpr char kSpeedFastItem[] = "speedFast";
inline constexpr char kHelpMenu[] = "hj";
inline constexpr char kHelpItem[] = "hjelp";
inline constexpr char kHelpSeparator[] = "om_sel";
inline constexpr char kAboutItem[] = "om";

// The timers: the throw sound's tick, the roll's tick, the mark of the player whose turn it
// is, and the one that takes a passing message off the status line.
inline constexpr char kSoundTimer[] = "Timer1";
inline constexpr char kRollTimer[] = "Timer2";
inline constexpr char kPlayerMarkTimer[] = "Timer3";
inline constexpr char kStatusTimer[] = "StatusTimer";

} // namespace hexaroll::board
