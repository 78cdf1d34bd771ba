// Pauses of the screens.
#pragma once

namespace zemro {

// Waits |seconds|. The wait is measured on the machine's running clock, not on the time
// of day, so a pause that crosses midnight still lasts its full length.
void Pause(float seconds);

}  // namespace zemro
