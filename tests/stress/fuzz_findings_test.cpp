// Inputs found by fuzz/fuzz_hiscore, kept so the faults stay fixed: a list read from any
// hi.dat text must come back unchanged after a save and a second read.
#include "hiscore_store.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace hexaroll;

TEST(FuzzFindings, HiscoreListSurvivesSaveAndReread)
{
    using namespace std::string_view_literals;
    const std::string_view inputs[] = {
        // A carriage return that does not end a line stays in the name on reading.
        "Anna\r\r\n312\r\n"sv,
        "\"A\rB\"\r\n7\r\n"sv,
    };
    for (const std::string_view text : inputs) {
        const HiscoreList read = parseHiscores(text);
        const HiscoreList reread = parseHiscores(formatHiscores(read));
        for (std::size_t j = 0; j < read.size(); ++j) {
            EXPECT_EQ(reread[j].name, read[j].name) << "place " << j + 1;
            EXPECT_EQ(reread[j].score, read[j].score) << "place " << j + 1;
        }
    }
}
