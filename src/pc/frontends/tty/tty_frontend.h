// Terminal front end: ANSI/UTF-8 output of changed cells, escape sequences to scan codes.
#pragma once

#include <memory>
#include <string>

#include "pc/machine/machine.h"

namespace pc {

// nullptr with a one-line `error` when standard input and output are not a terminal.
std::unique_ptr<FrontEnd> MakeTtyFrontEnd(std::string& error);

}  // namespace pc
