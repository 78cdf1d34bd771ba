// Window front end: the PC monitor in an SDL window, keyboard, and the speaker as audio.
#pragma once

#include <memory>
#include <string>

#include "pc/host/host_options.h"
#include "pc/machine/machine.h"

namespace pc {

// nullptr with a one-line `error` when no display can be opened. `scale`: how the picture
// fills the window. `verbose`: say in one line when there is no audio device (the speaker
// is then silent).
std::unique_ptr<FrontEnd> MakeSdlFrontEnd(WindowScale scale, bool verbose, std::string& error);

}  // namespace pc
