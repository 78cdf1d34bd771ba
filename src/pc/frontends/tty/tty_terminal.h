// The terminal front end on any pair of descriptors (a pseudo-terminal in tests).
#pragma once

#include <memory>
#include <string>

#include "pc/machine.h"

namespace pc {

// nullptr with a one-line `error` when `inFd` or `outFd` is not a terminal, or a terminal
// front end is already running.
std::unique_ptr<FrontEnd> MakeTtyFrontEndOn(int inFd, int outFd, std::string& error);

}  // namespace pc
