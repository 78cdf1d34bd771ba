/*
 * Checks how the three 16-entry palettes are built and which of them reaches the screen.
 * BuildPalettes runs over palettes filled with a marker, so that both its writes and its omissions
 * show. ApplySchemePalette is judged by the palette entries read back from the display. The
 * palettes are globals, so each case fills again the ones it depends on.
 */
#include "gph/palettes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "../core/core_fixture.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "pc/machine/graphics.h"

namespace zemro {
namespace {

using Palette = std::array<int, 16>;

const Palette kDefaultGraph = {8, 20, 43, 38, 44, 55, 54, 47, 39, 62, 39, 47, 0, 0, 0, 0};
const Palette kWhiteOnBlack = {0, 7, 63, 7, 63, 63, 63, 7, 7, 63, 7, 7, 0, 0, 0, 0};
const Palette kBlackOnWhite = {7, 0, 0, 0, 0, 0, 63, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// 99 lies above 63, the largest EGA colour, so it cannot be mistaken for an entry that was built.
const Palette kUntouched = {99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// A graph palette of its own, unlike every fixed one.
const Palette kOwnGraph = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 17, 18, 19, 21};

Palette AsArray(const int16_t (&palette)[16]) {
    Palette out{};
    std::copy(std::begin(palette), std::end(palette), out.begin());
    return out;
}

void Fill(int16_t (&palette)[16], const Palette& values) {
    std::copy(values.begin(), values.end(), palette);
}

Palette Displayed() {
    Palette out{};
    for (int attribute = 0; attribute < 16; ++attribute)
        out[attribute] = pc::PaletteEntry(attribute);
    return out;
}

class PalettesTest : public fixture::CoreTest {};

TEST_F(PalettesTest, BuildPalettesResetsWhatItsModeNames) {
    struct Case {
        int mode;
        Palette graph, whiteOnBlack, blackOnWhite;
    };
    const Case cases[] = {
        {0, kDefaultGraph, kUntouched, kUntouched},
        {1, kUntouched, kWhiteOnBlack, kBlackOnWhite},
        {2, kDefaultGraph, kWhiteOnBlack, kBlackOnWhite},
        {3, kUntouched, kUntouched, kUntouched},
        {-1, kUntouched, kUntouched, kUntouched},
    };
    for (const Case& c : cases) {
        Fill(GraphPalette, kUntouched);
        Fill(WhiteOnBlackPalette, kUntouched);
        Fill(BlackOnWhitePalette, kUntouched);
        BuildPalettes(c.mode);
        EXPECT_EQ(AsArray(GraphPalette), c.graph) << "mode " << c.mode;
        EXPECT_EQ(AsArray(WhiteOnBlackPalette), c.whiteOnBlack) << "mode " << c.mode;
        EXPECT_EQ(AsArray(BlackOnWhitePalette), c.blackOnWhite) << "mode " << c.mode;
    }
}

TEST_F(PalettesTest, SchemeChoosesTheDisplayedPaletteAndKeepsTheGraphPalette) {
    struct Case {
        int16_t scheme;
        Palette shown;
    };
    const Case cases[] = {
        {0, kOwnGraph}, {-1, kOwnGraph}, {1, kWhiteOnBlack}, {2, kBlackOnWhite}, {3, kBlackOnWhite},
    };
    ASSERT_TRUE(pc::SetScreenMode(pc::kModeEga640x350));
    // Mode 1 builds just the two fixed palettes, which schemes 1 to 3 are expected to show.
    BuildPalettes(1);
    for (const Case& c : cases) {
        Fill(GraphPalette, kOwnGraph);
        // Neighbouring cases such as 0 and -1 expect the same colours; without the reset, a call
        // that set nothing would pass on what the case before left displayed.
        pc::ResetPalette();
        Settings.ColourScheme = c.scheme;
        ApplySchemePalette();
        EXPECT_EQ(Displayed(), c.shown) << "scheme " << c.scheme;
        // Showing a fixed palette must not overwrite the graph's own, or going back to scheme 0
        // would lose it.
        EXPECT_EQ(AsArray(GraphPalette), kOwnGraph) << "scheme " << c.scheme;
    }
}

}  // namespace
}  // namespace zemro
