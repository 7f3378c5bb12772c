// The one record of the game in play, the scoreboard numbering and the number text of cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hexaroll {

inline constexpr int kDice = 6;
inline constexpr int kMaxPlayers = 4;
inline constexpr int kThrowsPerTurn = 3;
inline constexpr int kCategoriesPerPlayer = 20;
inline constexpr int kBonusThreshold = 83; // the upper sum must exceed this
inline constexpr int kBonus = 50;
inline constexpr int kHiscorePlaces = 5;
inline constexpr int kCellCount = 23; // score cells 0..22 per column
inline constexpr int kSumCell = 6;
inline constexpr int kBonusCell = 7;
inline constexpr int kTotalCell = 22;
inline constexpr int kBonusRow = 7;
// Categories 0..5 are the upper ones (rows 1..6, faces 1..6): their sum earns the bonus.
inline constexpr int kUpperCategories = 6;

// The index 0..19 of the category in scoreboard row `row` (rows 1..6 and 8..21; the bonus row
// 7 holds none), or -1 for a row that holds no category.
constexpr int categoryIndexOfRow(int row)
{
    if (row < 1 || row > kCategoriesPerPlayer + 1 || row == kBonusRow) {
        return -1;
    }
    return row < kBonusRow ? row - 1 : row - 2;
}

// The bonus that an upper sum earns: kBonus once it exceeds kBonusThreshold, else 0.
constexpr int upperBonus(int upperSum)
{
    return upperSum > kBonusThreshold ? kBonus : 0;
}

// The most throws a player can have in the account after `entries` entries: every turn takes
// at least one throw and gains kThrowsPerTurn.
constexpr int mostThrows(int entries)
{
    return kThrowsPerTurn + (kThrowsPerTurn - 1) * entries;
}
// The computer players' levels are 1..kComputerLevels; 0 is a person.
inline constexpr int kComputerLevels = 3;

// The look of a die: white with black pips at the start of a turn, green while held, red while
// free (and in every frame of a roll).
enum class DieStyle {
    Neutral,
    Held,
    Free,
};

// What a die picture of the board shows.
struct DieLook
{
    int face = 0; // 1..6; 0 before the board first drew the die
    DieStyle style = DieStyle::Free;
    bool operator==(const DieLook &) const = default;
};

// All fields use the game's own names; arrays are sized so that the game's 1-based indexes
// can be used directly (index 0 is unused unless a comment says otherwise).
struct GameState
{
    int PlayerCount = 0;                                      // 1..4 once the setup is confirmed
    int CurrentPlayer = 0;                                    // 1..PlayerCount
    std::array<std::int16_t, 7> ThrowsLeft{};                 // [1..6]; 5 and 6 are never read
    std::array<std::array<std::int16_t, 25>, 6> ScoreTable{}; // [player 0..5][row 1..24]
    std::array<std::array<std::int16_t, 25>, 6> UsedTable{};  // 0 or 1
    std::array<int, 7> DieValue{};                            // [1..6] 1..6, 0 before any throw
    std::array<int, 7> DieWork{};                             // [1..6] 0..6, scratch of the rules
    std::array<int, 7> DieHeld{};                             // [1..6] 0 or 1
    std::array<DieLook, 7> DieShown{};                        // [1..6] what the board shows
    int MayChoose = 0;
    // 1 once the current player has thrown in this turn; 0 at a turn's start and after an undo.
    // DieWork tells the same until the help window clears it: the dice then stay thrown, but
    // can no longer be held or released before the next throw.
    int Thrown = 0;
    int UndoPlayer = 0; // -1 = nothing to undo
    int UndoRow = 0;
    int UndoCell = 0;
    int SoundOff = 0;
    std::int16_t KindResult = 0;
    std::array<std::string, 5> PlayerName{}; // [1..4], as confirmed in the setup or edited since
    // [1..4]: 0 for a person, else the level of the computer that plays for the player
    // (1 easy, 2 medium, 3 hard). A computer's result does not enter the hi-score list.
    std::array<int, 5> ComputerLevel{};
    std::array<std::string, 6> HiName{};   // [1..5]
    std::array<std::int16_t, 6> HiScore{}; // [1..5]
};

// Which scoring rule a category button enters.
enum class Rule {
    Upper,
    OnePair,
    TwoPair,
    ThreePair,
    OfAKind,
    Straight15,
    Straight26,
    Straight16,
    House,
    Tower,
    Cottage,
    Chance,
};

// One category of the scoreboard, in the order of the board from top to bottom.
struct Category
{
    int row;             // index of ScoreTable / UsedTable, 1..21 (7 is the bonus, no button)
    int cell;            // index of the score cell arrays, 0..21
    const char *caption; // caption of the category's button
    Rule rule;
    int arg; // face for Upper, n for OfAKind, 0 otherwise
};

// The twenty categories in board order: "One" (row 1) first, "Grand" (row 21) last.
const std::array<Category, kCategoriesPerPlayer> &categories();
// The category of a row, or nullptr for row 7 and rows outside 1..21.
const Category *categoryOfRow(int row);

// The part of the state a decision of the current player rests on: the turn, the dice, the
// throws and the used categories, not the holds, which the decision itself changes. Two equal
// snapshots ask for the same decision, so a planner or an adviser can tell when to look again.
std::string decisionSnapshot(const GameState &s);

// The longest name a player can give, in characters: it fits the name boxes, the hi-score
// list and the winner's message, and keeps every save far below the size its reader takes.
inline constexpr int kMaxNameLength = 64;
// `name` cut after kMaxNameLength characters (whole UTF-8 sequences; a name box counts a
// character beyond the basic plane as two, so it never holds more than this keeps).
std::string clipName(std::string_view name);

// A number as shown in a cell or in the remaining-throws box: one blank for the sign of a
// non-negative number, then the digits (" 15", " 0"). Negative numbers show their minus sign.
std::string numberText(int value);
// The numeric value of a cell text: leading blanks skipped, then the digits read; anything
// without leading digits reads 0. Saturates at the 16-bit limit instead of overflowing.
int cellValue(std::string_view text);

inline constexpr std::string_view kEmptyCell = " ";
inline constexpr std::string_view kBonusText = "50";

} // namespace hexaroll
