// The free memory figure and memory-image files.
#include "dos_fixture.h"

namespace {

using namespace pc;

using DosMemory = DosTest;

// Checks the free-memory figure, then saves memory images, looks at their bytes on the host and
// loads them back. An image file is a seven-byte header followed by the data, and a load succeeds
// only if the mark and the stored length both agree with the file.
TEST_F(DosMemory, FreeMemoryIsAFigureThatResetRestores) {
    EXPECT_EQ(FreeMemory(), 420000u);
    SetFreeMemory(123456);
    EXPECT_EQ(FreeMemory(), 123456u);
    ResetDos();
    EXPECT_EQ(FreeMemory(), 420000u);
}

TEST_F(DosMemory, ImagesRoundTripWithTheirHeader) {
    std::vector<uint8_t> image(300);
    // The product wraps at 256 and 31 is odd, so no value repeats within 256 bytes and shifted
    // data would not compare equal.
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 31);
    ASSERT_EQ(SaveMemoryImage("PICTURE.PIC", image, 0xA000, 0x0010), kDosOk);
    const std::string file = Host("PICTURE.PIC");
    ASSERT_EQ(file.size(), 7 + image.size());
    // After the mark FD come three little-endian words: A000, 0010 and the length, 300 = 012C,
    // stored as 2C 01. The count 7 keeps the zero bytes in the string.
    EXPECT_EQ(file.substr(0, 7), std::string("\xFD\x00\xA0\x10\x00\x2C\x01", 7));
    std::vector<uint8_t> loaded;
    ASSERT_EQ(LoadMemoryImage("picture.pic", loaded), kDosOk);
    EXPECT_EQ(loaded, image);

    ASSERT_EQ(SaveMemoryImage("EMPTY.PIC", {}), kDosOk);
    ASSERT_EQ(LoadMemoryImage("EMPTY.PIC", loaded), kDosOk);
    EXPECT_TRUE(loaded.empty());
    // 0x10000 is one more than the 16-bit length field can hold.
    EXPECT_EQ(SaveMemoryImage("HUGE.PIC", std::vector<uint8_t>(0x10000)), kPathFileAccessError);
    EXPECT_FALSE(fs::exists(drive_ / "HUGE.PIC"));
}

TEST_F(DosMemory, RefusesImagesWhoseLengthOrMarkIsWrong) {
    // The literal is split because a, b and c are hex digits and would otherwise extend the last
    // \x escape.
    const std::string good(
        "\xFD\x00\xA0\x00\x00\x03\x00"
        "abc",
        10);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // clang-format off
    const Case cases[] = {
        {"one byte short", good.substr(0, 9)},
        {"one byte long", good + "d"},
        {"trailing end mark", good + "\x1A"},
        {"wrong mark", "\xFE" + good.substr(1)},
        {"header cut", good.substr(0, 4)},
        {"empty", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put("BAD.PIC", c.bytes);
        // Two stale bytes show that a failed load empties the vector.
        std::vector<uint8_t> loaded{1, 2};
        EXPECT_EQ(LoadMemoryImage("BAD.PIC", loaded), kPathFileAccessError);
        EXPECT_TRUE(loaded.empty());
    }
    std::vector<uint8_t> loaded;
    EXPECT_EQ(LoadMemoryImage("NONE.PIC", loaded), kFileNotFound);
    Put("GOOD.PIC", good);
    ASSERT_EQ(LoadMemoryImage("GOOD.PIC", loaded), kDosOk);
    EXPECT_EQ(loaded, Bytes("abc"));
}

}  // namespace
