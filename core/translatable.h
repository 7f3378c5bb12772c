// Marks a text of the game that a player sees, for the translators. The core knows no
// language but English: its texts are the English ones, and the windows look each up in the
// player's language (QCoreApplication::translate with the same context) when they show it.
// lupdate reads the mark as QT_TRANSLATE_NOOP, so every marked text lands in the catalogues.
#pragma once

#define HEXAROLL_TR_NOOP(context, text) text
