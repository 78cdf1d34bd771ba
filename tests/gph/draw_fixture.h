// A graph screen ready to draw on: drive C: with the glyph file made and loaded, the
// EGA mode set afresh, the drawing state of a new graph, and a reader of the texts the
// GlyphTable wrote.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "glyph_fixture.h"
#include "gph/degree_days.h"
#include "gph/display_mode.h"
#include "gph/draw_footer.h"
#include "gph/glyph_writer.h"
#include "gph/graph_model.h"
#include "gph/graph_pictures.h"
#include "gph/graph_state.h"
#include "gph/quarter_table.h"
#include "pc/machine/cp437.h"
#include "pc/machine/graphics.h"

namespace zemro::fixture {

class DrawTest : public GlyphTest {
protected:
    void SetUp() override {
        GlyphTest::SetUp();
        ASSERT_EQ(PrepareGlyphTable("C:\\ZEMRO2D.AGI"), pc::kDosOk);
        ASSERT_TRUE(pc::SetScreenMode(pc::kModeEga640x350));
        UseGlyphWriter();
        WorkingYear = 1993;
        YearLength = 365;
        SetDisplayMode(kInitialDisplayMode);
        LoadQuarterTable();
    }
    void TearDown() override {
        UseStandInWriter();
        ReleaseGraphPictures();
        ReleaseGraphTables();
        GlyphTest::TearDown();
    }
};

// Whether the 8x8 cell at (x, y) shows character ch in colour on attribute 0.
inline bool CellShows(int x, int y, uint8_t ch, int colour) {
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx)
            if (pc::Point(x + dx, y + dy) != FontPixel(ch, colour, dx, dy)) return false;
    return true;
}

// The characters of `length` cells from (x, y) in colour, as UTF-8 ("°" for the degree
// sign, "?" for a cell that shows no character in that colour).
inline std::string ReadText(int x, int y, int length, int colour) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int left = x + 8 * i;
        char found = '?';
        for (int ch = 32; ch < 128 && found == '?'; ++ch)
            if (CellShows(left, y, static_cast<uint8_t>(ch), colour)) found = static_cast<char>(ch);
        if (found == '?' && CellShows(left, y, 248, colour)) found = '\xF8';
        text += found;
    }
    return pc::Cp437ToUtf8(text);
}

// The number of CP437 characters of a UTF-8 text.
inline int Cells(std::string_view utf8) { return static_cast<int>(pc::Utf8ToCp437(utf8).size()); }

// Reads a UTF-8 text where it should stand.
inline std::string ReadText(int x, int y, std::string_view expected, int colour) {
    return ReadText(x, y, Cells(expected), colour);
}

// Whether pixel k from the start of a line shows in a 16-bit style.
inline bool StyleBit(uint16_t style, int k) { return (style >> (15 - k % 16)) & 1; }

}  // namespace zemro::fixture
