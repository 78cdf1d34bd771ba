/*
 * Puts shared globals back through their owners' reset functions, then gives the two calendar
 * variables their initial values directly.
 */
#include "core/core_state.h"

#include "core/calendar.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"

namespace zemro {

void ResetCoreState() {
    ResetSettings();
    ResetSharedState();
    ClearDatabaseTables();
    ClearDaySums();
    WorkingYear = 0;
    YearLength = 365;
}

}  // namespace zemro
