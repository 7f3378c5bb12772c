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

// %1, %2 ... of `pattern` replaced by the arguments in one pass, so that an argument holding
// a "%2" of its own stays as it is.
std::string fillPattern(std::string_view pattern, const std::vector<std::string> &arguments);

} // namespace hexaroll
