/*
 * Pins the scoreboard's shared rules: how a number becomes cell text and is read back, which row
 * holds which category, and when the bonus and the ceiling on throws change. The tests call free
 * functions on literal values, so no game has to be set up first.
 */
#include "game_state.h"

#include <gtest/gtest.h>

using namespace hexaroll;

TEST(NumberText, WritesOneBlankBeforeTheDigits)
{
    EXPECT_EQ(numberText(15), " 15");
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(123), " 123");
}

TEST(CellValue, SkipsLeadingBlanksAndReadsTheDigits)
{
    // Only blanks are skipped: a leading tab or sign gives 0. Digits count up to the first other
    // character, and a number too large is held at 32767.
    const struct
    {
        const char *text;
        int value;
    } cases[] = {
        {" 15", 15},
        {" 0", 0},
        {" ", 0},
        {"", 0},
        {"50", 50},
        {"   7", 7},
        {" 12abc", 12},
        {"abc", 0},
        {" -5", 0},
        {"\t5", 0},
        {"99999999999", 32767},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cellValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Categories, NumberTheScoreboardAsTheBoardShowsIt)
{
    const auto &all = categories();
    ASSERT_EQ(all.size(), 20u);
    for (const Category &c : all) {
        // Row 6 is cell 5, while row 14 is cell 14.
        EXPECT_EQ(c.cell, c.row <= 6 ? c.row - 1 : c.row) << c.caption;
        // Compares addresses, so the lookup must return the table's own element, not an equal
        // copy.
        EXPECT_EQ(categoryOfRow(c.row), &c);
    }
    EXPECT_EQ(categoryOfRow(kBonusRow), nullptr);
    EXPECT_EQ(categoryOfRow(0), nullptr);
    EXPECT_EQ(categoryOfRow(22), nullptr);
    EXPECT_STREQ(categoryOfRow(14)->caption, "1-5 ");
}

// The rules every layer reads: a row's category index, the bonus and the throws' ceiling.
TEST(Categories, IndexOfARowIsItsPlaceInBoardOrder)
{
    const auto &all = categories();
    for (int row = -1; row <= 25; ++row) {
        const Category *c = categoryOfRow(row);
        const int index = categoryIndexOfRow(row);
        if (!c) {
            EXPECT_EQ(index, -1) << row;
        } else {
            ASSERT_GE(index, 0) << row;
            EXPECT_EQ(&all[std::size_t(index)], c) << row;
            EXPECT_EQ(index < kUpperCategories, c->row <= 6) << row;
        }
    }
}

TEST(Categories, BonusNeedsAnUpperSumAboveTheThresholdAndThrowsGrowTwoAnEntry)
{
    EXPECT_EQ(upperBonus(0), 0);
    EXPECT_EQ(upperBonus(83), 0);
    EXPECT_EQ(upperBonus(84), 50);
    EXPECT_EQ(upperBonus(126), 50);
    EXPECT_EQ(mostThrows(0), 3);
    EXPECT_EQ(mostThrows(1), 5);
    // 3 + 2 * 19 = 41.
    EXPECT_EQ(mostThrows(19), 41);
}
