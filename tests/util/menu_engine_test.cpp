/*
 * Checks how hot letters are given to menu items and how RunMenu turns scripted keys into a
 * result, clicks and a drawn screen. The menu tests queue keys in the fixture's front end, let
 * RunMenu take them until it returns, then look at the result, the tunes logged and the cells left
 * on the screen. The bar is gone by then, so the layout test reads it from inside the front end
 * while the menu waits.
 */
#include "util/menu_engine.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/core_fixture.h"
#include "menu/main_menu.h"
#include "pc/machine/keyboard.h"

namespace zemro {
namespace {

using fixture::CoreTest;

pc::KeyEvent Char(char c) { return pc::BiosKey(0, 0, static_cast<uint8_t>(c)); }
pc::KeyEvent Key(uint8_t scan) { return pc::BiosKey(scan, 0, 0); }
const pc::KeyEvent kEnter = pc::BiosKey(pc::kScanEnter, 0, 13);
const pc::KeyEvent kEsc = pc::BiosKey(pc::kScanEsc, 0, 27);

// HotLetters takes items with their indent in front, so the positions it gives count from index 0
// of the indented text: with one blank, position 1 is the item's first letter.
std::vector<std::string> Stored(const MenuDefinition& menu) {
    std::vector<std::string> items;
    for (const std::string& item : menu.items)
        items.push_back(std::string(menu.indent, ' ') + item);
    return items;
}

TEST(HotLetters, MainMenuLetters) {
    const auto letters = HotLetters(Stored(MainMenuDefinition()));
    const std::string expected = "RGBLDCEOUAQ";
    const int positions[] = {1, 1, 1, 1, 1, 1, 2, 1, 4, 1, 1};  // in the stored item, indent 1
    ASSERT_EQ(letters.size(), expected.size());
    for (size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(letters[i].letter, expected[i]) << i;
        EXPECT_EQ(letters[i].position, positions[i]) << i;
    }
}

TEST(HotLetters, AnItemWhoseLettersAreAllTakenGetsNone) {
    // Items are served in order and case makes no difference: A and B go to the first two, so "
    // ab" has nothing left and gets 0, while the item after it still gets its own letter.
    const auto letters = HotLetters({" AB", " BA", " ab", " C"});
    EXPECT_EQ(letters[0].letter, 'A');
    EXPECT_EQ(letters[1].letter, 'B');
    EXPECT_EQ(letters[2].letter, 0);
    EXPECT_EQ(letters[3].letter, 'C');
}

// The hot letters here are P, O and M. The escape letter M belongs to the third item, which is why
// Esc returns 3 in the tests below.
const MenuDefinition kSmallMenu = {11,
                                   13,
                                   28,
                                   1,
                                   'M',
                                   "Select from the following:",
                                   {"Pick.", "Originate.", "Main Menu."},
                                   {"First.", "Second.", "Third."}};

class MenuTest : public CoreTest {
protected:
    int Run(const MenuDefinition& menu, MenuMode mode, int& defaultItem,
            std::vector<pc::KeyEvent> keys) {
        feed_.keys.assign(keys.begin(), keys.end());
        const int result = RunMenu(menu, mode, defaultItem);
        // A key left over means that the menu returned before the script was done.
        EXPECT_TRUE(feed_.keys.empty());
        return result;
    }
    int Clicks() const {
        int clicks = 0;
        for (const std::string& tune : feed_.tunes) clicks += tune == "MB o3 T220 MS A64";
        return clicks;
    }
};

TEST_F(MenuTest, KeysMoveWrapAndSelect) {
    struct Case {
        std::vector<pc::KeyEvent> keys;
        int result;
    };
    // Enter returns the number of the item under the bar, and a hot letter returns its item at
    // once, in either case. F2 returns 60, its key code rather than an item number, so a caller
    // must tell results above the item count apart.
    const Case cases[] = {
        {{kEnter}, 1},
        {{Key(pc::kScanPgUp), kEnter}, 3},                     // PgUp on the first goes to the last
        {{Key(pc::kScanEnd), Key(pc::kScanDown), kEnter}, 1},  // Down on the last wraps
        {{Key(pc::kScanUp), kEnter}, 3},
        {{Key(pc::kScanPgDn), Key(pc::kScanPgDn), kEnter}, 1},
        {{Key(pc::kScanLeft), Key(pc::kScanRight), kEnter}, 1},
        {{Char('o')}, 2},
        {{kEsc}, 3},
        {{Key(pc::kScanF1 + 1)}, 60},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, because RunMenu writes to it: after Esc it is 0.
        int defaultItem = 1;
        EXPECT_EQ(Run(kSmallMenu, MenuMode::Plain, defaultItem, c.keys), c.result);
    }
}

TEST_F(MenuTest, EscSetsTheDefaultItemToZero) {
    int defaultItem = 2;
    EXPECT_EQ(Run(kSmallMenu, MenuMode::Plain, defaultItem, {kEsc}), 3);
    EXPECT_EQ(defaultItem, 0);
}

TEST_F(MenuTest, RefusedKeysClick) {
    MenuDefinition noEscape = kSmallMenu;
    // No item has W as its letter, so Esc has nothing to choose and is refused like z and Ins.
    // Each of the three clicks once; the Enter that ends the menu does not.
    noEscape.escapeLetter = 'W';
    int defaultItem = 1;
    EXPECT_EQ(
        Run(noEscape, MenuMode::Plain, defaultItem, {kEsc, Char('z'), Key(pc::kScanIns), kEnter}),
        1);
    EXPECT_EQ(Clicks(), 3);
}

TEST_F(MenuTest, LayoutBarAndDescription) {
    int defaultItem = 2;
    feed_.keys = {kEnter};
    // Look at the screen when the menu waits: after the call the bar is gone again.
    class Look : public fixture::KeyFeed {
    public:
        std::vector<uint8_t> attrs;
        std::string description;
        void PollInput() override {
            // Only the first poll takes the picture, before any key is handed over, so the bar
            // still stands on row 12, the second item's row.
            if (attrs.empty()) {
                for (int column = 1; column <= 80; ++column)
                    attrs.push_back(pc::ScreenAttr(12, column));
                for (int column = 1; column <= 80; ++column)
                    description += static_cast<char>(pc::ScreenChar(16, column));
            }
            KeyFeed::PollInput();
        }
    } look;
    look.keys = {kEnter};
    pc::AttachFrontEnd(&look);
    EXPECT_EQ(RunMenu(kSmallMenu, MenuMode::Plain, defaultItem), 2);
    // The local front end must be detached before it goes out of scope at the end of the test.
    pc::AttachFrontEnd(&feed_);

    const int column = 41 - 28 / 2;  // 27
    ASSERT_EQ(look.attrs.size(), 80u);
    // attrs counts from 0, so column - 1 is the bar's first cell, the indent blank in column 27.
    // One further is the hot letter in column 28, and 27 further is column 54, the last of the 28
    // cells.
    EXPECT_EQ(look.attrs[column - 1 + 1], 0x3E);   // the letter O on the bar: yellow on cyan
    EXPECT_EQ(look.attrs[column - 1 + 2], 0x30);   // bar text: black on cyan
    EXPECT_EQ(look.attrs[column - 1 + 27], 0x30);  // padded to the width
    EXPECT_EQ(look.description.substr(40 - 3, 7), "Second.");
    EXPECT_EQ(DescriptionRow, 16);
    // Borders and the connector after the bar has gone.
    EXPECT_EQ(pc::ScreenChar(12, column - 2), 0xB9);  // connector row (3 \ 2 + 11 = 12)
    EXPECT_EQ(pc::ScreenChar(12, column - 10), 0xC9);
    EXPECT_EQ(pc::ScreenChar(15, column - 10), 0xD0);
    EXPECT_EQ(pc::ScreenChar(11, column - 2), 0xBA);
    EXPECT_EQ(pc::ScreenChar(25, 2), '<');
}

TEST_F(MenuTest, MainMenuShortCutLines) {
    RecallEntryPossible = true;
    RecallDatabasePossible = false;
    int defaultItem = 1;
    // Q is the eleventh of the main menu's hot letters, hence 11.
    EXPECT_EQ(Run(MainMenuDefinition(), MenuMode::MainWithShortCuts, defaultItem, {Char('Q')}), 11);
    EXPECT_EQ(ScreenText(24, 17, 66), "F1  :- Recall the last data-entry screen accessed.");
    EXPECT_EQ(pc::ScreenAttr(24, 17), 0x1E);
    EXPECT_EQ(pc::ScreenAttr(24, 19), 0x1F);
    // With only the data-entry recall possible, F1 has row 24 and the row below stays blank where
    // a second key would be named.
    EXPECT_EQ(ScreenText(25, 17, 20), "    ");
    EXPECT_EQ(ScreenText(23, 34, 48), "Short-cut keys:");
    RecallEntryPossible = false;
}

}  // namespace
}  // namespace zemro
