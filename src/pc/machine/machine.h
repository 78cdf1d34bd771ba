// The machine core: the attached front end, the picture it is shown, power-off and reset.
//
// One thread. Every wait of a program (key polls, pauses, deadlines) goes through
// pc::Idle, which presents the picture when it changed and lets the front end pump its
// events or, headless, move the virtual clock.
#pragma once

#include "pc/machine/front_end.h"
#include "pc/machine/wait.h"

namespace pc {

// Connects the front end (not owned). nullptr gives a silent machine whose clock is
// virtual and whose keyboard is empty: the state of unit tests.
void AttachFrontEnd(FrontEnd* frontEnd);

// Whether what is drawn now may be seen within `seconds`: an animation may skip drawing
// a frame nobody will see. True without a front end (tests read the screen).
bool PictureSeenWithin(double seconds);

// Builds the picture of the current video state with the damage since the last call,
// and marks it shown. Front ends that redraw on their own (window expose) use
// CurrentPicture, which leaves the damage alone.
Picture TakePicture();
Picture CurrentPicture();

// Marks the whole picture changed (a front end lost its copy, e.g. after a resize).
void InvalidatePicture();

// Ends the machine: thrown by PowerOff, caught by the host entry.
struct MachineStop {
    int status = 0;
};
[[noreturn]] void PowerOff(int status);

// Back to power-on state: text 80x25 grey on black, keyboard, speaker, palette, pages.
// DOS drives and files are kept. For tests and for the host at start.
void ResetMachine();

}  // namespace pc
