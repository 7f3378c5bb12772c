/*
 * Covers the high score list from file text to ranking: reading, writing, sorting, merging a
 * game's totals, and telling damaged text from short text. Most tests run a table of cases and
 * compare the lists place by place. The merge relies on a list in descending order, which the
 * reader provides even for damaged or hand-edited files, and one test follows that whole path from
 * file to merged list. Files are written at the paths a GameRig supplies.
 */
#include "fakes.h"
#include "hiscore_store.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

std::string fixture(const char *name)
{
    return std::string(HEXAROLL_FIXTURES) + "/" + name;
}

// Takes at most kHiscorePlaces entries, as the copy does not check the bound. The cases spell out
// every place, so that none is left to a default.
HiscoreList list(std::initializer_list<HiscoreEntry> entries)
{
    HiscoreList l;
    std::copy(entries.begin(), entries.end(), l.begin());
    return l;
}

void expectList(const HiscoreList &got, const HiscoreList &want)
{
    // Compares field by field, so that a failure names the place, counted from 1, and whether the
    // name or the score is wrong.
    for (int j = 0; j < kHiscorePlaces; ++j) {
        EXPECT_EQ(got[j].name, want[j].name) << "place " << j + 1;
        EXPECT_EQ(got[j].score, want[j].score) << "place " << j + 1;
    }
}

// What the reader puts in a place that is missing or has no usable score. Its 0 is sorted like any
// other score, so it lands above a negative one.
const HiscoreEntry abc{"ABC", 0};

} // namespace

TEST(HiscoreFile, ReadsFixtures)
{
    const struct
    {
        const char *file;
        HiscoreList want;
    } cases[] = {
        {"crlf_quoted.dat", list({{"A", 100}, {"B", 80}, {"C", 80}, {"D", 50}, {"E", 20}})},
        {"lf_bare.dat", list({{"Anna", 95}, {"Bo", 60}, {"Cy", 40}, {"Dee", 30}, {"Ed", 10}})},
        {"short.dat", list({{"A", 100}, {"B", 80}, abc, abc, abc})},
        // Not a number, out of the 16-bit range, negative (readable), trailing junk, blanks;
        // then in order of score.
        {"garbled.dat", list({{"E", 5}, abc, abc, abc, {"C", -7}})},
        {"binary.dat", list({abc, abc, abc, abc, abc})},
        {"does-not-exist.dat", list({abc, abc, abc, abc, abc})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        expectList(readHiscoreFile(fixture(c.file)), c.want);
    }
}

TEST(HiscoreFile, WritesTenCrlfLinesWithQuotedNamesAndReadsThemBack)
{
    GameRig rig;
    // The names hold what could upset a format of quoted lines: inner quotes, a line break and
    // nothing at all.
    const HiscoreList l =
        list({{"A", 100}, {"say \"hi\"", 80}, {"two\r\nlines", 70}, {"", 0}, {"E", -3}});
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath, l));
    // Each character of the line break becomes a blank, so "two\r\nlines" gets two; kept as it
    // was, it would split the name and shift every line after it. Inner quotes are written without
    // any escape.
    EXPECT_EQ(readText(rig.hiPath), "\"A\"\r\n100\r\n\"say \"hi\"\"\r\n80\r\n\"two  lines\"\r\n70\r\n"
                                 "\"\"\r\n0\r\n\"E\"\r\n-3\r\n");
    // Only the outer pair of quotes is taken off, so the inner ones survive, while the line break
    // stays two blanks.
    expectList(readHiscoreFile(rig.hiPath),
               list({{"A", 100}, {"say \"hi\"", 80}, {"two  lines", 70}, {"", 0}, {"E", -3}}));
    // The temporary file beside the list must not outlive a successful save.
    EXPECT_FALSE(std::filesystem::exists(rig.hiPath + ".new"));
}

TEST(HiscoreFile, AFailedSaveLeavesTheOldFileWhole)
{
    GameRig rig;
    const HiscoreList old = list({{"Old", 9}, abc, abc, abc, abc});
    ASSERT_TRUE(writeHiscoreFile(rig.hiPath, old));
    const std::string before = readText(rig.hiPath);
    {
        RefusedWrites full; // as on a full disk
        EXPECT_FALSE(writeHiscoreFile(rig.hiPath, resetHiscoreList()));
    }
    EXPECT_EQ(readText(rig.hiPath), before);
    // Counts everything in the folder: the old list must be the one entry, so a leftover is
    // noticed under whatever name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rig.dir),
                            std::filesystem::directory_iterator()),
              1)
        << "the new file that could not be written is gone";
    // Nor can a file be saved into a folder that does not exist.
    EXPECT_FALSE(writeHiscoreFile(rig.dir + "/missing/hi.dat", old));
}

