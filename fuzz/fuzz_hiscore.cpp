// Any bytes as the text of hi.dat: reading never fails, and a list that was read survives a
// save and a second read unchanged, in a text that is never taken for a damaged one.
#include "hiscore_store.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

void printList(const char *title, const hexaroll::HiscoreList &list)
{
    std::fprintf(stderr, "%s:\n", title);
    for (const hexaroll::HiscoreEntry &e : list) {
        std::fprintf(stderr, "  %6d  \"", e.score);
        for (const unsigned char c : e.name) {
            if (c >= 0x20 && c < 0x7f && c != '\\') {
                std::fputc(c, stderr);
            } else {
                std::fprintf(stderr, "\\x%02x", c);
            }
        }
        std::fprintf(stderr, "\"\n");
    }
}

bool sameList(const hexaroll::HiscoreList &a, const hexaroll::HiscoreList &b)
{
    for (std::size_t j = 0; j < a.size(); ++j) {
        if (a[j].name != b[j].name || a[j].score != b[j].score) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const hexaroll::HiscoreList read = hexaroll::parseHiscores(text);

    for (std::size_t j = 1; j < read.size(); ++j) {
        // Merging results relies on the best place first.
        if (read[j - 1].score < read[j].score) {
            printList("not in descending order", read);
            __builtin_trap();
        }
    }
    for (const hexaroll::HiscoreEntry &e : read) {
        // Scores are 16-bit in the game record; anything else would be cut on the way in.
        if (e.score < -32768 || e.score > 32767) {
            printList("score outside 16 bits", read);
            __builtin_trap();
        }
    }

    const std::string saved = hexaroll::formatHiscores(read);
    if (hexaroll::hiscoreTextDamaged(saved)) {
        // The game's own file would be set aside at its next write.
        printList("written as a damaged text", read);
        __builtin_trap();
    }
    const hexaroll::HiscoreList reread = hexaroll::parseHiscores(saved);
    if (!sameList(read, reread)) {
        printList("read from the input", read);
        printList("read back after formatHiscores", reread);
        __builtin_trap();
    }
    return 0;
}
