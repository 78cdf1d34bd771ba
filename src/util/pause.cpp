/*
 * Waits for the magnitude of its argument, so -0.5 lasts as long as 0.5.
 */
#include "util/pause.h"

#include <cmath>

#include "pc/clock.h"

namespace zemro {

void Pause(float seconds) { pc::Delay(std::fabs(seconds)); }

}  // namespace zemro
