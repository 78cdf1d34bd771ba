// A general-purpose deadline, for operations that must last at least some time.
#pragma once

namespace zemro {

// The moment, on the machine's running clock (pc::Uptime), at which the deadline is
// reached; 0 or less when cleared. A running clock has no midnight, so a deadline that
// spans midnight lasts its full length.
extern double GeneralDeadline;

// Positive seconds: the deadline is set that far ahead; negative: cleared. Both
// return 0. Zero asks: -1 when the deadline has been reached (a cleared one counts as
// reached), else 0.
int Deadline(float seconds);

}  // namespace zemro
