// JSON as the game's own files hold it. The JSON reader takes more than the game ever writes and
// makes something of it: the last of a key given twice, a whole number past 64 bits' signed range
// read back wrapped, a byte-order mark skipped. The game's files hold none of these, and every
// reader of them refuses them the same way, as the text is read.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace hexaroll {

struct StrictJsonRules
{
    // Whole numbers outside [least, most] are refused.
    std::int64_t least = std::numeric_limits<int>::min();
    std::int64_t most = std::numeric_limits<int>::max();
    // Whether a number may have a fraction or an exponent.
    bool fractions = false;
};

// The rules of a text whose whole numbers are any a signed 64-bit number holds, and whose other
// numbers may have fractions.
inline constexpr StrictJsonRules kAnyNumber{std::numeric_limits<std::int64_t>::min(),
                                            std::numeric_limits<std::int64_t>::max(), true};

// Why a text was refused; `endsEarly` when it is the start of a JSON text, cut short.
struct StrictJsonError
{
    std::string why;
    bool endsEarly = false;
};

// Parses `text` as JSON, refusing a byte-order mark before it, a key twice in one object, a
// number against `rules`, nesting deeper than eight levels. Throws StrictJsonError.
nlohmann::json parseStrictJson(std::string_view text, const StrictJsonRules &rules = {});

} // namespace hexaroll
