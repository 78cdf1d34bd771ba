// The options a new graph starts with, taken from the preferences file USERPREF.ZMS in
// ProgramDirectory (a built-up database of the reserved locality).
#pragma once

#include <cstdint>

namespace zemro {

// Prepares the options of a new graph from the preferences file in ProgramDirectory, as
// ReadNewGraphOptions (core/new_graph_options.h) does, with the reader's busy display on
// text row `row` + 5, which is blanked first. True when the options came from the
// preferences file, false for the defaults.
bool ApplyPreferences(int16_t& scaleF, int16_t& scaleC, int row, bool copyDefaults);

}  // namespace zemro
