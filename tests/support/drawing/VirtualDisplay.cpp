/*
 * Runs a private Xvfb server for as long as a VirtualDisplay object lives. Start finds the
 * program, launches it and waits on a pipe for its display number, then points DISPLAY at it; the
 * destructor restores DISPLAY and stops the server. DISPLAY belongs to the whole process, so
 * nested displays must end in reverse order.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / "Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(std::string& whyNot, int width, int height) {
    std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        whyNot = "Xvfb is not installed (Debian package xvfb)";
        return nullptr;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        whyNot = "no pipe for Xvfb";
        return nullptr;
    }
    // Xvfb writes the display number it chose to this pipe once it accepts clients.
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {xvfb, "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, an Xvfb that dies early would not end the pipe, and the poll below
    // would wait out its full 20 seconds.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        whyNot = "cannot start " + xvfb;
        return nullptr;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Generous: a loaded machine can take a while to bring the server up.
    while (poll(&p, 1, 20000) > 0) {
        char c = 0;
        // "99" and a newline give the name ":99"; the pipe's end stops the loop too.
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        // No number came, by timeout or early exit; the child is stopped and reaped so no zombie
        // stays.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        whyNot = "Xvfb did not start";
        return nullptr;
    }
    std::unique_ptr<VirtualDisplay> d(new VirtualDisplay());
    d->pid_ = pid;
    d->name_ = ":" + number;
    if (const char* prev = std::getenv("DISPLAY")) {
        d->previous_ = prev;
        d->hadPrevious_ = true;
    }
    setenv("DISPLAY", d->name_.c_str(), 1);
    return d;
}

VirtualDisplay::~VirtualDisplay() {
    if (hadPrevious_) {
        setenv("DISPLAY", previous_.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waiting reaps the child and makes sure the server is gone before the destructor returns.
        waitpid(pid_, nullptr, 0);
    }
}

}  // namespace testing_support
