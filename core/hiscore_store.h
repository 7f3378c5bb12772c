// The five best results and their file hi.dat.
#pragma once

#include "game_state.h"

#include <array>
#include <string>

namespace hexaroll {

inline constexpr const char *kResetName = "ABC";

struct HiscoreEntry
{
    std::string name;
    int score = 0;
};
using HiscoreList = std::array<HiscoreEntry, kHiscorePlaces>; // place 1 first

// Reads a hi-score file's text: one field per line (CRLF or LF), names bare or in double
// quotes. A place whose name or score line is missing, or whose score is not a decimal in the
// 16-bit range, reads as the reset entry ("ABC", 0). The list comes out in descending order of
// score, equal scores in the order of the text. Never fails.
HiscoreList parseHiscores(std::string_view text);
// The file text: ten CRLF lines, names in double quotes, scores bare. Line breaks within a
// name are written as blanks so that the name stays one field.
std::string formatHiscores(const HiscoreList &list);
HiscoreList resetHiscoreList();

// Reads `path`; a missing or unreadable file gives the reset list.
HiscoreList readHiscoreFile(const std::string &path);
// Replaces `path` atomically (a new file beside it, flushed, renamed over the old one).
// Returns false and leaves the old file untouched when anything fails.
bool writeHiscoreFile(const std::string &path, const HiscoreList &list);

HiscoreList hiscoresOf(const GameState &s);
void setHiscores(GameState &s, const HiscoreList &list);

void LoadHiscores(GameState &s, const std::string &path);
// Merges the four totals (player order) into the list; true when the list changed.
bool InsertResults(GameState &s, const std::array<int, 4> &totals,
                   const std::array<std::string, 4> &names);
bool SaveHiscores(const GameState &s, const std::string &path);
// The caption of a hi-score window row: score text, two blanks, the name.
std::string hiscoreRowText(const HiscoreEntry &e);

} // namespace hexaroll
