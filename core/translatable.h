// The game's texts that a player sees, for the translators. The core knows no language but
// English: its texts are the English ones, marked with HEXAROLL_TR_NOOP, which lupdate reads
// as QT_TRANSLATE_NOOP. A view shows a marked text in the player's language by looking it up
// (QCoreApplication::translate with the same context); a text the core puts together from
// parts takes the lookup as a TextLookup and fills the translated pattern.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#define HEXAROLL_TR_NOOP(context, text) text

namespace hexaroll {

// A marked English text in the player's language.
using TextLookup = std::function<std::string(const char *english)>;

// `english` through `translate`, or as it is when there is no lookup.
std::string lookUp(const TextLookup &translate, const char *english);

// A number with `decimals` places after the point, in the player's language.
using NumberFormat = std::function<std::string(double value, int decimals)>;

// `value` through `format`; without one, in English ("379.6"), whatever the C library's
// locale says: the game's language, not the machine's, chooses how a number is written.
std::string formatNumber(const NumberFormat &format, double value, int decimals);

// %1, %2 ... of `pattern` replaced by the arguments in one pass, so that an argument holding
// a "%2" of its own stays as it is.
std::string fillPattern(std::string_view pattern, const std::vector<std::string> &arguments);

} // namespace hexaroll
