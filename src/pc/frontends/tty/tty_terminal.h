// The terminal front end on any pair of descriptors (a pseudo-terminal in tests), with
// the time it runs on.
#pragma once

#include <poll.h>

#include <memory>
#include <string>

#include "pc/machine/machine.h"

namespace pc {

// The terminal front end's time: how long it has run, and its waits for input. Its own is
// the steady clock and poll(2); a test gives one that takes no real time.
class TtyClock {
public:
    virtual ~TtyClock() = default;
    // Seconds since some start.
    virtual double Seconds() = 0;
    // Waits at most `seconds` for one of `fds` to be ready, as poll(2) does; the number
    // of ready descriptors.
    virtual int Poll(pollfd* fds, nfds_t count, double seconds) = 0;
};

// nullptr with a one-line `error` when `inFd` or `outFd` is not a terminal, or a terminal
// front end is already running. `clock` (not owned; nullptr for the front end's own)
// must outlive the front end.
std::unique_ptr<FrontEnd> MakeTtyFrontEndOn(int inFd, int outFd, std::string& error,
                                            TtyClock* clock = nullptr);

}  // namespace pc
