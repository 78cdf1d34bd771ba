/*
 * Gives the shared variables below their start values by direct assignment, so one added later
 * keeps its old value unless set here too.
 */
#include "util/util_state.h"

#include "util/deadline.h"
#include "util/get_key.h"
#include "util/menu_engine.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro {

void ResetUtilState() {
    SetScreenColours();
    MessageMemory = {};
    TrapCode = 0;
    KeyDeadline = 0;
    GeneralDeadline = 0;
    DescriptionRow = 0;
    SubtitleText.clear();
    RecallEntryPossible = false;
    RecallDatabasePossible = false;
}

}  // namespace zemro
