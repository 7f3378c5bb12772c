/*
 * Holds the constant table of categories with its lookup by row, and the small conversions around
 * the game's record: numbers to cell text and back, names cut to length, and the state behind a
 * decision packed into bytes. The functions keep no state between calls. cellValue() reads back
 * what numberText() wrote for 0 to 32767.
 */
#include "game_state.h"

#include "translatable.h"

#include <limits>

namespace hexaroll {

const std::array<Category, kCategoriesPerPlayer> &categories()
{
    // The order must agree with categoryIndexOfRow(): row 8 stands at index 6 because row 7 has no
    // entry. Cells run one behind the rows up to row 6 and equal them from row 8 on, which leaves
    // cells 6 and 7 to the sum and the bonus.
    static const std::array<Category, kCategoriesPerPlayer> table{{
        {1, 0, HEXAROLL_TR_NOOP("Game", "One"), Rule::Upper, 1},
        {2, 1, HEXAROLL_TR_NOOP("Game", "Two"), Rule::Upper, 2},
        {3, 2, HEXAROLL_TR_NOOP("Game", "Three"), Rule::Upper, 3},
        {4, 3, HEXAROLL_TR_NOOP("Game", "Four"), Rule::Upper, 4},
        {5, 4, HEXAROLL_TR_NOOP("Game", "Five"), Rule::Upper, 5},
        {6, 5, HEXAROLL_TR_NOOP("Game", "Six"), Rule::Upper, 6},
        {8, 8, HEXAROLL_TR_NOOP("Game", "1 Pair"), Rule::OnePair, 0},
        {9, 9, HEXAROLL_TR_NOOP("Game", "2 Pair"), Rule::TwoPair, 0},
        {10, 10, HEXAROLL_TR_NOOP("Game", "3 Pair"), Rule::ThreePair, 0},
        {11, 11, HEXAROLL_TR_NOOP("Game", "Threefold"), Rule::OfAKind, 3},
        {12, 12, HEXAROLL_TR_NOOP("Game", "Fourfold"), Rule::OfAKind, 4},
        {13, 13, HEXAROLL_TR_NOOP("Game", "Fivefold"), Rule::OfAKind, 5},
        {14, 14, HEXAROLL_TR_NOOP("Game", "1-5 "), Rule::Straight15, 0},
        {15, 15, HEXAROLL_TR_NOOP("Game", "2-6 "), Rule::Straight26, 0},
        {16, 16, HEXAROLL_TR_NOOP("Game", "1-6 "), Rule::Straight16, 0},
        {17, 17, HEXAROLL_TR_NOOP("Game", "House"), Rule::House, 0},
        {18, 18, HEXAROLL_TR_NOOP("Game", "Tower"), Rule::Tower, 0},
        {19, 19, HEXAROLL_TR_NOOP("Game", "Cottage"), Rule::Cottage, 0},
        {20, 20, HEXAROLL_TR_NOOP("Game", "Chance"), Rule::Chance, 0},
        {21, 21, HEXAROLL_TR_NOOP("Game", "Grand"), Rule::OfAKind, 6},
    }};
    return table;
}

const Category *categoryOfRow(int row)
{
    for (const Category &c : categories()) {
        if (c.row == row) {
            return &c;
        }
    }
    return nullptr;
}

std::string numberText(int value)
{
    if (value < 0) {
        return std::to_string(value);
    }
    // Appended rather than " " + to_string(): GCC 12 at -O3 warns (-Wrestrict, falsely) on the
    // insert at the front that operator+ does.
    std::string text(1, ' ');
    text += std::to_string(value);
    return text;
}

int cellValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    constexpr int limit = std::numeric_limits<std::int16_t>::max();
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after every digit, so value is at most 32767 before the next multiplication and
        // cannot overflow an int: "40000" passes 4000, then returns 32767.
        if (value > limit) {
            return limit;
        }
    }
    return value;
}

std::string clipName(std::string_view name)
{
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Every byte but a continuation byte (10xxxxxx) begins a character.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++characters > kMaxNameLength) {
            // Reached at the first byte of character 65, so all bytes of character 64 are kept.
            return std::string(name.substr(0, i));
        }
    }
    return std::string(name);
}

std::string decisionSnapshot(const GameState &s)
{
    std::string bytes;
    // Raw bytes without separators suffice because every field has a fixed size; snapshots are for
    // comparing within the running program, not for storing.
    auto add = [&bytes](const auto &value) {
        bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
    };
    add(s.CurrentPlayer);
    add(s.MayChoose);
    add(s.Thrown);
    add(s.DieValue);
    add(s.DieWork);
    add(s.ThrowsLeft);
    add(s.UsedTable);
    return bytes;
}

} // namespace hexaroll
