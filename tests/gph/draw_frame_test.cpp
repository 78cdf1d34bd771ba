/*
 * Checks the graph's frame pixel by pixel: boxes, grid, temperature labels, caption, 65-degree
 * line, month axis and palette. Rows follow one scale, row = 196 - 1.6 x degrees Fahrenheit,
 * rounded, so 32 F falls on 145 and -40 F on 260. DrawFrame comes first in the tests, since
 * Draw65Line and DrawMonthAxis draw onto what it left; it also prepares the label image that
 * Draw65Line later puts over the scale marks. GraphScales and Settings decide which parts appear.
 */
#include "gph/draw_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_fixture.h"
#include "gph/palettes.h"

namespace zemro {
namespace {

using fixture::ReadText;
using fixture::StyleBit;

class DrawFrameTest : public fixture::DrawTest {
protected:
    // Every pixel of a box outline in one attribute.
    static void ExpectBox(int x1, int y1, int x2, int y2, int attribute) {
        for (int x = x1; x <= x2; ++x) {
            ASSERT_EQ(pc::Point(x, y1), attribute) << x << "," << y1;
            ASSERT_EQ(pc::Point(x, y2), attribute) << x << "," << y2;
        }
        for (int y = y1; y <= y2; ++y) {
            ASSERT_EQ(pc::Point(x1, y), attribute) << x1 << "," << y;
            ASSERT_EQ(pc::Point(x2, y), attribute) << x2 << "," << y;
        }
    }
    // A grid line across the inside of the plot frame, x 159..526 (or to lastX).
    static void ExpectGridRow(int y, int attribute, uint16_t style, int lastX = 526) {
        // The style starts at the frame edge x 158, so the first pixel inside shows bit 1 of the
        // pattern. Attribute 0 with style 0 asks for an empty row.
        for (int x = 159; x <= lastX; ++x)
            ASSERT_EQ(pc::Point(x, y), StyleBit(style, x - 158) ? attribute : 0)
                << "row " << y << " x " << x;
    }
    static std::vector<uint8_t> Box(int x1, int y1, int x2, int y2) {
        return pc::GetImage(x1, y1, x2, y2);
    }
    // A pixel of the prepared degree-day label image (42 pixels wide: 6 bytes a plane).
    static int LabelPixel(int dx, int dy) {
        // After a 4-byte header each row holds its four planes in turn, leftmost pixel in the high
        // bit. Pixel (10, 2) in plane 1 is byte 4 + (4 * 2 + 1) * 6 + 1 = 59, mask 0x20.
        const std::vector<uint8_t>& image = GraphPictures.label;
        int attribute = 0;
        for (int plane = 0; plane < 4; ++plane)
            if (image[4 + (4 * dy + plane) * 6 + dx / 8] & (0x80 >> (dx % 8)))
                attribute |= 1 << plane;
        return attribute;
    }
};

TEST_F(DrawFrameTest, FahrenheitFrameHasBoxesGridFreezingAndZeroLines) {
    DrawFrame();
    ExpectBox(112, 2, 573, 290, 10);
    ExpectBox(158, 14, 527, 266, 10);
    ExpectGridRow(145, 4, 0x7878);   // freezing line
    ExpectGridRow(148, 10, 0x5555);  // the 30 F mark's own grid line below it
    ExpectGridRow(196, 10, 0xFFFF);  // 0 F
    // Marks go down from 110 F in tens, 16 rows apart: f = 7 is 40 F on row 132. Number 8 is the
    // 30 F line and number 11 the solid 0 F line, both checked above.
    for (int f : {0, 1, 7, 10, 12, 15}) ExpectGridRow(20 + 16 * f, 10, 0x5555);
    ExpectGridRow(92, 0, 0);  // no 65-degree line until asked for

    struct Label {
        int x, y, colour;
        std::string text;
    };
    // Labels stand 4 rows above their grid line, which centres the 8-row characters on it: 100 F
    // is on row 36, its label at 32. At row 144 the left side shows 32° in colour 4 where the
    // right side shows 30°.
    const Label labels[] = {
        {116, 16, 3, "110°F"}, {116, 32, 3, "100°"},  {124, 48, 3, "90°"},   {124, 144, 4, "32°"},
        {124, 160, 3, "20°"},  {120, 192, 3, "ZERO"}, {120, 256, 3, "-40°"}, {535, 16, 3, "110°"},
        {535, 144, 3, "30°"},  {535, 192, 3, "ZERO"}, {535, 256, 3, "-40°"},
    };
    for (const Label& label : labels)
        EXPECT_EQ(ReadText(label.x, label.y, label.text, label.colour), label.text)
            << label.x << "," << label.y;
}

TEST_F(DrawFrameTest, CelsiusAloneLabelsBothSidesWithGridFromTheLeft) {
    GraphScales = {false, true};
    DrawFrame();
    ExpectBox(158, 14, 527, 266, 10);
    struct Mark {
        int a, gridRow, labelRow;
        std::string text;
    };
    // Mark a stands for -40 + 5a degrees Celsius. Five degrees are 9 F or 14.4 rows, so a = 7
    // falls on 260 - 100.8 = 159.2, row 159. Labels start 3 rows above the line.
    const Mark marks[] = {{0, 260, 257, "-40°"}, {1, 246, 243, "-35°"}, {7, 159, 156, "- 5°"},
                          {8, 145, 142, "ZERO"}, {9, 130, 127, " 5°"},  {17, 15, 12, "45°C"}};
    for (const Mark& mark : marks) {
        const int colour = mark.a == 8 ? 4 : 3;
        EXPECT_EQ(ReadText(120, mark.labelRow, mark.text, colour), mark.text) << "left " << mark.a;
        EXPECT_EQ(ReadText(536, mark.labelRow, mark.text, colour), mark.text) << "right " << mark.a;
        if (mark.gridRow < 260) ExpectGridRow(mark.gridRow, colour, 0x5555);
    }
    ExpectGridRow(196, 0, 0);  // no 0 F line
    EXPECT_EQ(pc::Point(527, 145), 10) << "no ticks over the plot frame";
    EXPECT_EQ(pc::Point(528, 145), 0) << "no ticks without the Fahrenheit scale";

    const std::vector<uint8_t> before = Box(112, 2, 573, 290);
    Draw65Line();
    EXPECT_EQ(Box(112, 2, 573, 290), before) << "no 65-degree line without the Fahrenheit scale";
}

TEST_F(DrawFrameTest, BothScalesPutCelsiusOnTheRightWithTicks) {
    GraphScales.celsius = true;
    DrawFrame();
    EXPECT_EQ(ReadText(124, 144, "32°", 4), "32°");
    EXPECT_EQ(ReadText(536, 142, "ZERO", 4), "ZERO");
    EXPECT_EQ(ReadText(536, 12, "45°C", 3), "45°C");
    // Stops at x 524 because the long tick of 0 C begins at 525 and would break the dash pattern.
    ExpectGridRow(145, 4, 0x7878, 524);
    for (int x = 525; x <= 529; ++x)
        EXPECT_EQ(pc::Point(x, 145), 10) << "long tick of 0 C at " << x;
    // Ticks are centred on the frame edge x 527: two pixels to each side for 0 C, one for 5 C.
    EXPECT_EQ(pc::Point(525, 130), 0) << "short tick of 5 C";
    for (int x = 526; x <= 528; ++x)
        EXPECT_EQ(pc::Point(x, 130), 10) << "short tick of 5 C at " << x;
    EXPECT_EQ(pc::Point(529, 130), 0) << "short tick of 5 C";
}

TEST_F(DrawFrameTest, CaptionIsCentredOnThePlotUnlessHiddenOrEmpty) {
    struct Case {
        std::string caption;
        int16_t captionOff;
        bool shown;
    };
    // The trailing spaces of the first caption must not count in the centring: 18 characters start
    // at 343 - 72 = 271, whereas 21 would start at 259.
    const Case cases[] = {
        {"Northern Wisconsin   ", 0, true},
        {"Northern Wisconsin", -1, false},
        {std::string(1, '\0') + "Northern", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        pc::ClearGraphics(0);
        Settings.Caption = c.caption;
        Settings.CaptionOff = c.captionOff;
        DrawFrame();
        const std::string shown = ReadText(343 - 4 * 18, 5, 18, 9);
        EXPECT_EQ(shown == "Northern Wisconsin", c.shown) << shown;
        if (!c.shown) {
            // An empty cell reads as a space, so thirty spaces mean that nothing was written from
            // x 200 to 439.
            EXPECT_EQ(ReadText(200, 5, 30, 9), std::string(30, ' ')) << c.caption.size();
        }
    }
}

// Draw65Line moves 70° up from row 80 to 78 and 60° down from 96 to 99, which leaves rows 88 to 95
// clear for "°days" around the line on row 92.
TEST_F(DrawFrameTest, SixtyFiveLineSwapsTheScaleMarksForItsLabel) {
    DrawFrame();
    // The frame itself shows the scale's own 70 and 60 marks in the label box.
    EXPECT_EQ(ReadText(124, 80, "70°", 3), "70°");
    EXPECT_EQ(ReadText(124, 96, "60°", 3), "60°");
    EXPECT_EQ(ReadText(116, 88, "°days", 7), "     ");

    Draw65Line();
    // The line from x 153 runs through the end of the "°days" label.
    EXPECT_EQ(ReadText(124, 78, "70°", 3), "70°");
    EXPECT_EQ(ReadText(116, 88, "°day", 7), "°day");
    EXPECT_EQ(ReadText(124, 99, "60°", 3), "60°");
    for (int y = 78; y <= 106; ++y) {
        for (int x = 116; x <= 157; ++x) {
            // The line is drawn over the label here, so these pixels are left to the loop below.
            if (y == 92 && x >= 153) continue;
            ASSERT_EQ(pc::Point(x, y), LabelPixel(x - 116, y - 78))
                << "nothing of the marks left at " << x << "," << y;
        }
    }
    for (int x = 153; x <= 526; ++x) {
        if (StyleBit(0x2222, x - 153)) {
            ASSERT_EQ(pc::Point(x, 92), 7) << x;
        } else if (x > 158) {
            // Unlit pixels up to x 158 may belong to the label or the frame edge, so blank ones
            // are demanded from x 159 on.
            ASSERT_EQ(pc::Point(x, 92), 0) << x;
        }
    }

    // A later frame (a whole-screen redraw) keeps the label prepared the first time.
    const std::vector<uint8_t> label = GraphPictures.label;
    pc::ClearGraphics(0);
    DrawFrame();
    EXPECT_EQ(GraphPictures.label, label);
    EXPECT_EQ(ReadText(124, 80, "70°", 3), "70°");

    // With this setting Draw65Line must change nothing, neither the line nor the marks.
    Settings.Line65Off = -1;
    const std::vector<uint8_t> before = Box(112, 2, 573, 290);
    Draw65Line();
    EXPECT_EQ(Box(112, 2, 573, 290), before);
}

TEST_F(DrawFrameTest, MonthAxisSeparatesTheQuartersOfTheYear) {
    DrawFrame();
    DrawMonthAxis();
    // By the placing of day k at 160 + k, the separators stand on the last day of each of the
    // first three quarters of a common year: days 90, 181 and 273.
    for (int x : {250, 341, 433}) {
        for (int y = 15; y <= 265; ++y) {
            // Just the lit rows are compared, since horizontal grid lines may cross the gaps. Row
            // 16 below is a gap above the first grid line, on row 20, so it has to be blank.
            if (StyleBit(0x1111, y - 15)) {
                ASSERT_EQ(pc::Point(x, y), 10) << x << "," << y;
            }
        }
        EXPECT_EQ(pc::Point(x, 16), 0) << "dashed, not solid, at " << x;
    }
    EXPECT_EQ(pc::Point(158 + 1, 101), 0) << "no separator at January";
    struct Label {
        int x;
        std::string text;
    };
    // Each name starts 4 pixels left of its separator, and "Jan" 4 pixels left of the frame edge
    // at 158.
    for (const Label& label :
         {Label{154, "Jan"}, Label{246, "Apr"}, Label{337, "Jul"}, Label{429, "Oct"}})
        EXPECT_EQ(ReadText(label.x, 269, label.text, 3), label.text);

    ClearMonthStrip();
    for (int x = 154; x <= 531; ++x)
        for (int y = 269; y <= 276; ++y) ASSERT_EQ(pc::Point(x, y), 0) << x << "," << y;
}

TEST_F(DrawFrameTest, FrameShowsThePaletteOfTheColourScheme) {
    BuildPalettes(0);
    // A value set by hand tells the graph palette from the fixed ones: attribute 10 shows 21 in
    // scheme 0, but 7 and 0 in schemes 1 and 2.
    GraphPalette[10] = 21;
    struct Case {
        int16_t scheme;
        int attribute, egaColour;
    };
    const Case cases[] = {{0, 10, 21}, {0, 5, 55}, {1, 2, 63}, {1, 10, 7},
                          {2, 0, 7},   {2, 6, 63}, {2, 10, 0}};
    for (const Case& c : cases) {
        Settings.ColourScheme = c.scheme;
        DrawFrame();
        EXPECT_EQ(pc::PaletteEntry(c.attribute), c.egaColour)
            << "scheme " << c.scheme << " attribute " << c.attribute;
    }
    EXPECT_EQ(GraphPalette[10], 21) << "the fixed schemes leave the graph palette alone";
}

}  // namespace
}  // namespace zemro
