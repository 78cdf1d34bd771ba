// What the devices (clock, keyboard, speaker, the DOS prompt) call to wait and to reach
// the front end. The machine core provides it; the devices include only this header, so
// the core may include theirs without a cycle.
#pragma once

#include "pc/machine/front_end.h"

namespace pc {

// The attached front end, or nullptr for a silent machine (see AttachFrontEnd).
FrontEnd* CurrentFrontEnd();

// Lets time pass for at most `seconds` while presenting and pumping input.
void Idle(double seconds);

// Presents the picture now when it changed and ~1/60 s has passed since the last present.
void PresentIfDue();

}  // namespace pc
