/*
 * Overwrites the shared lists, tables and records with empty or default-constructed values; it
 * touches neither screen nor files.
 */
#include "elic/elic_state.h"

#include "elic/entry_tables.h"
#include "elic/localities.h"
#include "elic/pickers.h"

namespace zemro {

void ResetElicState() {
    LocalityList.clear();
    PickerList = PickerListRecord{};
    FileNameText.clear();
    DatabaseYearList.clear();
    EntryDays = {};
    SavedDays = {};
    MonthSummary = {};
    EntryState = EntryScreenRecord{};
}

}  // namespace zemro
