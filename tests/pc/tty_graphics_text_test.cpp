// Graphics in a terminal without sixels: where the characters drawn as glyphs go on the
// terminal's grid, and a graph-like screen run through a terminal emulator, read back as
// text (the prompt, the status line, scale labels written at any pixel) and as picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/frontends/tty/graphics_text.h"
#include "pc/frontends/tty/tty_blocks.h"
#include "pc/machine/cp437.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"
#include "pc/machine/render.h"
#include "pc/machine/text_screen.h"
#include "terminal_emulator.h"

namespace pc::tty {
namespace {

using G = GraphicsGlyph;
using P = PlacedCharacter;

Picture WithGlyphs(std::vector<GraphicsGlyph> glyphs) {
    Picture p;
    p.mode = kModeEga640x350;
    p.width = 640;
    p.height = 350;
    p.glyphs = std::move(glyphs);
    return p;
}

TEST(GraphicsText, TextsKeepTheirOrderAndFindRowsOfTheirOwn) {
    struct Case {
        const char* what;
        std::vector<G> glyphs;
        int width, height;
        std::vector<P> want;
    };
    const Case cases[] = {
        {"on the grid: the column of its pixels, the row its centre falls in (14 pixels a row)",
         {{16, 8, 8, 'A', 5}, {24, 8, 8, 'B', 5}, {0, 336, 8, 'Z', 2}},
         80,
         25,
         {{0, 2, 'A', 5}, {0, 3, 'B', 5}, {24, 0, 'Z', 2}}},
        {"half a cell to the right: the next cell",
         {{4, 100, 8, 'x', 1}, {12, 100, 8, 'y', 1}},
         80,
         25,
         {{7, 1, 'x', 1}, {7, 2, 'y', 1}}},
        {"three text rows meeting on one row of cells go down in order",
         {{0, 0, 8, 'a', 1}, {0, 8, 8, 'b', 1}, {0, 16, 8, 'c', 1}},
         80,
         25,
         {{0, 0, 'a', 1}, {1, 0, 'b', 1}, {2, 0, 'c', 1}}},
        {"texts in other columns share a row",
         {{0, 0, 8, 'a', 1}, {320, 8, 8, 'b', 1}},
         80,
         25,
         {{0, 0, 'a', 1}, {0, 40, 'b', 1}}},
        {"rows at the bottom push the ones above them up",
         {{0, 320, 8, 'p', 3}, {0, 328, 8, 'q', 3}, {0, 336, 8, 'r', 3}},
         80,
         25,
         {{22, 0, 'p', 3}, {23, 0, 'q', 3}, {24, 0, 'r', 3}}},
        {"more text rows than rows of cells: the first are left out",
         {{0, 0, 8, '1', 1}, {0, 8, 8, '2', 1}, {0, 16, 8, '3', 1}},
         80,
         2,
         {{0, 0, '2', 1}, {1, 0, '3', 1}}},
        {"a wider grid keeps a text's characters side by side",
         {{320, 160, 8, 'o', 4}, {328, 160, 8, 'k', 4}},
         160,
         50,
         {{23, 81, 'o', 4}, {23, 82, 'k', 4}}},
        {"glyphs of the tall font: the row of their centre",
         {{8, 28, 14, 'g', 14}},
         80,
         25,
         {{2, 1, 'g', 14}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceGraphicsText(WithGlyphs(c.glyphs), c.width, c.height), c.want) << c.what;
    }
}

TEST(GraphicsText, TerminalsGetQuadrantsButTheLinuxConsoleHalfBlocks) {
    EXPECT_EQ(ShapeForTerm("xterm-256color"), BlockShape::Quadrants);
    EXPECT_EQ(ShapeForTerm(nullptr), BlockShape::Quadrants);
    EXPECT_EQ(ShapeForTerm("linux"), BlockShape::HalfBlocks);
    int width = 0, height = 0;
    BlockPictureSize(80, 25, width, height);
    EXPECT_EQ(width, 80);
    EXPECT_EQ(height, 25);
    BlockPictureSize(200, 60, width, height);
    EXPECT_EQ(width, 160);
    EXPECT_EQ(height, 60);
}

// The characters of cells first..first+count-1 of a row, as UTF-8.
std::string Cells(const testing::Terminal& term, int row, int first, int count) {
    std::string text;
    for (int column = first; column < first + count; ++column)
        AppendUtf8(text, term.Char(row, column));
    return text;
}

class BlockScreen : public ::testing::Test {
protected:
    void SetUp() override { ResetMachine(); }
    void TearDown() override { ResetMachine(); }
};

// Writes `text` as 8x8 glyph images at (x, y), as the graph screen writes its labels:
// each character captured from the machine's graphics text in colour `colour`.
void PutGlyphText(int x, int y, int colour, const std::string& text) {
    for (char ch : text) {
        Locate(43, 80);
        Color(colour, 0);
        Print(std::string(1, ch));
        const std::vector<uint8_t> image = GetImage(632, 336, 639, 343);
        PutImage(x, y, image, PutMode::Replace);
        x += 8;
    }
    Locate(43, 80);
    Print(" ");
}

// A frame with a filled bar, scale labels at the left at pixel rows off the text grid, a
// status line at the top and the prompt on the last of the 43 text rows.
TEST_F(BlockScreen, TheGraphScreensTextsReadAsTextOverThePicture) {
    ASSERT_TRUE(SetScreenMode(kModeEga640x350));
    ASSERT_TRUE(SetTextRows(43));
    Box(40, 12, 600, 300, 15);
    FillBox(300, 100, 400, 290, 4);
    const char* labels[] = {"100", " 80", " 60", " 40", " 20", "  0"};
    for (int i = 0; i < 6; ++i)
        PutGlyphText(8, 17 + 56 * i, 11, labels[i]);  // rows 17, 73, ... 297
    Color(15, 0);
    Locate(1, 30);
    Print("MNOQ 1993 against 1964-1992");
    Color(14, 0);
    Locate(43, 1);
    Print("Exit for sure? (Y/N)");

    for (const BlockShape shape : {BlockShape::Quadrants, BlockShape::HalfBlocks}) {
        SCOPED_TRACE(shape == BlockShape::Quadrants ? "quadrants" : "half blocks");
        testing::Terminal term(25, 80);
        BlockPainter painter(ColourDepth::TrueColour, shape);
        std::string out;
        const Picture picture = TakePicture();
        painter.Paint(picture, 80, 25, out);
        term.Feed(out);

        EXPECT_EQ(Cells(term, 24, 0, 20), "Exit for sure? (Y/N)");
        EXPECT_EQ(term.Rgb(term.Cell(24, 0).fg), EgaRgb(PaletteEntry(14)));
        EXPECT_EQ(term.Rgb(term.Cell(24, 0).bg), EgaRgb(PaletteEntry(0)));
        EXPECT_EQ(Cells(term, 0, 29, 27), "MNOQ 1993 against 1964-1992");
        // Each label on the row its pixels fall in (14 pixels a row), from column 1 on.
        for (int i = 0; i < 6; ++i) {
            const int row = (17 + 56 * i + 4) / 14;
            EXPECT_EQ(Cells(term, row, 1, 3), labels[i]) << "label " << i << " on row " << row;
            EXPECT_EQ(term.Rgb(term.Cell(row, 3).fg), EgaRgb(PaletteEntry(11)));
        }
        // The bar: blank cells in its colour inside, its right edge in the frame between.
        const uint32_t red = EgaRgb(PaletteEntry(4));
        EXPECT_EQ(term.Char(14, 42), U' ');
        EXPECT_EQ(term.Rgb(term.Cell(14, 42).bg), red);
        // The frame's top line (pixel row 12) lies in the lower half of cell row 0, left of
        // the status line.
        const VTermScreenCell edge = term.Cell(0, 10);
        EXPECT_EQ(edge.chars[0], U'\u2580');
        EXPECT_NE(term.Rgb(edge.bg), EgaRgb(PaletteEntry(0))) << "the frame line shows below";
    }
}

}  // namespace
}  // namespace pc::tty
