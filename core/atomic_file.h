// Files that are replaced whole or not at all: hi.dat, the saved game and the results waiting
// for hi.dat. Only regular files are read, without blocking, and nothing is written through a
// link that someone else planted in the folder.
#pragma once

#include <optional>
#include <string>

namespace hexaroll {

// Replaces `path` with `data`: a new file with a name of its own beside it (created afresh,
// never through an existing file or link) is written, flushed and renamed over the old one,
// then the folder is flushed so the rename itself survives a power cut. Returns false and
// leaves the old file untouched when any step fails.
bool replaceFileAtomically(const std::string &path, const std::string &data);

// What reading a file found.
enum class FileReadStatus {
    Read,       // the whole text is there
    Missing,    // no file of that name
    Unreadable, // a file is there but cannot be read: no permission, a folder, a FIFO or a
                // device (never waited for), an input error, or larger than asked for
};

struct FileRead
{
    FileReadStatus status = FileReadStatus::Missing;
    std::string text;
};

// Reads a regular file whole. A FIFO or a device of that name is not opened for waiting: it
// is Unreadable at once. A file larger than `maxBytes` (not one the game wrote) is Unreadable.
FileRead readRegularFile(const std::string &path, std::size_t maxBytes);

// The whole file, or nothing when it is missing or Unreadable.
std::optional<std::string> readWholeFile(const std::string &path, std::size_t maxBytes);

// Removes `path` and flushes its folder, so that the removal survives a power cut. True when
// no file of that name is left.
bool removeFileDurably(const std::string &path);

// Moves `path` to the first free name of `base`, `base`.2, `base`.3 ... (never replacing a
// file that is there) and flushes the folder. The name it got, or nothing when it could not be
// moved; the file is then left where it was.
std::optional<std::string> moveAsideNumbered(const std::string &path, const std::string &base);

// Removes what replaceFileAtomically leaves behind when a program dies in the middle of it:
// the new files beside `path` that were never renamed. Only for a folder that no other program
// is writing (one whose lock is held).
void removeLeftoverNewFiles(const std::string &path);

} // namespace hexaroll
