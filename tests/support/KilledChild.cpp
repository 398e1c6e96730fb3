/*
 * Forks a child that writes each finished step number into a pipe, while the parent reads up to
 * killAfter, kills the child, drains the pipe and reaps it.
 */
#include "KilledChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

KilledChild KillAfter(int killAfter, const std::function<void(const std::function<void(int)>& report)>& work) {
    KilledChild result;
    int acks[2];
    if (pipe(acks) != 0) return result;
    const pid_t child = fork();
    if (child < 0) return result;
    if (child == 0) {
        close(acks[0]);
        work([&acks](int step) {
            if (write(acks[1], &step, sizeof step) != static_cast<ssize_t>(sizeof step)) _exit(3);
        });
        _exit(0);
    }
    // While the parent held this write end, the drain below would never meet the end of the pipe,
    // even with the child dead.
    close(acks[1]);
    int value = 0;
    while (result.acknowledged < killAfter && read(acks[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
        result.acknowledged = value;
    }
    kill(child, SIGKILL);
    // Steps reported just before the kill are still in the pipe.
    while (read(acks[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) result.acknowledged = value;
    close(acks[0]);
    int status = 0;
    // A child that ended before the kill still waits to be reaped and yields its own exit status,
    // so killed stays false.
    result.killed = waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

}  // namespace testing_support
