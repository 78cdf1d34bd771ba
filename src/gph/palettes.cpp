// The graph palettes and colour schemes.
#include "gph/palettes.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/database_tables.h"
#include "core/settings.h"
#include "pc/machine/graphics.h"

namespace zemro {

namespace {

// Each fixed palette as 32 decimal digits, two per entry for attribute 0..15.
constexpr std::string_view kWhiteOnBlackDigits = "00076307636363070763070700000000";
constexpr std::string_view kBlackOnWhiteDigits = "07000000000063000000000000000000";

// Entry i is read from digits 2i and 2i + 1, so the pair "63" gives 10 * 6 + 3 = 63. Nothing is
// checked here: the text must hold 32 decimal digits.
void ReadPaletteDigits(std::string_view digits, int16_t (&palette)[kPaletteEntries]) {
    for (int i = 0; i < kPaletteEntries; ++i) {
        const char tens = digits[2 * i], units = digits[2 * i + 1];
        palette[i] = static_cast<int16_t>(10 * (tens - '0') + (units - '0'));
    }
}

}  // namespace

// Both stay all zero until BuildPalettes has run with mode 1 or 2, so that call must come before a
// scheme above 0 is applied.
int16_t WhiteOnBlackPalette[kPaletteEntries] = {};
int16_t BlackOnWhitePalette[kPaletteEntries] = {};

void BuildPalettes(int mode) {
    if (mode == 0 || mode == 2)
        std::copy(std::begin(kDefaultGraphPalette), std::end(kDefaultGraphPalette), GraphPalette);
    // Mode 2 passes this test as well as the one above, so it does both jobs in one call.
    if (mode == 1 || mode == 2) {
        ReadPaletteDigits(kWhiteOnBlackDigits, WhiteOnBlackPalette);
        ReadPaletteDigits(kBlackOnWhiteDigits, BlackOnWhitePalette);
    }
}

void ApplyPalette(const int16_t (&palette)[kPaletteEntries]) {
    for (int attribute = 0; attribute < kPaletteEntries; ++attribute) {
        // The mask keeps the low six bits, so 64 is shown as 0 and -1 as 63, while the array entry
        // keeps its value.
        pc::SetPalette(attribute, palette[attribute] & 63);
    }
}

void ApplySchemePalette() {
    const int scheme = Settings.ColourScheme;
    if (scheme <= 0) ApplyPalette(GraphPalette);
    else if (scheme == 1) ApplyPalette(WhiteOnBlackPalette);
    else ApplyPalette(BlackOnWhitePalette);
}

}  // namespace zemro
