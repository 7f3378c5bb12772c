/*
 * Turns English texts and plain numbers into the player's language through callbacks, falling back
 * to English when a callback is empty, and sets finished parts into a pattern.
 */
#include "translatable.h"

#include <charconv>

namespace hexaroll {

std::string lookUp(const TextLookup &translate, const char *english)
{
    return translate ? translate(english) : std::string(english);
}

std::string formatNumber(const NumberFormat &format, double value, int decimals)
{
    if (format) {
        return format(value, decimals);
    }
    // std::to_chars reads no locale, unlike printf.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                      decimals);
    // to_chars writes no terminator, so the string ends at result.ptr; a number too long for the
    // buffer gives an empty text.
    return result.ec == std::errc() ? std::string(text, result.ptr) : std::string();
}

std::string fillPattern(std::string_view pattern, const std::vector<std::string> &arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only one digit is read: "%12" is the first argument followed by "2".
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && index < arguments.size()) {
            text += arguments[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace hexaroll
