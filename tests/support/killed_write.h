// A write ended in the middle, as a kill would end it: the work runs in a child process
// whose files may not grow past a limit, so the kernel stops it there with SIGXFSZ.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace zemro::testing {

// Runs `write` in a child whose files stop at `limit` bytes. The child's pid when it was
// ended by the limit, else -1.
inline pid_t RunKilledAtFileSize(rlim_t limit, const std::function<void()>& write) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        signal(SIGXFSZ, SIG_DFL);
        write();
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) return -1;
    return child;
}

}  // namespace zemro::testing
