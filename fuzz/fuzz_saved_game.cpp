// Any bytes as the text of game.json: reading never crashes, a save it accepts is a game that
// could have come from play, and it survives being written and read again unchanged.
#include "saved_game.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<hexaroll::SavedGame> read = hexaroll::parseSavedGame(text);
    if (!read) {
        return 0;
    }
    if (const std::string wrong = hexaroll::inconsistencyOf(*read); !wrong.empty()) {
        std::fprintf(stderr, "accepted an inconsistent game: %s\n", wrong.c_str());
        __builtin_trap();
    }
    const std::string saved = hexaroll::formatSavedGame(*read);
    std::string why;
    const std::optional<hexaroll::SavedGame> reread = hexaroll::parseSavedGame(saved, &why);
    if (!reread || !(*reread == *read)) {
        std::fprintf(stderr, "the game read does not read back (%s):\n%s\n", why.c_str(),
                     saved.c_str());
        __builtin_trap();
    }
    if (hexaroll::formatSavedGame(*reread) != saved) {
        std::fprintf(stderr, "writing the game twice gives two texts\n");
        __builtin_trap();
    }
    return 0;
}
