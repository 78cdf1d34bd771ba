// One stored temperature shown in a field of the text screen.
#pragma once

#include <cstdint>

namespace zemro {

// Prints a stored temperature at the cursor in the user's data units in width + 1
// columns: a sign column, then the magnitude right-aligned in width columns ("0" for
// zero). A missing value prints width blanks and "?". Returns the number shown.
int16_t ShowTemperature(int16_t value, int width);

}  // namespace zemro
