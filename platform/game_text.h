// The texts of the game's core (category captions, messages, help topics) in the player's
// language. The core keeps its texts in English, marked for the translators in the context
// "Game"; a window shows them through gameText().
#pragma once

#include <QString>
#include <string>

namespace hexaroll {

QString gameText(const char *text);
QString gameText(const std::string &text);
// The same as a std::string, the core's TextLookup for the texts it puts together.
std::string translatedText(const char *english);

// A number with `decimals` places as the game's language writes it ("379,6" in Swedish). Every
// number with a fraction that the game shows goes through here, so that no window writes it
// by the machine's locale and another by the game's.
QString gameNumber(double value, int decimals);
// The same as a std::string, the core's NumberFormat.
std::string formattedNumber(double value, int decimals);

} // namespace hexaroll
