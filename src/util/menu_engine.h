// The data-driven menu engine that draws and runs every menu of the program.
#pragma once

#include <string>
#include <vector>

#include "util/keys.h"

namespace zemro {

// A menu as the program defines it. Texts are CP437.
struct MenuDefinition {
    int firstRow = 0;
    int lastRow = 0;
    int width = 0;
    int indent = 0;
    char escapeLetter = 'Q';  // the letter of the item Esc chooses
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

// How a menu is framed: the main menu with its selection hints (its first showing) or
// with the short-cut heading (every later one), both with the short-cut lines and the
// locality; a submenu with the subtitle and the locality; a plain submenu; a submenu
// showing the current locality. Every submenu shows "<Esc>:Withdraw".
enum class MenuMode { MainWithHints, MainWithShortCuts, Subtitled, Plain, WithLocality };

// Returns the chosen item 1..N, or the extended code kKeyF1..kKeyF10 of a function key
// (see IsFunctionKeyChoice), with defaultItem then the item highlighted when it was
// pressed. Esc chooses the item of the escape letter and sets defaultItem to 0.
int RunMenu(const MenuDefinition& menu, MenuMode mode, int& defaultItem);

// Whether a RunMenu result is a function key rather than an item.
inline bool IsFunctionKeyChoice(int choice) { return choice >= kKeyF1 && choice <= kKeyF10; }

// The highlighted letter of each item (0 for an item that gets none) and where it stands
// in the item text as stored (indent included); exposed for tests.
struct HotLetter {
    char letter = 0;  // in capitals
    int position = -1;
};
std::vector<HotLetter> HotLetters(const std::vector<std::string>& storedItems);

}  // namespace zemro
