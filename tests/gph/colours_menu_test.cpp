// The colours menu: its picture, the moves between items, the scheme keys, keeping and
// undoing the edits, and the notice when memory is short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colours_fixture.h"
#include "gph/colours_menu.h"
#include "gph/palettes.h"
#include "pc/dos/dos.h"
#include "pc/machine/graphics.h"

namespace zemro {
namespace {

using fixture::ReadText;

// Where the menu's entries stand: the title, the roles 1..12 and the four help lines.
int EntryRow(int index) {
    // Rows are 12 pixels apart, with 2 more after the title and after the last role to make room
    // for the separators: the title is at 39, roles 1 to 12 at 53 to 185, and the help lines at
    // 199 to 235.
    return index == 0 ? 39 : index <= 12 ? 12 * index + 41 : 12 * index + 43;
}

// The empty first text makes the index equal to the item number. The leading blank of the others
// leaves room for the blinking marker.
const char* const kRoleTexts[] = {
    "",
    " Background.",
    " Grid lines.",
    " Menu items, BASIS and labels.",
    " Highlighted menu items.",
    " Disabled menu items.",
    " Degree-days line and label.",
    " Freezing line and label.",
    " Historical temperature plots.",
    " Current year overlay and label.",
    " Median temperature tic-marks.",
    " Caption (title/header).",
    " Footnote (source/credits line).",
};

// The role item shown in the selection colour, 0 when none or more than one.
int SelectedItem() {
    // The selected role is drawn in colour 6 and the others in 3, so a role counts only if its
    // whole text reads back in 6.
    int found = 0;
    for (int item = 1; item <= 12; ++item) {
        if (ReadText(220, EntryRow(item), kRoleTexts[item], 6) != kRoleTexts[item]) continue;
        // A second match means that an old highlight was not taken off; 0 makes the caller's
        // comparison fail.
        if (found != 0) return 0;
        found = item;
    }
    return found;
}

class ColoursMenuTest : public fixture::ColoursTest {};

TEST_F(ColoursMenuTest, DrawsTheFramedItemsAndPutsTheGraphBackOnLeaving) {
    const std::vector<uint8_t> before = Pixels();
    Script("<Esc>", [](int) {
        EXPECT_EQ(ReadText(220, 39, "          COLORS MENU", 3), "          COLORS MENU");
        // Starts at 2 because the menu opens on item 1, which has the selection colour instead of
        // 3.
        for (int item = 2; item <= 12; ++item)
            EXPECT_EQ(ReadText(220, EntryRow(item), kRoleTexts[item], 3), kRoleTexts[item]) << item;
        EXPECT_EQ(SelectedItem(), 1);
        const char* const help[] = {"<Dn Up> <PgDn PgUp> <Tab>, etc.", "<Enter> Select.",
                                    "<Del> Restore default colors.", "<Ins> Done."};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ReadText(220, EntryRow(13 + k), help[k], 9), help[k]) << k;

        // Frame, the cleared margin inside the saved area, and the separator lines under
        // the title and the items that close a group.
        EXPECT_EQ(pc::Point(212, 33), 10);
        // The frame's corners are (212, 33) and (479, 246). The saved area reaches 4 pixels
        // further on each side, and the stripe at x = 207 shows that nothing beyond it is touched.
        EXPECT_EQ(pc::Point(479, 246), 10);
        EXPECT_EQ(pc::Point(208, 29), 0);
        EXPECT_EQ(pc::Point(483, 250), 0);
        EXPECT_EQ(pc::Point(207, 100), 1 + 100 % 9);
        // These lines divide the roles into the groups 1-2, 3-5, 6-7, 8-10 and 11-12, the same
        // groups that PgUp and PgDn move by.
        for (int index : {0, 2, 5, 7, 10, 12}) {
            EXPECT_EQ(pc::Point(213, EntryRow(index) + 9), 10) << index;
            EXPECT_EQ(pc::Point(478, EntryRow(index) + 9), 10) << index;
        }
        for (int index : {1, 3, 4, 6, 8, 9, 11})
            EXPECT_EQ(pc::Point(300, EntryRow(index) + 9), 0) << index;

        // The current scheme, colour, is not offered. The line's 76 characters start at 320 - 304
        // = 16.
        const std::string schemes =
            "<W>hite-on-black            <B>lack/white-on-white            <Esc>:Withdraw";
        EXPECT_EQ(ReadText(320 - 4 * 76, 340, schemes, 6), schemes);
    });
    // Nothing was edited and the scheme stayed the same, so the menu reports no change.
    EXPECT_FALSE(RunColoursMenu());
    EXPECT_EQ(KeysLeft(), 0);
    // Everything back except the scheme line's row, which is left blank.
    std::vector<uint8_t> after = Pixels();
    for (int y = 340; y < 348; ++y)
        for (int x = 0; x < 640; ++x) after[y * 640 + x] = before[y * 640 + x];
    EXPECT_EQ(after, before);
    // The 76 characters cover x = 16 to 623. Row 342 had a stripe of colour 1 before, so a 0 here
    // shows the line was blanked and not restored.
    for (int x = 16; x < 624; ++x) EXPECT_EQ(pc::Point(x, 342), 0) << x;
}

TEST_F(ColoursMenuTest, SchemeLineOffersTheTwoOtherSchemes) {
    struct Case {
        int scheme;
        std::string line;
    };
    // The line is centred anew for each scheme. Without white-on-black it has 67 characters and
    // starts at x = 52, not 16.
    const Case cases[] = {
        {1, "<C>olor            <B>lack/white-on-white            <Esc>:Withdraw"},
        {2, "<C>olor            <W>hite-on-black            <Esc>:Withdraw"},
    };
    for (const Case& c : cases) {
        Settings.ColourScheme = static_cast<int16_t>(c.scheme);
        std::string seen;
        Script("<Esc>", [&](int) {
            seen = ReadText(320 - 4 * static_cast<int>(c.line.size()), 340, c.line, 6);
        });
        EXPECT_FALSE(RunColoursMenu());
        EXPECT_EQ(seen, c.line);
    }
}

TEST_F(ColoursMenuTest, RemembersTheItemWithinTheRolesOnly) {
    struct Case {
        int remembered, selected;
    };
    // Values outside 1 to 12 fall back to item 1. That includes 13 and 16, which EntryRow gives to
    // help lines that cannot be selected.
    for (const Case c :
         {Case{5, 5}, Case{12, 12}, Case{0, 1}, Case{13, 1}, Case{16, 1}, Case{-3, 1}}) {
        ColoursMenuItem = static_cast<int16_t>(c.remembered);
        int selected = -1;
        Script("<Esc>", [&](int) { selected = SelectedItem(); });
        RunColoursMenu();
        EXPECT_EQ(selected, c.selected) << "remembered " << c.remembered;
    }
}

TEST_F(ColoursMenuTest, MovesBetweenItemsAndGroups) {
    struct Case {
        int from;
        const char* keys;
        int to;
    };
    // PgDn goes to the first item of the next group and, in the last group, to item 12. PgUp goes
    // to the first item of its own group or, when already there, of the group before. Single steps
    // wrap round the ends, while paging stops there. Keys without a meaning, such as x and 7,
    // leave the selection alone.
    const Case cases[] = {
        {1, "<Down>", 2},   {12, "<Down>", 1},  {12, "<Tab>", 1},
        {1, "<Up>", 12},    {5, "<S-Tab>", 4},  {7, "<Home>", 1},
        {3, "<End>", 12},   {1, "<PgDn>", 3},   {3, "<PgDn>", 6},
        {8, "<PgDn>", 11},  {11, "<PgDn>", 12}, {12, "<PgDn>", 12},
        {6, "<PgUp>", 3},   {4, "<PgUp>", 3},   {3, "<PgUp>", 1},
        {1, "<PgUp>", 1},   {12, "<PgUp>", 11}, {1, "<PgDn><PgDn><PgDn>", 8},
        {2, "x7<Down>", 3},
    };
    for (const Case& c : cases) {
        ColoursMenuItem = static_cast<int16_t>(c.from);
        int selected = -1;
        // The look runs before every key and overwrites the result, so what remains is the
        // selection after the last move, when Esc is awaited.
        Script(std::string(c.keys) + "<Esc>", [&](int) { selected = SelectedItem(); });
        EXPECT_FALSE(RunColoursMenu());
        EXPECT_EQ(selected, c.to) << c.from << " " << c.keys;
    }
}

TEST_F(ColoursMenuTest, TimeOutsBlinkAMarkerBesideTheSelectedItem) {
    std::vector<std::string> marks;
    // The marker is read at x = 218, just left of where the role's text starts, and in its own
    // colour 7.
    const auto mark = [&](int item) { return ReadText(218, EntryRow(item), 1, 7); };
    // Each time-out flips the marker; a move takes it off the item left.
    Script("<wait>x<wait>x<wait><Down>x<Esc>", [&](int n) {
        // The x keys do nothing in the menu; they only give the test a look after each wait. Keys
        // 0 to 2 follow one, two and three time-outs, so the marker is on, off and on. Key 3 comes
        // after Down and finds it gone from item 1 and not yet shown at item 2.
        if (n < 3) marks.push_back(mark(1));
        if (n == 3) marks.push_back(mark(1) + mark(2));
    });
    RunColoursMenu();
    EXPECT_EQ(marks, (std::vector<std::string>{"-", " ", "-", "  "}));
}

TEST_F(ColoursMenuTest, SchemeKeysLeaveWithTheirPaletteAndKeepTheGraphPalette) {
    struct Case {
        int from;
        char key;
        int scheme;
        bool changed;
    };
    // The letters work in either case. Choosing the scheme already in use also leaves the menu,
    // but reports no change.
    const Case cases[] = {{0, 'W', 1, true},  {0, 'w', 1, true}, {0, 'B', 2, true},
                          {2, 'b', 2, false}, {1, 'C', 0, true}, {0, 'c', 0, false},
                          {2, 'W', 1, true}};
    for (const Case& c : cases) {
        BuildPalettes(2);
        Settings.ColourScheme = static_cast<int16_t>(c.from);
        // Puts the old scheme's palette on the display first, so that the menu has to switch to
        // the graph palette by itself.
        ApplySchemePalette();
        const std::vector<int> graph = Entries(GraphPalette);
        std::vector<int> shownInMenu;
        // No Esc follows, because the scheme key itself closes the menu.
        Script(std::string(1, c.key), [&](int) { shownInMenu = DisplayPalette(); });
        EXPECT_EQ(RunColoursMenu(), c.changed) << c.key << " from " << c.from;
        EXPECT_EQ(Settings.ColourScheme, c.scheme);
        // The menu shows the graph palette whatever the scheme; leaving shows the scheme's.
        EXPECT_EQ(shownInMenu, graph);
        EXPECT_EQ(Entries(GraphPalette), graph) << "graph palette kept";
        const int16_t(&expected)[kPaletteEntries] = c.scheme == 0   ? GraphPalette
                                                    : c.scheme == 1 ? WhiteOnBlackPalette
                                                                    : BlackOnWhitePalette;
        EXPECT_EQ(DisplayPalette(), Entries(expected)) << c.key << " from " << c.from;
    }
}

TEST_F(ColoursMenuTest, EscKeepsEditsInsKeepsThemOnTheColourSchemeDelUndoesEveryOne) {
    // Background (attribute 0) raised in red, then the grid lines (attribute 10) in green.
    const std::string edits = "<Enter>r<Enter><Down><Enter>g<Enter>";
    struct Case {
        const char* leave;
        int from;
        bool kept;
        bool changed;
    };
    // The result covers the scheme as well as the colours. Del from scheme 2 undoes the edits but
    // still reports a change, since it goes to scheme 0; from scheme 0 nothing differs in the end.
    const Case cases[] = {{"<Esc>", 1, true, true},
                          {"<Ins>", 1, true, true},
                          {"<Ins>", 0, true, true},
                          {"<Del>", 2, false, true},
                          {"<Del>", 0, false, false}};
    for (const Case& c : cases) {
        BuildPalettes(2);
        // Starting both entries at 0 makes the edits easy to follow: one step of red gives 32 and
        // one step of green gives 16.
        GraphPalette[0] = 0;
        GraphPalette[10] = 0;
        // The palette as the menu finds it, which Del has to bring back even though Enter had
        // already stored both edits.
        int16_t entry[kPaletteEntries];
        std::copy(std::begin(GraphPalette), std::end(GraphPalette), entry);
        Settings.ColourScheme = static_cast<int16_t>(c.from);
        ColoursMenuItem = 0;
        Script(edits + c.leave);
        EXPECT_EQ(RunColoursMenu(), c.changed) << c.leave << " from " << c.from;
        EXPECT_EQ(KeysLeft(), 0);
        int16_t expected[kPaletteEntries];
        std::copy(std::begin(entry), std::end(entry), expected);
        if (c.kept) expected[0] = 32, expected[10] = 16;
        EXPECT_EQ(Entries(GraphPalette), Entries(expected)) << c.leave << " from " << c.from;
        // Esc keeps the scheme the menu was entered with, while Ins and Del both go to the colour
        // scheme.
        EXPECT_EQ(Settings.ColourScheme, std::string(c.leave) == "<Esc>" ? c.from : 0);
        EXPECT_EQ(ColoursMenuItem, 2) << "the item edited last is remembered";
    }
}

TEST_F(ColoursMenuTest, TooLittleMemoryOnlySaysSo) {
    // The two saved areas take 31084 + 16324 bytes.
    struct Case {
        uint64_t free;
        const char* found;  // as the notice prints it
    };
    // The need is 47408 bytes. 47407 is one byte short, yet 47407 / 1024 is 46.3 and prints as 46,
    // so the notice then shows the same figure for what is needed and what was found.
    for (const Case c : {Case{47407, "46"}, Case{30000, "29"}, Case{512, "0"}}) {
        pc::SetFreeMemory(c.free);
        BuildPalettes(2);
        const std::vector<int> palette = DisplayPalette();
        const std::string need = "Need 46K-bytes. Found " + std::string(c.found) + "K-bytes.";
        std::vector<std::string> seen;
        // A single key is scripted. If the notice asked for another, or the menu opened after all,
        // the script would run out.
        Script("<Enter>", [&](int) {
            seen = {ReadText(320 - 4 * 52, 318,
                             "Sorry. Not enough memory to display the colors menu.", 7),
                    ReadText(320 - 4 * static_cast<int>(need.size()), 328, need, 7),
                    ReadText(320 - 4 * 26, 338, "Press any key to withdraw.", 7)};
        });
        EXPECT_FALSE(RunColoursMenu());
        EXPECT_EQ(KeysLeft(), 0) << "one key withdraws";
        EXPECT_EQ(seen,
                  (std::vector<std::string>{"Sorry. Not enough memory to display the colors menu.",
                                            need, "Press any key to withdraw."}));
        // One click goes with the notice, and the display palette stays as it was because the menu
        // never came up.
        EXPECT_EQ(keys_.tunes, std::vector<std::string>{std::string(fixture::kClickTune)});
        EXPECT_EQ(DisplayPalette(), palette);
        // The notice is gone, also where it reached past the footer.
        for (int i = 0; i < 3; ++i) {
            // Each message is centred on its own, so the place to look for blanks follows from its
            // length.
            const int length = static_cast<int>(pc::Utf8ToCp437(seen[i]).size());
            EXPECT_EQ(ReadText(320 - 4 * length, 318 + 10 * i, length, 7), std::string(length, ' '))
                << i;
        }
    }

    // Exactly the 31084 + 16324 bytes needed, so the limit itself is enough. Script clears the
    // recorded tunes, so the clicks of the refused runs do not count here.
    pc::SetFreeMemory(47408);
    Script("<Esc>");
    EXPECT_FALSE(RunColoursMenu());
    EXPECT_TRUE(keys_.tunes.empty()) << "the menu opens with exactly enough memory";
}

}  // namespace
}  // namespace zemro
