#include "strict_json.h"

#include <set>
#include <utility>
#include <vector>

namespace hexaroll {

using nlohmann::json;

namespace {

// The game's files nest three levels deep; deeper text is none of them and is refused as it is
// read, before it can cost a deep tree.
constexpr int kMaxDepth = 8;

[[noreturn]] void refuse(std::string why, bool endsEarly = false)
{
    throw StrictJsonError{std::move(why), endsEarly};
}

bool fits(const json &number, const StrictJsonRules &rules)
{
    // The parser keeps a number without a minus as unsigned, one with a minus as signed.
    if (number.is_number_unsigned()) {
        return rules.most >= 0 && number.get<std::uint64_t>() <= std::uint64_t(rules.most);
    }
    const auto n = number.get<std::int64_t>();
    return n >= rules.least && n <= rules.most;
}

} // namespace

json parseStrictJson(std::string_view text, const StrictJsonRules &rules)
{
    std::vector<std::set<std::string>> keysOfOpenObjects;
    const json::parser_callback_t check =
        [&keysOfOpenObjects, &rules](int depth, json::parse_event_t event, json &parsed) {
            if (depth > kMaxDepth) {
                refuse("nested too deep");
            }
            switch (event) {
            case json::parse_event_t::object_start:
                keysOfOpenObjects.emplace_back();
                break;
            case json::parse_event_t::object_end:
                keysOfOpenObjects.pop_back();
                break;
            case json::parse_event_t::key: {
                const auto &key = parsed.get_ref<const std::string &>();
                if (!keysOfOpenObjects.back().insert(key).second) {
                    refuse("key \"" + key + "\" twice");
                }
                break;
            }
            case json::parse_event_t::value:
                if (parsed.is_number_float() && !rules.fractions) {
                    refuse("a number that is not a whole number");
                }
                if (parsed.is_number_integer() && !fits(parsed, rules)) {
                    refuse("number out of range");
                }
                break;
            default:
                break;
            }
            return true;
        };
    // The parser would skip a byte-order mark; the game never writes one, and refuses it as any
    // other stray byte.
    if (text.starts_with("\xEF\xBB\xBF")) {
        refuse("a byte-order mark before the text");
    }
    try {
        return json::parse(text, check);
    } catch (const json::parse_error &e) {
        // A text cut short is reported at the byte after its last.
        refuse(std::string("not JSON: ") + e.what(), e.byte > text.size());
    } catch (const json::exception &e) {
        // A number too large for a double (1e400) is no parse error to the parser.
        refuse(std::string("not JSON: ") + e.what());
    }
}

} // namespace hexaroll
