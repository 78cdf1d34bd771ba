/*
 * Returns shared state to its starting values by calling each module's own reset in turn.
 */
#include "main/program_state.h"

#include "core/core_state.h"
#include "elic/elic_state.h"
#include "gph/gph_state.h"
#include "util/util_state.h"

namespace zemro {

void ResetProgramState() {
    ResetCoreState();
    ResetUtilState();
    ResetElicState();
    ResetGphState();
}

}  // namespace zemro
