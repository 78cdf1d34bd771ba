#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pc/machine/cp437.h"
#include "pc/machine/font.h"

namespace pc {
namespace {

TEST(Cp437Test, BytesMapToTheirCodePoints) {
    struct Case {
        uint8_t byte;
        char32_t cp;
    };
    const Case cases[] = {
        {0x01, 0x263A}, {0x0D, 0x266A}, {0x1F, 0x25BC}, {0x20, 0x0020}, {0x41, 0x0041},
        {0x7F, 0x2302}, {0x80, 0x00C7}, {0x9E, 0x20A7}, {0xB3, 0x2502}, {0xC9, 0x2554},
        {0xE1, 0x00DF}, {0xF7, 0x2248}, {0xF8, 0x00B0}, {0xFE, 0x25A0}, {0xFF, 0x00A0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp437ToUnicode(c.byte), c.cp) << std::hex << int{c.byte};
        EXPECT_EQ(UnicodeToCp437(c.cp), c.byte) << std::hex << int{c.byte};
    }
}

TEST(Cp437Test, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(b))), b) << b;
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), all);
}

TEST(Cp437Test, Utf8LiteralsBecomeCp437) {
    struct Case {
        const char* utf8;
        std::string cp437;
    };
    const Case cases[] = {
        {"70°F",
         "70\xF8"
         "F"},
        {"≈≈ MAIN ≈≈", "\xF7\xF7 MAIN \xF7\xF7"},
        {"line\r\n", "line\r\n"},  // control codes stay themselves
        {"╔═╗", "\xC9\xCD\xBB"},
        {"µ β", "\xE6 \xE1"},       // micro and beta both read as the PC letters
        {"€ 😀", "? ?"},             // not on the page
        {"a\xC3", "a?"},            // truncated sequence
        {"\xE2\x82", "??"},         // truncated at the end: each byte
        {"\xC0\xAF|\xFF", "??|?"},  // overlong form and a stray byte
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << c.utf8;
    EXPECT_EQ(UnicodeToCp437(0x20AC), -1);
}

TEST(Cp437Test, Cp437BecomesUtf8) {
    EXPECT_EQ(Cp437ToUtf8("\x01 \xB3\xF8"), "☺ │°");
    std::string out;
    AppendUtf8(out, 0x1F600);
    AppendUtf8(out, 0xD800);  // a surrogate is not a character
    EXPECT_EQ(out, "😀\xEF\xBF\xBD");
}

// Only the blank characters (0x00, space, 0xFF) have no ink; a glyph lost in the font
// conversion would be blank too.
TEST(FontTest, EveryPrintingCharacterHasInk) {
    for (int b = 0; b < 256; ++b) {
        const bool blank = b == 0x00 || b == 0x20 || b == 0xFF;
        int ink14 = 0, ink8 = 0;
        for (int y = 0; y < 14; ++y) ink14 += Glyph8x14(static_cast<uint8_t>(b))[y] != 0;
        for (int y = 0; y < 8; ++y) ink8 += Glyph8x8(static_cast<uint8_t>(b))[y] != 0;
        EXPECT_EQ(ink14 == 0, blank) << "8x14 glyph " << b;
        EXPECT_EQ(ink8 == 0, blank) << "8x8 glyph " << b;
    }
}

// Fonts that stand in a single line for a double one, or one letter for another, give
// two characters the same glyph; a CP437 font has none alike but the blanks.
TEST(FontTest, NoTwoCharactersLookAlike) {
    struct Font {
        const char* name;
        const uint8_t* (*glyph)(uint8_t);
        int rows;
    };
    const Font fonts[] = {{"8x14", Glyph8x14, 14}, {"8x8", Glyph8x8, 8}};
    for (const auto& font : fonts) {
        for (int a = 1; a < 255; ++a) {
            for (int b = a + 1; b < 255; ++b) {
                if (a == 0x20 || b == 0x20) continue;
                const auto* ga = font.glyph(static_cast<uint8_t>(a));
                const auto* gb = font.glyph(static_cast<uint8_t>(b));
                EXPECT_FALSE(std::equal(ga, ga + font.rows, gb))
                    << font.name << " glyphs " << std::hex << a << " and " << b;
            }
        }
    }
}

TEST(FontTest, GlyphsAreInCp437Order) {
    // The full block fills its cell; the upper half block fills the top half only.
    for (int y = 0; y < 14; ++y) EXPECT_EQ(Glyph8x14(0xDB)[y], 0xFF) << y;
    for (int y = 0; y < 8; ++y) EXPECT_EQ(Glyph8x8(0xDF)[y], y < 4 ? 0xFF : 0x00) << y;
    // The vertical line of 0xB3 runs through every row.
    for (int y = 0; y < 14; ++y) EXPECT_NE(Glyph8x14(0xB3)[y], 0) << y;
    // The double horizontal line is two full rows, in both fonts.
    for (const auto* glyph : {Glyph8x14(0xCD), Glyph8x8(0xCD)}) {
        const int rows = glyph == Glyph8x14(0xCD) ? 14 : 8;
        EXPECT_EQ(std::count(glyph, glyph + rows, 0xFF), 2);
        EXPECT_EQ(std::count(glyph, glyph + rows, 0x00), rows - 2);
    }
    // Up triangle widens downwards, unlike the up arrow of 0x18.
    EXPECT_NE(Glyph8x8(0x1E)[6], Glyph8x8(0x18)[6]);
}

}  // namespace
}  // namespace pc
