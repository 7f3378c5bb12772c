#include "atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace hexaroll {

namespace {

// The part of every new file's name that sets it apart from those of other programs (and of
// this one's other threads) writing into the same folder.
constexpr const char *kNewInfix = ".new-";

bool writeAll(int fd, const std::string &data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path folderOf(const std::string &path)
{
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    return dir.empty() ? std::filesystem::path(".") : dir;
}

bool syncDirectoryOf(const std::string &path)
{
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string uniqueSuffix()
{
    static std::atomic<unsigned long long> counter{0};
    static const unsigned long long salt = [] {
        std::random_device device;
        return (static_cast<unsigned long long>(device()) << 32) ^ device();
    }();
    char text[64];
    std::snprintf(text, sizeof text, "%ld-%llx", static_cast<long>(::getpid()),
                  salt + counter.fetch_add(1) * 0x9e3779b97f4a7c15ULL);
    return text;
}

// A new file beside `path`, created by this call: O_EXCL refuses any name that is there, a
// planted link included, and O_NOFOLLOW keeps it that way on every system.
int createNewFile(const std::string &path, std::string &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path + kNewInfix + uniqueSuffix();
        const int fd = ::open(
            name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

bool replaceFileAtomically(const std::string &path, const std::string &data)
{
    std::string temp;
    const int fd = createNewFile(path, temp);
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) {
        syncDirectoryOf(path);
        return true;
    }
    ::unlink(temp.c_str());
    return false;
}

FileRead readRegularFile(const std::string &path, std::size_t maxBytes)
{
    FileRead read;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        read.status = errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Unreadable;
        return read;
    }
    read.status = FileReadStatus::Unreadable;
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return read;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            return read;
        }
        if (n == 0) {
            break;
        }
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return read;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    read.status = FileReadStatus::Read;
    read.text = std::move(text);
    return read;
}

std::optional<std::string> readWholeFile(const std::string &path, std::size_t maxBytes)
{
    FileRead read = readRegularFile(path, maxBytes);
    if (read.status != FileReadStatus::Read) {
        return std::nullopt;
    }
    return std::move(read.text);
}

bool removeFileDurably(const std::string &path)
{
    if (::unlink(path.c_str()) != 0) {
        return errno == ENOENT;
    }
    syncDirectoryOf(path);
    return true;
}

std::optional<std::string> moveAsideNumbered(const std::string &path, const std::string &base)
{
    for (int n = 1; n <= 10000; ++n) {
        const std::string name = n == 1 ? base : base + "." + std::to_string(n);
        // A hard link is made only where no file of that name is: an older file set aside
        // is never replaced. The rename of the link's source then only drops the old name.
        if (::link(path.c_str(), name.c_str()) == 0) {
            if (::unlink(path.c_str()) != 0) {
                ::unlink(name.c_str());
                return std::nullopt;
            }
            syncDirectoryOf(path);
            return name;
        }
        if (errno == EEXIST) {
            continue;
        }
        // A file system without hard links: a rename that checks first. Only this program
        // writes into its locked folder, so nothing comes between the check and the rename.
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(name, error))) {
            continue;
        }
        if (std::rename(path.c_str(), name.c_str()) == 0) {
            syncDirectoryOf(path);
            return name;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void removeLeftoverNewFiles(const std::string &path)
{
    const std::string prefix = std::filesystem::path(path).filename().string() + kNewInfix;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folderOf(path), error)) {
        const std::string name = entry.path().filename().string();
        std::error_code kind;
        if (name.starts_with(prefix) && !entry.is_directory(kind)) {
            ::unlink(entry.path().c_str());
        }
    }
}

} // namespace hexaroll
