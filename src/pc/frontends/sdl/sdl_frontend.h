// Window front end: the PC monitor in an SDL window, keyboard, and the speaker as audio.
#pragma once

#include <memory>
#include <string>

#include "pc/machine.h"

namespace pc {

// nullptr with a one-line `error` when no display can be opened.
std::unique_ptr<FrontEnd> MakeSdlFrontEnd(std::string& error);

}  // namespace pc
