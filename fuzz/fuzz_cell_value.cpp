// Any bytes as the text of a score cell: cellValue agrees with a plain reading of the
// convention (blanks, then digits, capped at 32767), and reads back every number the board
// writes with numberText.
#include "game_state.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr int kLimit = 32767;

// Counts significant digits instead of accumulating, so it cannot share an overflow or
// off-by-one with the implementation under test.
int expectedValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    while (i < text.size() && text[i] == '0') {
        ++i;
    }
    std::string digits;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        digits += text[i++];
    }
    if (digits.size() > 5) {
        return kLimit;
    }
    const int value = digits.empty() ? 0 : std::stoi(digits);
    return value > kLimit ? kLimit : value;
}

void fail(const char *what, std::string_view text, int got, int expected)
{
    std::fprintf(stderr, "%s: text of %zu bytes, cellValue %d, expected %d\n", what, text.size(),
                 got, expected);
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const int value = hexaroll::cellValue(text);
    if (value < 0 || value > kLimit) {
        fail("value outside 0..32767", text, value, expectedValue(text));
    }
    const int expected = expectedValue(text);
    if (value != expected) {
        fail("value differs from the plain reading", text, value, expected);
    }

    // The first two bytes pick a number; the board's text of it reads back as that number,
    // also when whatever non-digit text follows it.
    if (size >= 2) {
        const int n = ((data[0] << 8) | data[1]) & kLimit;
        std::string cell = hexaroll::numberText(n);
        const int plain = hexaroll::cellValue(cell);
        if (plain != n) {
            fail("numberText does not read back", cell, plain, n);
        }
        const std::string_view rest = text.substr(2);
        if (rest.empty() || rest.front() < '0' || rest.front() > '9') {
            cell += rest;
            const int withRest = hexaroll::cellValue(cell);
            if (withRest != n) {
                fail("numberText followed by text does not read back", cell, withRest, n);
            }
        }
    }
    return 0;
}
