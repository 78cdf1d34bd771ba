// The data-driven menu engine that draws and runs every menu of the program.
#pragma once

#include <string>
#include <vector>

namespace zemro {

// A menu as the program defines it. Texts are CP437.
struct MenuDefinition {
    int firstRow = 0;
    int lastRow = 0;
    int width = 0;
    int indent = 0;
    char escapeLetter = 'Q';                // the letter of the item Esc chooses
    std::string title;
    std::vector<std::string> items;         // lastRow - firstRow + 1 texts
    std::vector<std::string> descriptions;  // empty: no descriptions; else one per item
};

// The row on which the last menu shown wrote its item descriptions; 0 when it had none.
// Other screens put one-line questions there.
extern int DescriptionRow;

// The subtitle a mode-2 menu shows above its box (e.g. "Unable to find file ...").
extern std::string SubtitleText;

// Set by the main menu: whether the F1 and F2 short-cut lines are shown.
extern bool RecallEntryPossible;
extern bool RecallDatabasePossible;

// Modes: 0 the main menu with selection hints, 1 the main menu with the short-cut heading,
// 2 a submenu with the subtitle, 3 and 5 plain submenus, 4 and 6 submenus showing the
// current locality. Returns the chosen item 1..N, or 59..68 for F1..F10. Esc chooses the
// item of the escape letter and sets defaultItem to 0.
int RunMenu(const MenuDefinition& menu, int mode, int& defaultItem);

// The highlighted letter of each item (0 for an item that gets none) and where it stands
// in the item text as stored (indent included); exposed for tests.
struct HotLetter {
    char letter = 0;   // in capitals
    int position = -1;
};
std::vector<HotLetter> HotLetters(const std::vector<std::string>& storedItems);

}  // namespace zemro
