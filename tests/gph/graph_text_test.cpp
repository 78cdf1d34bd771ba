/*
 * Checks WriteGlyphText pixel by pixel on the 640x350 EGA screen. SetUp prepares the glyph table
 * before each test; the tests then draw and read the result back as single points or as a Frame
 * snapshot of the whole screen. Replacing draws are compared with the fixture's font pixels, while
 * exclusive-or draws are judged by whether they bring an earlier snapshot back.
 */
#include "gph/graph_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyph_fixture.h"
#include "pc/machine/graphics.h"

namespace zemro {
namespace {

class GraphTextTest : public fixture::GlyphTest {
protected:
    void SetUp() override {
        fixture::GlyphTest::SetUp();
        ASSERT_EQ(PrepareGlyphTable("C:\\ZEMRO2D.AGI"), pc::kDosOk);
        ASSERT_EQ(pc::ScreenModeNow(), pc::kModeEga640x350);
    }

    static std::vector<uint8_t> Frame() {
        const uint8_t* pixels = pc::FrameBuffer();
        return {pixels, pixels + 640 * 350};
    }

    // Something to write over: a box and lines in several attributes.
    static void DrawScenery() {
        pc::Box(90, 40, 220, 70, 10);
        pc::Line(0, 54, 639, 54, 7, 0x2222);
        pc::Line(300, 0, 340, 349, 4);
    }
};

TEST_F(GraphTextTest, ReplaceWritesWholeCellsOfTheFontInTheColour) {
    struct Case {
        int x, y, colour;
        std::string text;
        int left;           // where the first cell starts
        std::string shown;  // what each cell shows
    };
    // An x of -1 asks for centring: the text starts at 320 - 4 * length, so three characters start
    // at 308 and four at 304. The literal is split after \xF8 because the hex escape would
    // otherwise take in the 9 as another digit.
    const Case cases[] = {
        {100, 50, 3,
         "Ab\xF8"
         "9",
         100,
         "Ab\xF8"
         "9"},
        {-1, 200, 9, "ABC", 308, "ABC"},
        {-1, 8, 2, "EVEN", 304, "EVEN"},
        {3, 5, 5, "x~", 3, "x~"},
        {40, 100, 8, "A\x01\xE1Z", 40, "A  Z"},  // characters the table lacks: blank cells
        {628, 343, 7, "WWW", 628, "WWW"},        // clipped at the right and bottom edges
    };
    for (const Case& c : cases) {
        // Attribute 12 is no case's colour, so a pixel beside the text that still reads 12 was not
        // written.
        pc::ClearGraphics(12);
        WriteGlyphText(c.x, c.y, c.colour, c.text, false);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            for (int dy = 0; dy < 8; ++dy) {
                for (int dx = 0; dx < 8; ++dx) {
                    const int x = c.left + 8 * static_cast<int>(i) + dx, y = c.y + dy;
                    // In the clipped case the second cell spans x 636 to 643 and the third starts
                    // at 644; only pixels on the screen are compared.
                    if (x >= 640 || y >= 350) continue;
                    ASSERT_EQ(pc::Point(x, y), fixture::FontPixel(static_cast<uint8_t>(c.shown[i]),
                                                                  c.colour, dx, dy))
                        << "text \"" << c.text << "\" cell " << i << " pixel " << dx << "," << dy;
                }
            }
        }
        const int right = c.left + 8 * static_cast<int>(c.shown.size());
        if (c.left > 0) {
            EXPECT_EQ(pc::Point(c.left - 1, c.y), 12) << c.text;
        }
        if (right < 640) {
            EXPECT_EQ(pc::Point(right, c.y), 12) << c.text;
        }
        EXPECT_EQ(pc::Point(c.left, c.y - 1), 12) << c.text;
    }
}

TEST_F(GraphTextTest, ExclusiveOrErasesWhatReplaceWrote) {
    struct Case {
        int x, y, colour;
        std::string text;
    };
    const Case cases[] = {
        {100, 44, 3,
         "70\xF8 and \xF8"
         "days"},
        {-1, 5, 9, "-------->> CAPTION <<--------"},
        {116, 298, 8, "SOURCE/CREDITS:-        YOU NAME IT"},
    };
    for (const Case& c : cases) {
        pc::ClearGraphics(0);
        DrawScenery();
        // The text's own cells are clear, as where the graph writes its texts.
        const int length = static_cast<int>(c.text.size());
        const int left = c.x == -1 ? 320 - 4 * length : c.x;
        // Replacing sets a pixel to v whatever it held, and the exclusive-or with v then leaves 0,
        // so only a background of 0 can come back.
        pc::FillBox(left, c.y, left + 8 * length - 1, c.y + 7, 0);
        const std::vector<uint8_t> before = Frame();
        WriteGlyphText(c.x, c.y, c.colour, c.text, false);
        EXPECT_NE(Frame(), before) << c.text;
        WriteGlyphText(c.x, c.y, c.colour, c.text, true);
        EXPECT_EQ(Frame(), before) << c.text;
    }
}

TEST_F(GraphTextTest, ExclusiveOrTwiceRestoresAnyBackground) {
    // The pattern uses all 16 attributes. Both draws are exclusive-or here, and (b ^ v) ^ v is b,
    // so no cells need clearing first.
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) pc::PSet(x, y, (x / 3 + y) % 16);
    const std::vector<uint8_t> before = Frame();
    WriteGlyphText(-1, 170, 6, "SAMPLE:- Use this graph", true);
    EXPECT_NE(Frame(), before);
    WriteGlyphText(-1, 170, 6, "SAMPLE:- Use this graph", true);
    EXPECT_EQ(Frame(), before);
}

TEST_F(GraphTextTest, NothingIsDrawnWithoutATableOrInAColourItLacks) {
    DrawScenery();
    const std::vector<uint8_t> before = Frame();
    for (int colour : {0, 10, 15, -1}) WriteGlyphText(100, 50, colour, "ABC", false);
    EXPECT_EQ(Frame(), before);
    ReleaseGlyphTable();
    // Colour 3 does draw while the table is loaded, so an unchanged frame here is due to the
    // released table.
    WriteGlyphText(100, 50, 3, "ABC", false);
    EXPECT_EQ(Frame(), before);
}

}  // namespace
}  // namespace zemro
