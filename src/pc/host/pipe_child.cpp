/*
 * Runs a command whose standard input is a pipe held by the caller. StartPipeChild hands back the
 * write end and the process id, the caller writes to fd, and FinishPipeChild must follow to close
 * the pipe and reap the child.
 */
#include "pc/host/pipe_child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace pc {

PipeChild StartPipeChild(const std::vector<const char*>& argv, bool quiet) {
    PipeChild child;
    signal(SIGPIPE, SIG_IGN);
    int ends[2];
    // Close-on-exec keeps the write end out of the child, which would otherwise never see its
    // input end. The copy made by dup2 does not carry the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        child.error = errno;
        return child;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so the child needs SIGPIPE reset explicitly.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<const char*> arguments(argv);
    arguments.push_back(nullptr);
    const int failed = posix_spawnp(&child.pid, arguments[0], &actions, &attributes,
                                    const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // With our copy of the read end closed, writes fail once the child is gone.
    close(ends[0]);
    if (failed != 0) {
        close(ends[1]);
        child.pid = -1;
        // posix_spawnp returns the error number itself.
        child.error = failed;
        return child;
    }
    child.fd = ends[1];
    return child;
}

int FinishPipeChild(PipeChild& child) {
    if (child.fd >= 0) close(child.fd);
    // Resetting both fields makes a second call harmless.
    child.fd = -1;
    int status = 0;
    if (child.pid > 0) {
        while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {}
    }
    child.pid = -1;
    return status;
}

}  // namespace pc