TEST(HiscoreList, InsertResultsMergesInPlayerOrder)
{
    // An entry takes a place only from a strictly lower score, and the one it pushes out is
    // carried down by the same rule. With 90, F takes B's place, B passes C (80 is not above 80)
    // and takes D's, D takes E's, and E drops out.
    const HiscoreList base = list({{"A", 100}, {"B", 80}, {"C", 80}, {"D", 50}, {"E", 20}});
    const struct
    {
        const char *what;
        HiscoreList start;
        std::array<int, 4> totals;
        bool changed;
        HiscoreList want;
    } cases[] = {
        {"carried entry passes an equal score",
         base,
         {90, 0, 0, 0},
         true,
         list({{"A", 100}, {"F", 90}, {"C", 80}, {"B", 80}, {"D", 50}})},
        {"an equal total goes below",
         base,
         {80, 0, 0, 0},
         true,
         list({{"A", 100}, {"B", 80}, {"C", 80}, {"F", 80}, {"D", 50}})},
        {"equal qualifying totals: lower player first",
         base,
         {60, 60, 0, 0},
         true,
         list({{"A", 100}, {"B", 80}, {"C", 80}, {"F", 60}, {"G", 60}})},
        {"nothing enters", base, {20, 10, 0, 0}, false, base},
        {"after a reset any total above 0 enters",
         resetHiscoreList(),
         {1, 0, 0, 0},
         true,
         list({{"F", 1}, abc, abc, abc, abc})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GameState s;
        setHiscores(s, c.start);
        // The result tells whether any total got in. In the case where nothing enters, 20 only
        // equals the last score and so stays out.
        EXPECT_EQ(InsertResults(s, c.totals, {"F", "G", "H", "I"}), c.changed);
        expectList(hiscoresOf(s), c.want);
    }
}

TEST(HiscoreFile, ReadsIntoDescendingOrderKeepingTheOrderOfEqualScores)
{
    // The sort is stable: B and D, both 50, keep their order from the file. A place with a broken
    // score becomes ABC with 0 and sinks below the real scores, so it leaves no gap in the middle.
    const struct
    {
        const char *what;
        const char *text;
        HiscoreList want;
    } cases[] = {
        {"a damaged middle place", "A\n100\nB\nbroken\nC\n80\nD\n50\nE\n20\n",
         list({{"A", 100}, {"C", 80}, {"D", 50}, {"E", 20}, abc})},
        {"a list edited by hand", "A\n20\nB\n50\nC\n100\nD\n50\nE\n80\n",
         list({{"C", 100}, {"E", 80}, {"B", 50}, {"D", 50}, {"A", 20}})},
        {"a negative score above zeros", "A\n-5\nB\n0\nC\n0\n",
         list({{"B", 0}, {"C", 0}, abc, abc, {"A", -5}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectList(parseHiscores(c.text), c.want);
    }
}

TEST(HiscoreList, ATotalRanksAgainstAListReadFromADamagedFile)
{
    GameRig rig;
    {
        // Binary mode writes the CRLF pairs exactly as given. The block closes the stream, so the
        // text is in the file before it is loaded.
        std::ofstream out(rig.hiPath, std::ios::binary);
        out << "\"A\"\r\n100\r\n\"B\"\r\n\r\n\"C\"\r\n80\r\n\"D\"\r\n50\r\n\"E\"\r\n20\r\n";
    }
    GameState s;
    LoadHiscores(s, rig.hiPath);
    // B's empty score line makes the loaded scores 100, 80, 50, 20, 0. The 30 takes E's place, E
    // moves to the last one and the ABC filler drops out. Left unsorted, the filler's 0 in second
    // place would have let 30 in above C.
    EXPECT_TRUE(InsertResults(s, {30, 0, 0, 0}, {"F", "G", "H", "I"}));
    expectList(hiscoresOf(s), list({{"A", 100}, {"C", 80}, {"D", 50}, {"F", 30}, {"E", 20}}));
}

// Whether a file's text is set aside before it is written over. A file that ends early reads
// as a short list on purpose; only text the reader has to throw away counts as damaged.
TEST(HiscoreFile, TellsADamagedTextFromAShortOne)
{
    const std::string good = formatHiscores(
        list({{"A", 100}, {"B", 80}, {"C", 80}, {"D", 50}, {"E", 20}}));
    const struct
    {
        // A std::string and not a C string, because one case contains a zero byte that would end
        // the text early.
        std::string text;
        bool damaged;
    } cases[] = {
        {good, false},
        {"", false},
        {"\r\n\r\n", false},
        {"A\n100\nB\n80\n", false},                  // two places, LF, bare names
        {"\"A\"\r\n100\r\n\"B\"\r\n80\r\n\"C\"\r\n", false}, // cut after a name
        {good + "\r\n  \r\n", false},                 // blank lines after the list
        {good.substr(0, good.size() - 2), false},       // no line break after the last score
        {"\"A\"\r\n +7 \r\n", false},                  // a score with blanks and a sign
        {"\"A\"\r\n-5\r\n", false},
        {"\"A\"\r\nlots\r\n", true},                   // not a number
        {"\"A\"\r\n40000\r\n", true},                  // out of the 16-bit range
        {"\"A\"\r\n12x\r\n", true},
        {"\"A\"\r\n\r\n\"B\"\r\n80\r\n", true},      // an empty score line
        {good + "\"F\"\r\n10\r\n", true},             // more than five places
        {"just one line of text", true},
        {std::string("\0\xff\xfe\"\n\n\r\r\n\x01", 10), true},
        {std::string(3000, 'x'), true},
    };
    for (const auto &c : cases) {
        // Prints control and non-text bytes as escapes, so the trace of a failing case stays
        // readable.
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(hiscoreTextDamaged(c.text), c.damaged);
    }
    // The game's own text is never damaged, whatever the names hold.
    EXPECT_FALSE(hiscoreTextDamaged(
        formatHiscores(list({{"", 0}, {"\"q\"", -1}, {"a\r\nb", 5}, {"12", 3}, {" ", 2}}))));
}

TEST(HiscoreList, RowTextIsScoreTwoBlanksName)
{
    // The score comes first and is not padded to a width.
    EXPECT_EQ(hiscoreRowText({"X", 123}), "123  X");
    EXPECT_EQ(hiscoreRowText({"ABC", 0}), "0  ABC");
}
