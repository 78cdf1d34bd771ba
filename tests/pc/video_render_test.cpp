/*
 * Checks how a Picture becomes RGB pixels and how such images are written to and read from PNG
 * files. The drawing tests set up the shared video state, take a picture, Render it and compare
 * single pixels or whole character cells with the palette and the font. The file tests work in a
 * temporary folder that the fixture makes for each test and removes afterwards, so they can count
 * the files in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/killed_write.h"
#include "pc/host/png.h"
#include "pc/machine/font.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"
#include "pc/machine/render.h"
#include "pc/machine/text_screen.h"
#include "pc/machine/video_internal.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

class VideoRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAdapter(Adapter::Ega);
        detail::ResetVideo();
        // mkdtemp overwrites the X's with the name it chose, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/zemro-render-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        detail::ResetVideo();
        fs::remove_all(folder_);
    }

    static uint32_t At(const RgbImage& image, int x, int y) {
        return image.pixels[y * image.width + x];
    }

    // Checks one 8-pixel-wide cell at (left, top) against glyph rows in ink on paper.
    static void ExpectCell(const RgbImage& image, int left, int top, const uint8_t* glyph, int rows,
                           uint32_t ink, uint32_t paper) {
        // Bit 0x80 of a glyph row is its leftmost pixel and 0x01 its rightmost. A failed ASSERT
        // returns from this helper only: it stops the flood of messages for one cell, but the
        // calling test goes on.
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(At(image, left + x, top + y), (glyph[y] & (0x80 >> x)) ? ink : paper)
                    << "pixel " << x << "," << y;
    }

    std::string folder_;
};

TEST_F(VideoRenderTest, EgaColourNumbersGiveTheirRgb) {
    struct Case {
        int ega;
        uint32_t rgb;
    };
    // Bits 0 to 2 add AA to blue, green and red, and bits 3 to 5 add 55 to the same three. So 20 =
    // 16 + 4 is red AA with green 55, or AA5500, and 36 = 32 + 4 is red AA + 55 = FF. Bit 6 has no
    // effect: 65 looks like 1.
    const Case cases[] = {
        {0, 0x000000},  {1, 0x0000AA},  {2, 0x00AA00},      {4, 0xAA0000},  {7, 0xAAAAAA},
        {8, 0x000055},  {16, 0x005500}, {32, 0x550000},     {20, 0xAA5500}, {36, 0xFF0000},
        {56, 0x555555}, {63, 0xFFFFFF}, {64 + 1, 0x0000AA},
    };
    for (const auto& c : cases) EXPECT_EQ(EgaRgb(c.ega), c.rgb) << c.ega;
    EXPECT_EQ(TextRgb(6), 0xAA5500u);
    EXPECT_EQ(TextRgb(9), 0x5555FFu);
    // The standard palette shows the text colours.
    for (int a = 0; a < 16; ++a) EXPECT_EQ(EgaRgb(PaletteEntry(a)), TextRgb(a)) << a;
}

TEST_F(VideoRenderTest, GraphicsGoThroughThePalette) {
    ASSERT_TRUE(SetScreenMode(kModeEga640x350));
    PSet(0, 0, 3);
    PSet(639, 349, 12);
    // The palette is changed after drawing, because a pixel keeps its number and gets its colour
    // only in Render. Entry 0 is changed too, which turns the untouched background blue.
    SetPalette(3, 36);
    SetPalette(0, 1);
    const RgbImage image = Render(TakePicture());
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 350);
    EXPECT_EQ(At(image, 0, 0), 0xFF0000u);
    EXPECT_EQ(At(image, 639, 349), 0xFF5555u);
    EXPECT_EQ(At(image, 1, 0), 0x0000AAu);
}

TEST_F(VideoRenderTest, TwoColourModeShowsEachRowTwice) {
    ASSERT_TRUE(SetScreenMode(kModeCga640x200));
    // Row 199 is the last of 200 and must fill image rows 398 and 399. Row 397 belongs to row 198
    // and stays black.
    PSet(5, 199, 1);
    const RgbImage image = Render(TakePicture());
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    EXPECT_EQ(At(image, 5, 398), 0xFFFFFFu);
    EXPECT_EQ(At(image, 5, 399), 0xFFFFFFu);
    EXPECT_EQ(At(image, 5, 397), 0u);
}

TEST_F(VideoRenderTest, TextUsesTheFontOfItsRowCount) {
    Color(14, 1);
    Locate(2, 3);
    Print("A");
    RgbImage image = Render(TakePicture());
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 350);
    // Row 2, column 3 starts at x = 2 * 8 = 16 and y = 1 * 14 = 14.
    ExpectCell(image, 16, 14, Glyph8x14('A'), 14, TextRgb(14), TextRgb(1));

    SetTextRows(43);
    Locate(43, 80);
    Print("B");
    image = Render(TakePicture());
    // 43 rows of 8 pixels make 344, not the 350 of 25 rows of 14. The last cell starts at 79 * 8 =
    // 632 and 42 * 8 = 336.
    ASSERT_EQ(image.height, 344);
    ExpectCell(image, 632, 336, Glyph8x8('B'), 8, TextRgb(14), TextRgb(1));
}

TEST_F(VideoRenderTest, BlinkingCharactersVanishInTheOffPhase) {
    // Adding 16 to the foreground asks for blinking; the ink is still colour 14.
    Color(14 + 16, 4);
    Print("W");
    const Picture picture = TakePicture();
    ExpectCell(Render(picture, true), 0, 0, Glyph8x14('W'), 14, TextRgb(14), TextRgb(4));
    const uint8_t blank[14] = {};
    ExpectCell(Render(picture, false), 0, 0, blank, 14, TextRgb(14), TextRgb(4));
}

TEST_F(VideoRenderTest, CursorIsAnUnderlineInTheLastTwoGlyphRows) {
    Color(10, 0);
    Locate(3, 5);
    Print(" ");
    // Print moved the cursor on, so it is put back on the blank that was just given ink 10. That
    // cell starts at x = 4 * 8 = 32 and y = 2 * 14 = 28.
    Locate(3, 5);
    ShowCursor(true);
    Picture picture = TakePicture();
    uint8_t underline[14] = {};
    underline[12] = underline[13] = 0xFF;
    ExpectCell(Render(picture, true), 32, 28, underline, 14, TextRgb(10), TextRgb(0));
    const uint8_t blank[14] = {};
    ExpectCell(Render(picture, false), 32, 28, blank, 14, TextRgb(10), TextRgb(0));
    ShowCursor(false);
    ExpectCell(Render(TakePicture(), true), 32, 28, blank, 14, TextRgb(10), TextRgb(0));
}

TEST_F(VideoRenderTest, PngRoundTrips) {
    RgbImage image;
    image.width = 3;
    image.height = 2;
    image.pixels = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xAA5500, 0xFFFFFF};
    const std::string path = folder_ + "/pic.png";
    std::string error;
    ASSERT_TRUE(WritePng(path, image, error)) << error;
    RgbImage back;
    ASSERT_TRUE(ReadPng(path, back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1)
        << "no temporary file is left behind";
}

TEST_F(VideoRenderTest, PngFailuresAreReported) {
    RgbImage image;
    image.width = 2;
    image.height = 2;
    image.pixels = {1, 2, 3, 4};
    std::string error;
    EXPECT_FALSE(WritePng(folder_ + "/missing/pic.png", image, error));
    EXPECT_FALSE(error.empty());

    // Three pixels no longer fill 2 by 2. The write must be refused without leaving a file.
    image.pixels.pop_back();
    error.clear();
    EXPECT_FALSE(WritePng(folder_ + "/wrong.png", image, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(folder_ + "/wrong.png"));

    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // ReadPng opens it.
    std::ofstream(folder_ + "/not.png") << "this is not a picture";
    RgbImage back;
    error.clear();
    EXPECT_FALSE(ReadPng(folder_ + "/not.png", back, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ReadPng(folder_ + "/absent.png", back, error));
}

// A picture is replaced as the drives' files are: a kill while it is written leaves the
// old picture and a temporary file of the drives' pattern, which the next write removes.
TEST_F(VideoRenderTest, AKilledPngWriteLeavesTheOldPictureAndTheNextWriteClearsUp) {
    RgbImage image;
    image.width = 64;
    image.height = 64;
    // Scattered colours keep the picture from shrinking to almost nothing when packed, so that its
    // file passes the 100 bytes at which the writer is killed. The product wraps round as unsigned
    // arithmetic, which is well defined.
    for (int i = 0; i < 64 * 64; ++i)
        image.pixels.push_back(static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF);
    const std::string path = folder_ + "/plot.png";
    std::ofstream(path) << "old";
    // The write runs in a child process, so the kill spares the test. The child's process number
    // is needed below to recognise its temporary file.
    const pid_t child = zemro::testing::RunKilledAtFileSize(100, [&] {
        std::string error;
        WritePng(path, image, error);
    });
    ASSERT_GT(child, 0);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no set order. Sorted, the name with the leading dot comes first.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind(".plot.png.~" + std::to_string(child) + "-", 0), 0u) << names[0];
    EXPECT_EQ(names[1], "plot.png");
    std::ifstream old(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");

    std::string error;
    ASSERT_TRUE(WritePng(path, image, error)) << error;
    // The leftover carries the number of another process, the dead child, and must still be gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
    RgbImage back;
    ASSERT_TRUE(ReadPng(path, back, error)) << error;
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST_F(VideoRenderTest, ScreenshotsTakeTheFirstFreeNumber) {
    Print("shot");
    // With 2 taken, the shots get 1 and then 3: a gap is used before any number beyond those in
    // use.
    std::ofstream(folder_ + "/zemro-0002.png") << "taken";
    const std::string first = SaveScreenshot(folder_);
    const std::string second = SaveScreenshot(folder_);
    EXPECT_EQ(first, folder_ + "/zemro-0001.png");
    EXPECT_EQ(second, folder_ + "/zemro-0003.png");
    RgbImage back;
    std::string error;
    ASSERT_TRUE(ReadPng(first, back, error)) << error;
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 350);
    EXPECT_EQ(SaveScreenshot(folder_ + "/missing"), "");
}

TEST_F(VideoRenderTest, ScreenshotFolderDefaultsToTheWorkingFolder) {
    // Holds only while nothing earlier in the same process has left another folder set.
    EXPECT_EQ(ScreenshotFolder(), ".");
    SetScreenshotFolder(folder_);
    EXPECT_EQ(ScreenshotFolder(), folder_);
    // The fixture deletes folder_ after the test, so the setting must not go on naming it.
    SetScreenshotFolder("");
    EXPECT_EQ(ScreenshotFolder(), ".");
}

}  // namespace
}  // namespace pc
