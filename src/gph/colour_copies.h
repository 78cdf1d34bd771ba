// The two copies of the graph palette the colours menu keeps while it is open.
#pragma once

#include <cstdint>

#include "gph/palettes.h"

namespace zemro {

struct ColourCopyRecord {
    int16_t entry[kPaletteEntries] = {};    // GraphPalette as it was when the menu opened
    int16_t working[kPaletteEntries] = {};  // what the display shows while colours are edited
};
extern ColourCopyRecord ColourCopies;

}  // namespace zemro
