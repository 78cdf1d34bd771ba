/*
 * Checks capturing a rectangle of the screen into a byte image and putting it back, by replacement
 * or exclusive-or. An image is a 4-byte header followed by rows, each holding four bit planes in
 * turn. Tests paint known attributes, capture them with GetImage, clear or refill the screen, then
 * place the image with PutImage and compare single pixels through Point. The screen is shared
 * state, so the fixture resets it around each test, and clearing between capture and placement
 * keeps old pixels from passing as new ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pc/machine/graphics.h"
#include "pc/machine/video_internal.h"

namespace pc {
namespace {

class VideoImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAdapter(Adapter::Ega);
        detail::ResetVideo();
        ASSERT_TRUE(SetScreenMode(kModeEga640x350));
    }
    void TearDown() override { detail::ResetVideo(); }

    // A pattern using all 16 attributes, different at every position.
    static int Pattern(int x, int y) { return (x * 7 + y * 3 + x * y) % 16; }

    static void Paint(int left, int top, int width, int height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) PSet(left + x, top + y, Pattern(x, y));
    }

    // A negative xorWith means a plain comparison; otherwise each expected attribute is combined
    // with it. The first mismatch ends this helper but not the test that called it.
    static void ExpectPattern(int left, int top, int width, int height, int xorWith = -1) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int want = xorWith < 0 ? Pattern(x, y) : Pattern(x, y) ^ xorWith;
                ASSERT_EQ(Point(left + x, top + y), want) << "at " << x << "," << y;
            }
    }
};

TEST_F(VideoImageTest, ImageSizeIsHeaderPlusFourPlanesPerRow) {
    struct Case {
        int x1, y1, x2, y2;
        size_t size;
    };
    // The size is 4 + 4 * height * width in whole bytes: 10,10 to 22,14 is 13 pixels wide, so 2
    // bytes per plane, and 5 rows high, giving 4 + 4 * 5 * 2 = 44. Swapped corners give the same
    // size.
    const Case cases[] = {
        {0, 0, 7, 7, 36}, {0, 0, 0, 0, 8},      {0, 0, 8, 0, 12},
        {7, 7, 0, 0, 36}, {10, 10, 22, 14, 44}, {0, 0, 639, 349, 4 + 80 * 4 * 350},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImageSize(c.x1, c.y1, c.x2, c.y2), c.size)
            << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        EXPECT_EQ(GetImage(c.x1, c.y1, c.x2, c.y2).size(), c.size);
    }
}

TEST_F(VideoImageTest, GetImageUsesThePlanarLayout) {
    // Nine pixels wide, two rows: row 0 has attributes 1, 2 at x 0, 1 and 15 at x 8;
    // row 1 has 4 at x 0 and 8 at x 7.
    PSet(100, 50, 1);
    // Attribute 2 is plane 1 alone, and x = 1 is the second bit from the left, hence 0x40 in that
    // plane's first byte.
    PSet(101, 50, 2);
    PSet(108, 50, 15);
    PSet(100, 51, 4);
    PSet(107, 51, 8);
    // clang-format off
    const std::vector<uint8_t> want = {
        9, 0, 2, 0,
        // row 0: plane 0, 1, 2, 3, two bytes each
        0x80, 0x80, 0x40, 0x80, 0x00, 0x80, 0x00, 0x80,
        // row 1
        0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x01, 0x00,
    };
    // clang-format on
    EXPECT_EQ(GetImage(100, 50, 108, 51), want);

    ClearGraphics();
    PutImage(200, 60, want, PutMode::Replace);
    EXPECT_EQ(Point(200, 60), 1);
    EXPECT_EQ(Point(201, 60), 2);
    EXPECT_EQ(Point(208, 60), 15);
    EXPECT_EQ(Point(209, 60), 0);  // padding bits are not pixels
    EXPECT_EQ(Point(200, 61), 4);
    EXPECT_EQ(Point(207, 61), 8);
}

TEST_F(VideoImageTest, ReplaceRoundTripsOddWidths) {
    // Widths on either side of a byte boundary, where the last byte of a plane is partly or
    // completely used.
    for (int width : {1, 7, 8, 9, 13, 17}) {
        ClearGraphics();
        Paint(3, 5, width, 5);
        const auto image = GetImage(3, 5, 3 + width - 1, 9);
        // Filling with 6 shows both that pixels of attribute 0 are written and that the neighbours
        // of the image are left alone.
        ClearGraphics(6);
        // Columns 3 and 301 sit at different bit offsets within a byte, 3 and 5, so the bits must
        // be shifted on the way.
        PutImage(301, 200, image, PutMode::Replace);
        ExpectPattern(301, 200, width, 5);
        EXPECT_EQ(Point(300, 200), 6) << width;
        EXPECT_EQ(Point(301 + width, 200), 6) << width;
        EXPECT_EQ(Point(301, 205), 6) << width;
    }
}

TEST_F(VideoImageTest, XorCombinesAndTwiceRestores) {
    Paint(0, 0, 13, 6);
    const auto image = GetImage(0, 0, 12, 5);
    FillBox(100, 100, 112, 105, 5);
    PutImage(100, 100, image, PutMode::Xor);
    ExpectPattern(100, 100, 13, 6, 5);
    // Applying the same image again cancels it, since (5 ^ p) ^ p = 5.
    PutImage(100, 100, image, PutMode::Xor);
    for (int y = 100; y <= 105; ++y)
        for (int x = 100; x <= 112; ++x) ASSERT_EQ(Point(x, y), 5);
}

TEST_F(VideoImageTest, PutImageIsClippedAtTheScreenEdges) {
    Paint(0, 0, 16, 16);
    const auto image = GetImage(0, 0, 15, 15);
    ClearGraphics();
    // Just 10 columns and 8 rows fit between this corner and the screen's last pixel, 639,349.
    PutImage(630, 342, image, PutMode::Replace);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(Point(630 + x, 342 + y), Pattern(x, y));
    // The first visible pixel is image pixel 4,3, and the image's last one, 15,15, lands on 11,12.
    PutImage(-4, -3, image, PutMode::Replace);
    EXPECT_EQ(Point(0, 0), Pattern(4, 3));
    EXPECT_EQ(Point(11, 12), Pattern(15, 15));
    EXPECT_EQ(Point(12, 13), 0);
}

TEST_F(VideoImageTest, ImageOffTheScreenReadsAsZero) {
    PSet(0, 0, 3);
    // Nine pixels from x = -8 to 0 take 2 bytes per plane; the first eight are off the screen, so
    // x = 0 is the top bit of each second byte.
    const auto image = GetImage(-8, 0, 0, 0);
    ASSERT_EQ(image.size(), 12u);
    EXPECT_EQ(image[4], 0x00);
    EXPECT_EQ(image[5], 0x80);  // pixel 8 of the row, x = 0, in plane 0
    EXPECT_EQ(image[7], 0x80);  // and plane 1
}

TEST_F(VideoImageTest, ShortOrEmptyImagesAreIgnored) {
    FillBox(0, 0, 20, 20, 2);
    auto image = GetImage(0, 0, 7, 7);
    // One byte less than the header promises, so nothing at all may be drawn.
    image.pop_back();
    ClearGraphics();
    PutImage(0, 0, image, PutMode::Replace);
    // Too short to hold even the 4-byte header.
    PutImage(0, 0, std::vector<uint8_t>{8, 0}, PutMode::Replace);
    EXPECT_EQ(Point(0, 0), 0);
    PutImage(0, 0, std::vector<uint8_t>{0, 0, 0, 0}, PutMode::Replace);  // no pixels at all
    EXPECT_EQ(Point(0, 0), 0);
}

}  // namespace
}  // namespace pc
