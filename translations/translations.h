// The game in the player's language: Qt translators for the game's own texts and for Qt's
// standard texts (the context menu of a text box, for example), chosen by the user's locale.
#pragma once

#include <QLocale>

class QCoreApplication;

namespace hexaroll {

// Installs the translators for `locale` (the user's, from LANG, LC_ALL and LC_MESSAGES, by
// default) on the application. A language without a catalogue keeps the English texts.
// Returns whether a catalogue of the game's own texts was found. Calling it again replaces
// the translators installed before.
bool installTranslations(const QLocale &locale = QLocale::system());

} // namespace hexaroll
