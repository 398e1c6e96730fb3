/*
 * Replaces a file by filling path + ".new", syncing it and renaming it over the target. The sync
 * must come before the rename, or the final name could point at data that is not on disk yet. A
 * failed write, sync or rename removes the new file.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// Reads errno, so it has to run before close or unlink, which may change it.
bool Fail(std::string* why, const std::string& what) {
    if (why) *why = what + ": " + std::strerror(errno);
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view text, std::string* why) {
    const std::string fresh = path + ".new";
    int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(why, "cannot create " + fresh);
    const char* at = text.data();
    size_t left = text.size();
    while (left > 0) {
        // One call may take fewer bytes than asked: with 10 left and 4 taken, the next round
        // starts 4 further on with 6 left.
        ssize_t wrote = ::write(fd, at, left);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            Fail(why, "cannot write " + fresh);
            ::close(fd);
            ::unlink(fresh.c_str());
            return false;
        }
        at += wrote;
        left -= static_cast<size_t>(wrote);
    }
    if (::fsync(fd) != 0) {
        Fail(why, "cannot sync " + fresh);
        ::close(fd);
        ::unlink(fresh.c_str());
        return false;
    }
    ::close(fd);
    if (std::rename(fresh.c_str(), path.c_str()) != 0) {
        Fail(why, "cannot rename " + fresh + " to " + path);
        ::unlink(fresh.c_str());
        return false;
    }
    // The rename itself reaches the disk with its folder.
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
