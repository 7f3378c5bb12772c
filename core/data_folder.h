// One program at a time writes into a data folder: the one that holds its lock. Another
// program started on the same folder learns so before it reads the saved game.
#pragma once

#include <string>

namespace hexaroll {

inline constexpr const char *kLockFile = "hexaroll.lock";

class DataFolderLock
{
public:
    enum class State {
        Held,          // this program writes into the folder
        HeldElsewhere, // another program does
        Unavailable,   // no lock can be had there (a folder that cannot be written, say)
    };

    // Takes the lock of `folder` for as long as the object lives; the system lets it go when
    // the program ends in any way.
    explicit DataFolderLock(const std::string &folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    State state() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};

} // namespace hexaroll
