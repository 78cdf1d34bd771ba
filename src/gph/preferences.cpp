// Applying the preferences file to a new graph, with the reader's busy display.
#include "gph/preferences.h"

#include <optional>
#include <string>

#include "core/new_graph_options.h"
#include "core/program_files.h"
#include "core/shared_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "util/busy_display.h"

namespace zemro {

namespace {

// Blanks the row the database reader's busy display will use (the one below the cursor)
// and puts the cursor above it.
void PrepareBusyRow(int row) {
    const int busyRow = row + 5;
    if (busyRow >= 1 && busyRow <= pc::TextRows()) {
        pc::Locate(busyRow, 1);
        pc::Print(std::string(pc::kTextColumns, ' '));
    }
    pc::Locate(row + 4, 1);
}

}  // namespace

bool ApplyPreferences(int16_t& scaleF, int16_t& scaleC, int row, bool copyDefaults) {
    const std::string path = ProgramDirectory + std::string(PreferencesFile);
    if (pc::FileExists(path)) PrepareBusyRow(row);
    std::optional<BusyDisplay> busy;
    const PreferencesReading shown{[&busy] { busy.emplace(); }, [&busy] { busy->Step(); }};
    return ReadNewGraphOptions(path, scaleF, scaleC, copyDefaults, shown);
}

}  // namespace zemro
