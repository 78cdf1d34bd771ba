// A child process fed through a pipe: the pipe sink's shell command and the print queue's lp.
#pragma once

#include <sys/types.h>

#include <vector>

namespace pc {

struct PipeChild {
    int fd = -1;  // the write end of the child's standard input; -1 when it did not start
    pid_t pid = -1;
    int error = 0;  // errno of a failed start
};

// Starts argv[0] (looked up on the PATH unless it holds a '/') with the arguments argv,
// its standard input the read end of a new pipe and SIGPIPE at its default; with quiet,
// its standard output and error go to /dev/null. Our own SIGPIPE is ignored from then on,
// so a child that ends early turns our writes into errors instead of ending the machine.
PipeChild StartPipeChild(const std::vector<const char*>& argv, bool quiet);

// Closes the write end (the child sees the end of its input) and waits for the child to
// end; its wait status (0 when it never started).
int FinishPipeChild(PipeChild& child);

}  // namespace pc
