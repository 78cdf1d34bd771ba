// The machine core: the attached front end, waiting, presenting, power-off and reset.
#include "pc/machine/machine.h"

#include "pc/machine/clock.h"
#include "pc/machine/clock_internal.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/speaker.h"
#include "pc/machine/video_internal.h"

namespace pc {
namespace {

// Front ends are shown a changed picture at most this often, except when the program
// waits: then the user must see the screen at once.
constexpr double kPresentInterval = 1.0 / 60.0;

FrontEnd* g_frontEnd = nullptr;
bool g_presented = false;  // a picture was presented to this front end
double g_lastPresent = 0;  // uptime of that present

void PresentChanged(bool force) {
    const double now = Uptime();
    if (!force && g_presented && now - g_lastPresent < kPresentInterval) return;
    g_frontEnd->Present(TakePicture());
    g_presented = true;
    g_lastPresent = now;
}

// The check comes often (every trap check of a long operation) and mostly finds nothing
// changed: it stays apart from the presenting.
void Present(bool force) {
    if (g_frontEnd && detail::PictureChanged()) PresentChanged(force);
}

}  // namespace

void AttachFrontEnd(FrontEnd* frontEnd) {
    g_frontEnd = frontEnd;
    g_presented = false;
    // A new front end has seen nothing yet.
    if (frontEnd) InvalidatePicture();
}

FrontEnd* CurrentFrontEnd() { return g_frontEnd; }

void Idle(double seconds) {
    if (!(seconds > 0)) seconds = 0;  // also NaN
    if (!g_frontEnd) {
        detail::AdvanceVirtualClock(seconds);
        return;
    }
    Present(true);
    g_frontEnd->Wait(seconds);
}

void PresentIfDue() { Present(false); }

bool PictureSeenWithin(double seconds) {
    return !g_frontEnd || g_frontEnd->PictureSeenWithin(seconds);
}

void PowerOff(int status) { throw MachineStop{status}; }

void ResetMachine() {
    detail::ResetVideo();
    ResetKeyboard();
    ResetSpeaker();
    g_presented = false;
}

}  // namespace pc
