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
        EXPECT_EQ(c.cell, c.row <= 6 ? c.row - 1 : c.row) << c.caption;
        EXPECT_EQ(categoryOfRow(c.row), &c);
    }
    EXPECT_EQ(categoryOfRow(kBonusRow), nullptr);
    EXPECT_EQ(categoryOfRow(0), nullptr);
    EXPECT_EQ(categoryOfRow(22), nullptr);
    EXPECT_STREQ(all.front().button, "E");
    EXPECT_STREQ(categoryOfRow(19)->button, "Command3D1");
    EXPECT_STREQ(categoryOfRow(14)->caption, "1-5 ");
}
