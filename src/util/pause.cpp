#include "util/pause.h"

#include <cmath>

#include "pc/machine/clock.h"

namespace zemro {

void Pause(float seconds) { pc::Delay(std::fabs(seconds)); }

}  // namespace zemro
