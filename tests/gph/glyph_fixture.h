// A fresh machine with drive C: as ProgramDirectory and no GlyphTable loaded, and the
// pixels glyphs should have, taken from the machine's 8x8 font.
#pragma once

#include <cstdint>
#include <span>

#include "../core/core_fixture.h"
#include "core/shared_state.h"
#include "gph/glyph_table.h"
#include "pc/machine/font.h"
#include "pc/machine/graphics.h"

namespace zemro::fixture {

class GlyphTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        pc::SetAdapter(pc::Adapter::Ega);
        ProgramDirectory = "C:\\";
        ReleaseGlyphTable();
    }
    void TearDown() override {
        ReleaseGlyphTable();
        pc::SetAdapter(pc::Adapter::Ega);
        CoreTest::TearDown();
    }
};

// The attribute of pixel (dx, dy) of character ch drawn in colour on attribute 0.
inline int FontPixel(uint8_t ch, int colour, int dx, int dy) {
    return (pc::Glyph8x8(ch)[dy] & (0x80 >> dx)) ? colour : 0;
}

// The attribute of pixel (dx, dy) of an 8x8 planar image (4 header bytes, then per pixel
// row one byte for each plane 0..3).
inline int ImagePixel(std::span<const uint8_t> image, int dx, int dy) {
    int attribute = 0;
    for (int plane = 0; plane < 4; ++plane) {
        if (image[4 + 4 * dy + plane] & (0x80 >> dx)) attribute |= 1 << plane;
    }
    return attribute;
}

}  // namespace zemro::fixture
