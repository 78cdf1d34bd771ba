// The BASIS list, the status line, the title texts and the switch to the glyph writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_fixture.h"
#include "gph/draw_frame.h"
#include "gph/graph_text.h"
#include "gph/side_columns.h"
#include "gph/status_line.h"
#include "gph/title_texts.h"

namespace zemro {
namespace {

using fixture::ReadText;

// BasisYears, Settings and the drawing state are shared globals, so each test sets what it needs
// before it draws.
class DrawTextsTest : public fixture::DrawTest {
protected:
    // BasisYears with the current year 1993 and `count` basis years 1992, 1991, ...
    static void SetBasis(int count) {
        // Entries are appended below, so without this reset a second case would add its years to
        // those of the first.
        BasisYears = {};
        // The bound is inclusive because entry 0 is the current year; a count of 3 stores 1993,
        // 1992, 1991 and 1990.
        for (int i = 0; i <= count; ++i) {
            const int year = i == 0 ? 1993 : 1993 - i;
            BasisYears.years.push_back(static_cast<int16_t>(year));
            BasisYears.texts.push_back(std::to_string(year));
        }
    }
    // Both corners are included, and clear means attribute 0, so it suits only areas whose
    // background is 0.
    static bool AreaClear(int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (pc::Point(x, y) != 0) return false;
        return true;
    }
};

TEST_F(DrawTextsTest, BasisListEndsAtTheFrameWithEtc) {
    struct Case {
        int years;
        int lastRow;  // of the last year written
        bool etc;
    };
    // Years stand 8 pixels apart from row 24, so row 264 holds the 31st. Forty years overflow into
    // "& etc", 31 fit exactly, and 3 end at 16 + 3 * 8 = 40.
    for (const Case& c : {Case{40, 264, true}, Case{31, 264, false}, Case{3, 40, false}}) {
        pc::ClearGraphics(0);
        SetBasis(c.years);
        // -1 means hidden, so this first toggle draws the list and the second one erases it.
        Settings.BasisOff = -1;
        ToggleBasis();
        EXPECT_EQ(Settings.BasisOff, 0);
        EXPECT_EQ(ReadText(589, 16, "BASIS", 3), "BASIS");
        EXPECT_EQ(ReadText(589, 24, "1992", 3), "1992");
        // Inverts the row spacing: row 264 gives 1993 - 31 = 1962, and row 40 gives 1990.
        const std::string last = std::to_string(1993 - (c.lastRow - 16) / 8);
        EXPECT_EQ(ReadText(589, c.lastRow, last, 3), last) << c.years << " years";
        // Reads five cells by length, so the same call can prove the row under the last year blank
        // when nothing was cut off.
        EXPECT_EQ(ReadText(589, c.lastRow + 8, 5, 3), c.etc ? "& etc" : "     ")
            << c.years << " years";
        EXPECT_TRUE(AreaClear(589, c.lastRow + 16, 639, 349)) << c.years << " years";

        ToggleBasis();
        EXPECT_EQ(Settings.BasisOff, -1);
        EXPECT_TRUE(AreaClear(589, 2, 639, 290));
    }
}

TEST_F(DrawTextsTest, BasisAndMenuColumnsClearOnlyTheirOwnAreas) {
    // A non-zero fill makes both the cleared areas and their untouched surroundings visible.
    pc::ClearGraphics(6);
    // Starting from shown makes the toggle take its erasing path.
    Settings.BasisOff = 0;
    ToggleBasis();
    ClearMenuColumn();
    struct Pixel {
        int x, y, attribute;
    };
    // Each area has two opposite corners inside and one pixel just beyond the left or right, top
    // and bottom edges; the other sides lie on the screen border.
    const Pixel pixels[] = {{589, 2, 0}, {639, 290, 0}, {588, 100, 6}, {600, 1, 6}, {600, 291, 6},
                            {0, 2, 0},   {111, 290, 0}, {112, 100, 6}, {50, 1, 6},  {50, 291, 6}};
    for (const Pixel& p : pixels) EXPECT_EQ(pc::Point(p.x, p.y), p.attribute) << p.x << "," << p.y;
}

TEST_F(DrawTextsTest, StatusLineIsCentredInTheColourOfItsKind) {
    // Differs from the name passed to DrawStatusLine, which shows that only the existing database
    // takes its name from the argument.
    Settings.NewDatabaseFile = "MNOQ01ZM.DBS";
    struct Case {
        StatusKind kind;
        std::string text;
        int colour;
    };
    const Case cases[] = {
        {StatusKind::SampleGraph,
         "SAMPLE:- Use this graph to set default colors and options for new graphs.", 6},
        {StatusKind::ExistingDatabase, "Built-up database MNOQ00ZM.DBS.", 1},
        {StatusKind::TentativeDatabase, "Tentative database MNOQ01ZM.DBS.", 6},
        {StatusKind::NewDatabase, "New database MNOQ01ZM.DBS.", 3},
    };
    for (const Case& c : cases) {
        pc::ClearGraphics(0);
        DrawStatusLine(c.kind, "MNOQ00ZM.DBS");
        // Cells are 8 pixels wide, so half a text is 4 pixels per character: 31 characters start
        // at 320 - 124 = 196.
        const int x = 320 - 4 * static_cast<int>(c.text.size());
        EXPECT_EQ(ReadText(x, 340, c.text, c.colour), c.text);
        EXPECT_TRUE(AreaClear(0, 340, x - 1, 347));
        ClearStatusLine();
        EXPECT_TRUE(AreaClear(0, 330, 639, 349)) << c.text;
    }
}

TEST_F(DrawTextsTest, TitlesFollowTheDisplayMode) {
    struct Case {
        std::vector<int> keys;
        std::string historical, overlay;
    };
    const Case cases[] = {
        {{},
         "Historical highs and lows (3-day moving average).",
         "1993 high and low temperatures."},
        {{5, 5},
         "Historical median temperatures (5-day moving average).",
         "1993 ranges in temperature."},
        {{5, 5, 1}, "Historical median temperatures (unsmoothed).", "1993 ranges in temperature."},
        {{1}, "Historical highs and lows (unsmoothed).", "1993 high and low temperatures."},
        {{7},
         "Historical highs and lows (7-day moving average).",
         "1993 high and low temperatures."},
    };
    for (const Case& c : cases) {
        // The mode is shared and every key acts on the previous state, so each case must start
        // from the initial one. With {5, 5} the first key only picks the 5-day average and the
        // second changes to medians.
        SetDisplayMode(kInitialDisplayMode);
        for (int key : c.keys) SetDisplayMode(key);
        EXPECT_EQ(HistoricalTitle(), c.historical);
        EXPECT_EQ(OverlayTitle("1993"), c.overlay);
    }
}

TEST_F(DrawTextsTest, FrameSwitchesGraphTextsToTheGlyphTable) {
    UseStandInWriter();
    DrawFrame();
    EXPECT_EQ(GraphText, &WriteGlyphText);

    UseStandInWriter();
    EXPECT_EQ(GraphText, &PrintGraphText);
}

}  // namespace
}  // namespace zemro
