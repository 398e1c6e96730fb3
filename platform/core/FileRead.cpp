#include "FileRead.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string Reason(int error) {
    if (error == ENOENT) return "does not exist";
    if (error == EISDIR) return "is a folder";
    if (error == EACCES) return "may not be read (permission denied)";
    return std::string("cannot be read (") + std::strerror(error) + ")";
}

std::string TooLarge(std::size_t maxBytes) { return "is larger than " + std::to_string(maxBytes) + " bytes"; }

// Reads what is open on `fd` to its end; nothing, with `why`, on an error or past the cap.
std::optional<std::string> ReadOpen(int fd, std::string& why, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        why = Reason(errno);
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        why = Reason(EISDIR);
        return std::nullopt;
    }
    const bool regular = S_ISREG(info.st_mode);
    if (regular && static_cast<unsigned long long>(info.st_size) > maxBytes) {
        why = TooLarge(maxBytes);
        return std::nullopt;
    }
    // A pipe or a device has no size ahead: read until it ends or passes the cap.
    std::string bytes;
    if (regular) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = Reason(errno);
            return std::nullopt;
        }
        if (got == 0) return bytes;
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            why = TooLarge(maxBytes);
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::string& why, std::size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = Reason(errno);
        return std::nullopt;
    }
    auto bytes = ReadOpen(fd, why, maxBytes);
    ::close(fd);
    return bytes;
}

}  // namespace engine
