// The colour editor strip: its picture and swatch, typed colour numbers, the level keys,
// the live preview through the palette, undo and withdrawal, and the simulated graph
// shown for the line and plot roles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "colours_fixture.h"
#include "gph/colours_menu.h"
#include "gph/graph_screen_state.h"
#include "gph/palettes.h"
#include "pc/machine/cp437.h"
#include "pc/machine/graphics.h"

namespace zemro {
namespace {

using fixture::ReadText;

// The row the editor strip is measured from. Its frame runs from kTop + 1 to kTop + 49 over the
// full width of the screen, and the text rows below are offsets from it.
constexpr int kTop = 170;

// Drives the editor through the whole colours menu, since RunColoursMenu is the way in. A test
// therefore sees the editor's picture only through `look`, while a key is awaited.
class ColourEditorTest : public fixture::ColoursTest {
protected:
    // Opens the editor of `item` with its role's entry at `start`, types `keys`, and
    // with `finish` closes the editor; then leaves the menu with Esc. `look` sees the
    // screen while the key that follows `keys` is awaited.
    bool Edit(int item, int attribute, int start, const std::string& keys,
              const std::string& finish, std::function<void()> look = {}) {
        // The menu opens on the remembered item, so the first Enter goes straight into this role's
        // editor without any moves.
        ColoursMenuItem = static_cast<int16_t>(item);
        GraphPalette[attribute] = static_cast<int16_t>(start);
        // Key 0 is the Enter that opens the editor, so the key after `keys` has the number 1 +
        // their count: for "42" it is key 3. A "<wait>" would be counted here but not when keys
        // are handed over, so `keys` must hold none.
        const int lookAt = 1 + static_cast<int>(fixture::ParseColoursKeys(keys).size());
        Script("<Enter>" + keys + finish + "<Esc>", [=](int n) {
            if (n == lookAt && look) look();
        });
        const bool changed = RunColoursMenu();
        // A key left over means that the menu returned too early, for instance because the editor
        // had not taken `finish`.
        EXPECT_EQ(KeysLeft(), 0);
        return changed;
    }
    // Start of the centred "    Old NAME color:   " line.
    static int OldLineStart(const std::string& nameWithSuffix) {
        // Characters are 8 pixels wide, so half a line is 4 pixels per character. "BACKGROUND
        // color:" makes a line of 8 + 17 + 3 = 28 characters, which starts at 320 - 112 = 208.
        return 320 - 4 * static_cast<int>(std::string("    Old " + nameWithSuffix + "   ").size());
    }
};

TEST_F(ColourEditorTest, StripShowsTheRoleItsOldValueAndASwatchOutlinedApartFromIt) {
    struct Case {
        int item, attribute;
        std::string name;  // with its suffix
        int outline;
    };
    // The swatch is outlined in 10 except for the grid lines, whose own attribute is 10. There the
    // outline changes to 5, or it would merge with the filling.
    const Case cases[] = {
        {2, 10, "GRID LINES color:", 5},
        {1, 0, "BACKGROUND color:", 10},
        {12, 8, "FOOTNOTE (SOURCE/CREDITS LINE):", 10},
    };
    for (const Case& c : cases) {
        BuildPalettes(2);
        const std::vector<uint8_t> before = Pixels();
        const int start = OldLineStart(c.name);
        const std::string old = std::to_string(GraphPalette[c.attribute]);
        const std::string oldLine = "    Old " + c.name + "   ";
        // The footnote's line has 42 characters and starts at x = 152, so its first two characters
        // are covered and reading begins at 168. The other two lines start at 208 and are read
        // whole.
        const int visible = std::max(start, 168);
        std::vector<std::string> texts;
        std::vector<int> swatch;
        Edit(c.item, c.attribute, GraphPalette[c.attribute], "", "<Esc>", [&] {
            const std::string help =
                "Use keys <r/R>, <g/G> and <b/B> --OR-- enter an EGA color number directly.";
            texts = {ReadText(320 - 4 * static_cast<int>(help.size()), kTop + 5, help, 9),
                     // Where "(0-3)" (up to x = 167) is written over the start of a long line.
                     ReadText(visible, kTop + 17, oldLine.substr((visible - start) / 8), 3),
                     ReadText(start + 32, kTop + 28, "New " + c.name, 3),
                     ReadText(8, kTop + 28, "<g/G> GREEN:", 3),
                     ReadText(512, kTop + 39, "<Esc> Withdraw.", 3),
                     ReadText(start - 24, kTop + 28, 3, 5)};
            // The old number stands three characters before its line. For the footnote that is x =
            // 128, the very place of "(0-3)", so neither text is read there.
            if (start - 24 >= 168) {
                texts.push_back(ReadText(128, kTop + 39, "(0-3)", 1));
                texts.push_back(ReadText(start - 24, kTop + 17, 3, 5));
            }
            // The sample line's 34 characters start at x = 184. The points taken are the strip's
            // frame and dividing line, two opposite corners of the swatch's outline, and its
            // inside.
            const int p = 320 - 4 * 34;  // "    SAMPLE            Range (0-63)"
            swatch = {pc::Point(0, kTop + 1),        pc::Point(639, kTop + 49),
                      pc::Point(300, kTop + 14),     pc::Point(p + 88, kTop + 39),
                      pc::Point(p + 168, kTop + 46), pc::Point(p + 120, kTop + 42)};
        });
        const std::string field = std::string(3 - old.size(), ' ') + old;
        std::vector<std::string> expected = {
            "Use keys <r/R>, <g/G> and <b/B> --OR-- enter an EGA color number directly.",
            oldLine.substr((visible - start) / 8),
            "New " + c.name,
            "<g/G> GREEN:",
            "<Esc> Withdraw.",
            field};
        if (start - 24 >= 168) {
            expected.push_back("(0-3)");
            expected.push_back(field);
        }
        EXPECT_EQ(texts, expected) << c.item;
        EXPECT_EQ(swatch, (std::vector<int>{10, 10, 10, c.outline, c.outline, c.attribute}))
            << c.item;

        // The strip and the menu are gone again, all but the blanked scheme line.
        std::vector<uint8_t> after = Pixels();
        // The scheme line's rows are taken from the earlier picture so that the comparison covers
        // all the rest of the screen.
        for (int y = 340; y < 348; ++y)
            for (int x = 0; x < 640; ++x) after[y * 640 + x] = before[y * 640 + x];
        EXPECT_TRUE(after == before) << c.item;
    }
}

TEST_F(ColourEditorTest, TypedDigitsMakeAColourNumberUpTo63) {
    struct Case {
        int start;
        const char* keys;
        int value;
    };
    // A digit is appended to the number shown, and if that passes 63 the digit alone remains. From
    // 20, "65" gives 204-style overflow at once: 206 leaves 6, then 65 leaves 5. From 5, "4" makes
    // 54. Backspace drops the last digit, and a single digit becomes 0.
    const Case cases[] = {
        {20, "42", 42}, {20, "65", 5}, {20, "73", 3},     {5, "4", 54},     {0, "4", 4},
        {6, "5", 5},    {3, "0", 30},  {42, "0", 0},      {0, "0", 0},      {7, "7", 7},
        {9, "63", 63},  {9, "64", 4},  {42, "<Bksp>", 4}, {4, "<Bksp>", 0}, {63, "4<Bksp>", 0},
    };
    for (const Case& c : cases) {
        std::string shown;
        int live = -1;
        const bool changed = Edit(1, 0, c.start, c.keys, "<Enter>", [&] {
            shown = ReadText(OldLineStart("BACKGROUND color:") - 24, kTop + 28, 3, 5);
            live = pc::PaletteEntry(0);
        });
        EXPECT_EQ(GraphPalette[0], c.value) << c.start << " then " << c.keys;
        // Only the final value counts: typing 7 over 7 is an edit that reports no change.
        EXPECT_EQ(changed, c.value != c.start);
        const std::string number = std::to_string(c.value);
        EXPECT_EQ(shown, std::string(3 - number.size(), ' ') + number)
            << c.start << " then " << c.keys;
        EXPECT_EQ(live, c.value);
    }
}

TEST_F(ColourEditorTest, LevelKeysStepRedGreenAndBlueRoundTheirFourLevels) {
    struct Case {
        int start;
        const char* keys;
        int value;
        const char* levels;  // red, green, blue shown
    };
    // Each colour has a strong bit worth two levels and a weak bit worth one: red 4 and 32, green
    // 2 and 16, blue 1 and 8. Small letters step up and capitals down, both wrapping. So 20 is red
    // 2, green 1, and "g" makes green 2: 4 + 2 = 6.
    const Case cases[] = {
        {0, "r", 32, "100"}, {0, "rr", 4, "200"},  {0, "rrr", 36, "300"},   {0, "rrrr", 0, "000"},
        {0, "R", 36, "300"}, {36, "R", 4, "200"},  {0, "G", 18, "030"},     {0, "B", 9, "003"},
        {20, "g", 6, "220"}, {63, "b", 54, "330"}, {45, "rrrr", 45, "303"}, {45, "gGbB", 45, "303"},
    };
    for (const Case& c : cases) {
        std::string levels;
        Edit(1, 0, c.start, c.keys, "<Enter>", [&] {
            // One digit is read from each of the red, green and blue rows, giving a string such as
            // "220".
            for (int row : {kTop + 17, kTop + 28, kTop + 39}) levels += ReadText(104, row, 1, 5);
        });
        EXPECT_EQ(GraphPalette[0], c.value) << c.start << " then " << c.keys;
        EXPECT_EQ(levels, c.levels) << c.start << " then " << c.keys;
    }
}

TEST_F(ColourEditorTest, EditsShowAtOnceAndOnlyEnterStoresThem) {
    // Historical plots (attribute 5) start at 55: red 3, green 3, blue 2. r takes red to 0.
    struct Case {
        const char* keys;
        const char* finish;
        int stored;
    };
    // Del brings 55 back but leaves the editor open, so the b typed after it still works and
    // raises blue from 2 to 3, giving 63.
    for (const Case c : {Case{"r", "<Enter>", 19}, Case{"r", "<Esc>", 55},
                         Case{"rr<Del>", "<Enter>", 55}, Case{"12<Del>b", "<Enter>", 63}}) {
        // Runs that end with Enter store their colour, so the palette is rebuilt before each one.
        BuildPalettes(2);
        const std::vector<int> graph = Entries(GraphPalette);
        std::vector<int> live;
        int stored = -1;
        const bool changed = Edit(8, 5, 55, c.keys, c.finish, [&] {
            live = DisplayPalette();
            stored = GraphPalette[5];
        });
        EXPECT_EQ(stored, 55) << c.keys << c.finish << ": not stored before the editor closes";
        std::vector<int> expected = graph;
        // The look is taken before the finishing key, so "r" previews 19 whether Enter or Esc
        // follows.
        expected[5] = std::string(c.keys) == "r" ? 19 : std::string(c.keys) == "rr<Del>" ? 55 : 63;
        EXPECT_EQ(live, expected) << c.keys;
        EXPECT_EQ(GraphPalette[5], c.stored) << c.keys << c.finish;
        EXPECT_EQ(changed, c.stored != 55);
        // After Esc this also shows that the previewed colour was taken off the display again.
        EXPECT_EQ(DisplayPalette(), Entries(GraphPalette))
            << "the graph palette shown after leaving";
    }
}

TEST_F(ColourEditorTest, LineAndPlotRolesGetTheSimulatedGraphBesideTheEditor) {
    for (int item = 1; item <= 12; ++item) {
        const bool sample = item >= 6 && item <= 10;
        bool boxShown = false;
        std::string word, menuTitle, schemeLine;
        ColoursMenuItem = static_cast<int16_t>(item);
        // Key 1 is awaited inside the editor and key 2 in the menu after the editor has closed, so
        // the two looks show the sample graph and what is left once it has gone.
        Script("<Enter><Enter><Esc>", [&](int n) {
            if (n == 1) {
                // The fixture's stripes use colours 1 to 9, so a 10 at these corners can only have
                // been drawn since.
                boxShown = pc::Point(0, 2) == 10 && pc::Point(110, 169) == 10;
                word = ReadText(19, 5, "Simulated", 6);
            }
            if (n == 2) {
                menuTitle = ReadText(8, 16, pc::Cp437ToUtf8(GraphMenuText(0)), 3);
                schemeLine = ReadText(16, 340, "<W>hite-on-black", 6);
            }
        });
        RunColoursMenu();
        EXPECT_EQ(boxShown, sample) << item;
        EXPECT_EQ(word == "Simulated", sample) << item;
        // Afterwards the on-graph menu stands in its column again, and the scheme line on
        // the bottom row is still the colours menu's.
        if (sample) {
            // The title's place lies inside the sample's box, so it is checked for the roles that
            // draw over it.
            EXPECT_EQ(menuTitle, "    MENU") << item;
        }
        EXPECT_EQ(schemeLine, "<W>hite-on-black") << item;
    }
}

}  // namespace
}  // namespace zemro
