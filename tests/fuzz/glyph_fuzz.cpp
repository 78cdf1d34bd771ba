// The graphics character file ZEMRO2D.AGI as the graph screen loads it.
#include "fuzz_drive.h"
#include "gph/glyph_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = zemro::fuzz::Drive().Put("ZEMRO2D.AGI", data, size);
    if (zemro::LoadGlyphTable(path) == pc::kDosOk) {
        for (int colour = 0; colour <= 10; ++colour) zemro::GlyphEntry(colour, 'A');
    }
    zemro::ReleaseGlyphTable();
    return 0;
}
