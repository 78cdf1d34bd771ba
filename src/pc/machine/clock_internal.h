// Between the clock and the machine core.
#pragma once

namespace pc::detail {

// Moves the virtual clock of a machine without a front end (only Idle does this).
void AdvanceVirtualClock(double seconds);

}  // namespace pc::detail
