/*
 * Checks the drawing side of the pc video layer: mode switches, palette, points, lines, boxes,
 * text drawn as glyphs, and the list of glyphs a picture reports. The calls are free functions
 * sharing one adapter, mode, palette and screen, so the fixture resets that state around each test
 * and starts it in the 640x350 mode. Tests draw with one call and read the outcome back with
 * Point, ScreenChar or TakePicture. In the text tests order matters: the row count settles the
 * font, and colour and position must be set before the characters are printed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/machine/font.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"
#include "pc/machine/video_internal.h"

namespace pc {
namespace {

class VideoGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAdapter(Adapter::Ega);
        detail::ResetVideo();
        // A refused mode fails fatally here, so the test body does not run against a screen
        // without graphics.
        ASSERT_TRUE(SetScreenMode(kModeEga640x350));
    }
    // The adapter is restored too, because a test may have selected another one and it would
    // otherwise carry over.
    void TearDown() override {
        SetAdapter(Adapter::Ega);
        detail::ResetVideo();
    }

    // Pixels x1..x2 of row y as '#' (attribute a) and '.' (anything else).
    static std::string Run(int y, int x1, int x2, int a) {
        // Both ends are included, so the string has x2 - x1 + 1 characters; a pixel off the screen
        // reads as -1 and shows as '.'.
        std::string s;
        for (int x = x1; x <= x2; ++x) s += Point(x, y) == a ? '#' : '.';
        return s;
    }
};

TEST_F(VideoGraphicsTest, AdaptersRefuseModesTheyCannotShow) {
    struct Case {
        Adapter adapter;
        int mode;
        bool accepted;
    };
    const Case cases[] = {
        {Adapter::Ega, kModeText, true},         {Adapter::Ega, kModeCga640x200, true},
        {Adapter::Ega, kModeEga640x350, true},   {Adapter::Cga, kModeText, true},
        {Adapter::Cga, kModeCga640x200, true},   {Adapter::Cga, kModeEga640x350, false},
        {Adapter::Mono, kModeText, true},        {Adapter::Mono, kModeCga640x200, false},
        {Adapter::Mono, kModeEga640x350, false}, {Adapter::Ega, 7, false},
    };
    for (const auto& c : cases) {
        SetAdapter(c.adapter);
        detail::ResetVideo();
        // Text is put on the screen before the switch so that a refusal can be told from a switch
        // that cleared it.
        Locate(1, 1);
        Print("keep");
        EXPECT_EQ(SetScreenMode(c.mode), c.accepted)
            << static_cast<int>(c.adapter) << " mode " << c.mode;
        // The reset leaves text mode active, so that is the mode a refused switch must still
        // report.
        EXPECT_EQ(ScreenModeNow(), c.accepted ? c.mode : kModeText);
        if (!c.accepted) {
            EXPECT_EQ(ScreenChar(1, 1), 'k') << "a refused switch changes nothing";
        }
    }
}

TEST_F(VideoGraphicsTest, ModeSwitchClearsAndResetsThePalette) {
    PSet(10, 10, 9);
    // Attribute 9 is moved away from its standard entry, 57, so the check after the switch proves
    // the palette was reloaded.
    SetPalette(9, 4);
    ASSERT_TRUE(SetScreenMode(kModeEga640x350));
    EXPECT_EQ(Point(10, 10), 0);
    EXPECT_EQ(PaletteEntry(9), 57);
    // Attributes 0 to 7 map to themselves except 6, which maps to 20; 8 to 15 map to 56 to 63.
    const int standard[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int a = 0; a < 16; ++a) EXPECT_EQ(PaletteEntry(a), standard[a]) << a;

    ASSERT_TRUE(SetScreenMode(kModeCga640x200));
    EXPECT_EQ(GraphicsWidth(), 640);
    EXPECT_EQ(GraphicsHeight(), 200);
    PSet(1, 1, 7);  // two colours: anything but 0 is on
    EXPECT_EQ(Point(1, 1), 1);
    // Rows run from 0 to 199, so 200 is the first one outside and reads as -1.
    EXPECT_EQ(Point(1, 200), -1);

    ASSERT_TRUE(SetScreenMode(kModeText));
    EXPECT_EQ(GraphicsWidth(), 0);
    EXPECT_EQ(Point(0, 0), -1);
}

TEST_F(VideoGraphicsTest, PointsAreClippedAndTakenMod16) {
    // The last pixel of the screen, with 17 mod 16 = 1 as the attribute stored.
    PSet(639, 349, 17);
    EXPECT_EQ(Point(639, 349), 1);
    PSet(640, 0, 5);
    PSet(-1, 0, 5);
    PSet(0, 350, 5);
    EXPECT_EQ(Point(640, 0), -1);
    // Still 0, so the point at x = -1 was dropped and not moved to the edge.
    EXPECT_EQ(Point(0, 0), 0);
}

TEST_F(VideoGraphicsTest, DashedLineFollowsTheStyleFromBit15) {
    // 0x7878 is 0111100001111000 in binary: read from bit 15, pixel 0 is off, 1 to 4 are on, 5 to
    // 8 are off, and so on.
    Line(0, 5, 31, 5, 4, 0x7878);
    EXPECT_EQ(Run(5, 0, 31, 4), ".####....####....####....####...");
    // Twenty pixels outrun the 16 style bits, so pixel 16 starts again at bit 15.
    Line(0, 6, 19, 6, 4, 0x5555);
    EXPECT_EQ(Run(6, 0, 19, 4), ".#.#.#.#.#.#.#.#.#.#");
}

TEST_F(VideoGraphicsTest, StyleRunsOnAlongTheLineInAnyDirection) {
    // One bit set: every 16th pixel from the start point, whichever way the line runs.
    Line(40, 0, 0, 0, 2, 0x8000);
    // Drawn from x = 40 leftwards, the line lights 40, 24 and 8; counting from the left end would
    // light 0, 16 and 32.
    EXPECT_EQ(Run(0, 0, 40, 2), "........#...............#...............#");
    Line(100, 0, 100, 40, 2, 0x8000);
    std::string column;
    for (int y = 0; y <= 40; ++y) column += Point(100, y) == 2 ? '#' : '.';
    EXPECT_EQ(column, "#...............#...............#........");
}

TEST_F(VideoGraphicsTest, SolidLinesJoinTheirEndPoints) {
    struct Case {
        int x1, y1, x2, y2;
    };
    // A shallow line in both directions, a steep one, a single point and one that rises to the
    // right.
    const Case cases[] = {
        {10, 10, 30, 15}, {30, 15, 10, 10}, {50, 5, 53, 40}, {60, 40, 60, 40}, {70, 30, 90, 10}};
    for (const auto& c : cases) {
        ClearGraphics();
        Line(c.x1, c.y1, c.x2, c.y2, 3);
        int lit = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x) lit += Point(x, y) == 3;
        // A solid line lights one pixel per step of its longer axis, plus the start: 10,10 to
        // 30,15 has 20 steps and 21 pixels, and the single point has 0 steps and 1 pixel.
        const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(lit, steps + 1) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        EXPECT_EQ(Point(c.x1, c.y1), 3);
        EXPECT_EQ(Point(c.x2, c.y2), 3);
    }
}

TEST_F(VideoGraphicsTest, LinesLeavingTheScreenAreClipped) {
    // Both ends lie far outside, yet the visible part must still reach from edge to edge and stay
    // on row 10.
    Line(-100000, 10, 100000, 10, 6);
    EXPECT_EQ(Point(0, 10), 6);
    EXPECT_EQ(Point(639, 10), 6);
    EXPECT_EQ(Point(0, 11), 0);
}

TEST_F(VideoGraphicsTest, BoxOutlinesAndFillBoxFills) {
    Box(5, 8, 2, 4, 7);  // corners in any order
    EXPECT_EQ(Run(4, 1, 6, 7), ".####.");
    EXPECT_EQ(Run(6, 1, 6, 7), ".#..#.");
    EXPECT_EQ(Run(8, 1, 6, 7), ".####.");

    // Only columns 0 to 2 of rows 0 and 1 are on the screen; the rest of the box is cut off.
    FillBox(-5, -5, 2, 1, 9);
    EXPECT_EQ(Run(0, 0, 3, 9), "###.");
    EXPECT_EQ(Run(1, 0, 3, 9), "###.");
    EXPECT_EQ(Run(2, 0, 3, 9), "....");
    FillBox(630, 340, 700, 400, 9);
    EXPECT_EQ(Point(639, 349), 9);
}

// The 8x8 characters of the 43-row graphics text mode: cell (row, column) at pixel
// (8 * (column - 1), 8 * (row - 1)), glyph in the foreground, the rest attribute 0.
TEST_F(VideoGraphicsTest, TallTextModeDrawsEightByEightCharacters) {
    ASSERT_TRUE(SetTextRows(43));
    ASSERT_EQ(ScreenModeNow(), kModeEga640x350);
    // A background other than 0 shows which pixels the character cell overwrites, including those
    // it sets to 0.
    FillBox(0, 0, 639, 349, 9);
    Color(5, 0);
    Locate(2, 3);
    Print("A");
    const uint8_t* glyph = Glyph8x8('A');
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Point(16 + x, 8 + y), (glyph[y] & (0x80 >> x)) ? 5 : 0) << x << "," << y;
    // The neighbours to the left, right, above and below the cell keep the fill.
    EXPECT_EQ(Point(15, 8), 9);
    EXPECT_EQ(Point(24, 8), 9);
    EXPECT_EQ(Point(16, 7), 9);
    EXPECT_EQ(Point(16, 16), 9);
    EXPECT_EQ(ScreenChar(2, 3), 'A');
}

TEST_F(VideoGraphicsTest, GraphicsTextWithTwentyFiveRowsUsesTheTallFont) {
    // With 14-pixel rows, row 3 starts at y = 14 * 2 = 28, and column 2 at x = 8.
    Color(14, 0);
    Locate(3, 2);
    Print("g");
    const uint8_t* glyph = Glyph8x14('g');
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Point(8 + x, 28 + y), (glyph[y] & (0x80 >> x)) ? 14 : 0) << x << "," << y;
}

TEST_F(VideoGraphicsTest, GraphicsTextScrollsAndClsClears) {
    ASSERT_TRUE(SetTextRows(43));
    Color(15, 0);
    Locate(2, 1);
    Print("\xDB");  // full block
    // A newline on the bottom row scrolls by one text row, which moves the block from pixel rows 8
    // to 15 up to 0 to 7.
    Locate(43, 1);
    Teletype("\n");
    EXPECT_EQ(Point(0, 0), 15);
    EXPECT_EQ(Point(0, 8), 0);
    EXPECT_EQ(ScreenChar(1, 1), 0xDB);
    Cls();
    EXPECT_EQ(Point(0, 0), 0);
    EXPECT_EQ(ScreenChar(1, 1), ' ');
}

// Characters drawn as glyphs go with the picture while they stand whole: the machine's
// graphics text on its grid, 8x8 glyph images put anywhere; drawing over one, erasing it
// by exclusive-or, a two-coloured image, scrolling and clearing all count.
TEST_F(VideoGraphicsTest, PicturesListTheGlyphsStandingWhole) {
    ASSERT_TRUE(SetTextRows(43));
    Color(5, 0);
    Locate(2, 3);
    Print("AB");
    // An image of "7" in attribute 3, captured and put at a pixel off the text grid.
    Locate(10, 1);
    Color(3, 0);
    Print("7");
    // Text row 10 starts at y = 8 * 9 = 72.
    const std::vector<uint8_t> seven = GetImage(0, 72, 7, 79);
    // The original is overprinted with a blank, leaving just the two placed copies to be listed.
    Locate(10, 1);
    Print(" ");
    PutImage(101, 203, seven, PutMode::Replace);
    PutImage(301, 203, seven, PutMode::Replace);
    using G = GraphicsGlyph;
    EXPECT_EQ(
        TakePicture().glyphs,
        (std::vector<G>{
            {16, 8, 8, 'A', 5}, {24, 8, 8, 'B', 5}, {101, 203, 8, '7', 3}, {301, 203, 8, '7', 3}}));

    PSet(27, 12, 9);                          // a pixel of B's cell
    // The same image combined with itself gives 0 everywhere, so no glyph is left there.
    PutImage(301, 203, seven, PutMode::Xor);  // erased
    std::vector<uint8_t> twoColours = seven;
    // Skips the 4 header bytes and three rows of 4 plane bytes; flipping one bit of plane 0 gives
    // that pixel an attribute other than 0 or 3, so the image is no longer a glyph in one colour.
    twoColours[4 + 4 * 3] ^= 0x80;  // row 3's first pixel in another plane
    PutImage(501, 203, twoColours, PutMode::Replace);
    EXPECT_EQ(TakePicture().glyphs, (std::vector<G>{{16, 8, 8, 'A', 5}, {101, 203, 8, '7', 3}}));

    // Scrolled up one text row, then cleared.
    Locate(43, 1);
    Teletype("\n");
    // Both survivors move up by 8 pixels, from y = 8 to 0 and from 203 to 195.
    EXPECT_EQ(TakePicture().glyphs, (std::vector<G>{{16, 0, 8, 'A', 5}, {101, 195, 8, '7', 3}}));
    Cls();
    EXPECT_TRUE(TakePicture().glyphs.empty());

    // 25 text rows: glyphs of the 8x14 font.
    ASSERT_TRUE(SetScreenMode(kModeEga640x350));
    Color(14, 0);
    Locate(3, 2);
    Print("g");
    EXPECT_EQ(TakePicture().glyphs, (std::vector<G>{{8, 28, 14, 'g', 14}}));
}

}  // namespace
}  // namespace pc
