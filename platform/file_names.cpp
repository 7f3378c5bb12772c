#include "file_names.h"

#include <QFile>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace hexaroll {

namespace {

bool isText(const std::string &bytes)
{
    const QByteArray name = QByteArray::fromStdString(bytes);
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

// The open folder's number, or -1 when it cannot be opened or the system has no links to a
// process's open files.
int heldFolder(const std::string &folder)
{
    static std::mutex mutex;
    static std::map<std::string, int> held;
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto found = held.find(folder); found != held.end()) {
        return found->second;
    }
    const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (::access(("/proc/self/fd/" + std::to_string(fd)).c_str(), F_OK) != 0) {
        ::close(fd);
        return -1;
    }
    held.emplace(folder, fd);
    return fd;
}

} // namespace

QString qtFileName(const std::string &path)
{
    if (isText(path)) {
        return QFile::decodeName(QByteArray::fromStdString(path));
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    const int fd = isText(leaf) ? heldFolder(folder) : -1;
    if (fd < 0) {
        // Nothing better to give: the name as Qt reads it.
        return QFile::decodeName(QByteArray::fromStdString(path));
    }
    return QStringLiteral("/proc/self/fd/%1/").arg(fd) +
           QFile::decodeName(QByteArray::fromStdString(leaf));
}

} // namespace hexaroll
