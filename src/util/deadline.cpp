/*
 * Keeps one deadline for the whole program, so setting it again replaces the one still running;
 * the sign of the argument selects the action.
 */
#include "util/deadline.h"

#include "pc/machine/clock.h"

namespace zemro {

double GeneralDeadline = 0;

int Deadline(float seconds) {
    if (seconds > 0) {
        GeneralDeadline = pc::Uptime() + seconds;
        return 0;
    }
    if (seconds < 0) {
        GeneralDeadline = 0;
        return 0;
    }
    return GeneralDeadline <= 0 || pc::Uptime() >= GeneralDeadline ? -1 : 0;
}

}  // namespace zemro
