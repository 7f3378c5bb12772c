// Files that are replaced whole or not at all: hi.dat and the saved game.
#pragma once

#include <optional>
#include <string>

namespace hexaroll {

// Replaces `path` with `data`: a new file beside it is written, flushed and renamed over the
// old one, then the folder is flushed so the rename itself survives a power cut. Returns false
// and leaves the old file untouched when any step fails.
bool replaceFileAtomically(const std::string &path, const std::string &data);

// The whole file, or nothing when it cannot be read or is larger than `maxBytes` (a file that
// large is not one the game wrote).
std::optional<std::string> readWholeFile(const std::string &path, std::size_t maxBytes);

} // namespace hexaroll
