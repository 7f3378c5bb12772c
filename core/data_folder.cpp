#include "data_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hexaroll {

DataFolderLock::DataFolderLock(const std::string &folder)
{
    const std::string path = folder + "/" + kLockFile;
    // The lock file is never written: only its lock counts. O_NOFOLLOW: a link planted under
    // its name is refused, not followed.
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        // A folder the program may not write into may still hold another program's lock.
        m_fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    if (m_fd < 0) {
        return;
    }
    // flock, not fcntl locks: it belongs to this open file, so a second open in the same
    // program (or a test's second lock) is refused as another program's would be.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Held;
    } else if (errno == EWOULDBLOCK) {
        m_state = State::HeldElsewhere;
    }
}

DataFolderLock::~DataFolderLock()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

} // namespace hexaroll
