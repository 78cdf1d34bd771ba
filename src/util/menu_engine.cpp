/*
 * Draws a framed vertical menu and runs its key loop until an item or a function key is chosen.
 * RunMenu works out the positions in a MenuLayout, draws the fixed parts, and then moves a bar
 * between items with Highlight and Unhighlight. The bar marks overwrite the side borders, so those
 * two must be called in pairs for the same index. Item letters come from HotLetters, whose
 * positions serve as screen offsets and so must be taken from the items exactly as drawn.
 */
#include "util/menu_engine.h"

#include <cctype>
#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/get_key.h"
#include "util/key_hints.h"
#include "util/locality_box.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

// Row of the description text in the running menu, 0 for a menu without descriptions. RunMenu must
// set it before the first Highlight, since the drawing steps decide by it.
int DescriptionRow = 0;
std::string SubtitleText;
bool RecallEntryPossible = false;
bool RecallDatabasePossible = false;

namespace {

constexpr char kBorderJoin = pc::kDoubleVerticalLeft;  // the connector meeting the left border
constexpr char kBarMark =
    pc::kVerticalDoubleHorizontalSingle;  // the border beside the highlighted item

// The cast is needed because toupper is undefined for negative values, which CP437 characters
// above 127 can be in a signed char.
char Capital(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

void Colour(int foreground, int background) { pc::Color(foreground, background); }

// Everything about one run of a menu that its drawing steps share.
struct MenuLayout {
    const MenuDefinition* menu = nullptr;
    int column = 0;  // the item column
    // The row where the line to the description box leaves the menu's left border.
    int connectorRow = 0;
    std::vector<std::string> items;  // indent blanks + text, cut to the width
    std::vector<HotLetter> letters;
};

// CurrentLocalityText has three states: empty for no locality chosen, "?" for one whose data was
// not found, and anything else for a usable one.
void ShowLocalityLine(int row) {
    Colour(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    if (CurrentLocalityText.empty()) {
        DrawBox(row - 1, 24, row + 1, 57, 1);
        PrintAt(row, 26, "No locality has been specified.");
    } else if (CurrentLocalityText == "?") {
        PrintCentred(row, "Data for " + Settings.Locality.Trimmed() +
                              " is specified but not found." + " Select another locality.");
    } else {
        ShowLocalityBox(row, 15);
    }
}

void ShowShortCutLines(MenuMode mode) {
    struct ShortCut {
        bool shown;
        int row;
        const char* key;
        const char* text;
    };
    const ShortCut lines[] = {
        {RecallEntryPossible, 24, "F1", "  :- Recall the last data-entry screen accessed."},
        {RecallDatabasePossible, 25, "F2", "  :- Recall the last built-up database viewed."}};
    for (const ShortCut& line : lines) {
        if (!line.shown) continue;
        Colour(ScreenColours.BrightColour, ScreenColours.BackgroundColour);
        // The whole line goes out first and the key name is then printed over its start in the
        // other colour; the reverse order would lose the key's colour.
        PrintAt(line.row, 17, std::string(line.key) + line.text);
        Colour(ScreenColours.HotLetterColour, ScreenColours.BackgroundColour);
        PrintAt(line.row, 17, line.key);
    }
    if (mode == MenuMode::MainWithShortCuts) {
        Colour(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        PrintCentred(23, "Short-cut keys:");
    }
}

// Paints one item with or without the bar. The hot letter is printed over the finished text, so it
// must come second, and it takes the same background so that the bar has no gap.
void DrawItem(const MenuLayout& layout, int index, bool highlighted) {
    const int row = layout.menu->firstRow + index;
    const int width = layout.menu->width;
    const int barBackground =
        highlighted ? ScreenColours.BarColour : ScreenColours.BackgroundColour;
    // The whole padded width, so that un-highlighting leaves none of the bar behind.
    std::string text = layout.items[index];
    if (static_cast<int>(text.size()) < width) text.resize(width, ' ');
    Colour(highlighted ? ScreenColours.BarTextColour : ScreenColours.TextColour, barBackground);
    PrintAt(row, layout.column, text);
    const HotLetter& hot = layout.letters[index];
    // A negative position marks an item that got no letter.
    if (hot.position >= 0 && hot.position < width) {
        Colour(ScreenColours.HotLetterColour, barBackground);
        PrintAt(row, layout.column + hot.position,
                std::string(1, layout.items[index][hot.position]));
    }
}

// Shows the item's description, joins the bar to both borders and repaints the item. It does not
// clear the previous item; the caller does that with Unhighlight.
void Highlight(const MenuLayout& layout, int index) {
    const MenuDefinition& menu = *layout.menu;
    const int row = menu.firstRow + index;
    if (DescriptionRow != 0) {
        Colour(ScreenColours.BrightColour, ScreenColours.BackgroundColour);
        ShowMessage(DescriptionRow, menu.descriptions[index]);
    }
    Colour(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintAt(row, layout.column - 2, std::string(1, kBarMark));
    PrintAt(row, layout.column + menu.width + 1, std::string(1, kBarMark));
    DrawItem(layout, index, true);
}

void Unhighlight(const MenuLayout& layout, int index) {
    const MenuDefinition& menu = *layout.menu;
    const int row = menu.firstRow + index;
    ShowMessage(0, "");
    Colour(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    // On this row the left border carries the joint to the description box, which must be put back
    // instead of a plain border piece.
    const bool connector = DescriptionRow != 0 && row == layout.connectorRow;
    PrintAt(row, layout.column - 2, std::string(1, connector ? kBorderJoin : pc::kDoubleVertical));
    PrintAt(row, layout.column + menu.width + 1, std::string(1, pc::kDoubleVertical));
    DrawItem(layout, index, false);
}

// Draws the box across the full screen width, then a line from the menu's left border that runs
// out, turns down and meets the box's top edge.
void DrawDescriptionBox(const MenuLayout& layout) {
    // The connector is nine characters long, so from column - 10 it ends at column - 2, exactly on
    // the menu's left border. This needs an item column of at least 11, that is a menu width of 61
    // or less.
    const int column = layout.column - 10;
    Colour(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    DrawBox(DescriptionRow - 1, 1, DescriptionRow + 1, 80, 1);
    static const std::string connector = pc::Utf8ToCp437("╔═══════╣");
    PrintAt(layout.connectorRow, column, connector);
    // The stem stops one row above the box, whose top edge gets the T piece below.
    for (int row = layout.connectorRow + 1; row <= DescriptionRow - 2; ++row) {
        PrintAt(row, column, std::string(1, pc::kDoubleVertical));
    }
    PrintAt(DescriptionRow - 1, column, std::string(1, pc::kUpDoubleHorizontalSingle));
}

// The index of the first item whose letter is `letter` (a capital), or -1.
int ItemOfLetter(const MenuLayout& layout, char letter) {
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        // The test for 0 keeps a search for character 0 from matching an item that has no letter.
        if (layout.letters[i].letter != 0 && layout.letters[i].letter == letter)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// Gives the items distinct letters in list order, preferring the first character and falling back
// on the next free one. "Print", "Plot", "List" get P, L and I: P is taken for the second, and its
// L is then taken for the third. An item with no free character is left without a letter.
std::vector<HotLetter> HotLetters(const std::vector<std::string>& storedItems) {
    std::vector<HotLetter> letters(storedItems.size());
    std::string taken;
    for (size_t i = 0; i < storedItems.size(); ++i) {
        const std::string& item = storedItems[i];
        const size_t first = item.find_first_not_of(' ');
        // A blank item keeps its default entry, so the result still has one entry per item.
        if (first == std::string::npos) continue;
        if (taken.find(Capital(item[first])) == std::string::npos) {
            letters[i] = {Capital(item[first]), static_cast<int>(first)};
        } else {
            for (size_t p = first + 1; p < item.size(); ++p) {
                if (item[p] != ' ' && taken.find(Capital(item[p])) == std::string::npos) {
                    letters[i] = {Capital(item[p]), static_cast<int>(p)};
                    break;
                }
            }
        }
        if (letters[i].letter != 0) taken += letters[i].letter;
    }
    return letters;
}

// Returns the chosen item counted from 1, the code 59 to 68 for F1 to F10, or 0 when the menu
// definition is refused. defaultItem gives the starting item and also carries information back on
// Esc and on function keys.
int RunMenu(const MenuDefinition& menu, MenuMode mode, int& defaultItem) {
    const int count = menu.lastRow - menu.firstRow + 1;
    // Too few items for the rows would make the loops below read past the list, so this is settled
    // before the screen is touched.
    if (count < 1 || static_cast<int>(menu.items.size()) < count) return 0;

    pc::ShowCursor(false);
    ShowTitleScreen();

    MenuLayout layout;
    layout.menu = &menu;
    // A width of 20 gives item column 31. The frame then spans columns 29 to 52, leaving one blank
    // on either side of the items in columns 31 to 50.
    layout.column = 41 - menu.width / 2;
    // The middle item row: first row 8 and last row 12 give 5 / 2 + 8 = 10.
    layout.connectorRow = count / 2 + menu.firstRow;
    DrawBox(menu.firstRow - 1, layout.column - 2, menu.lastRow + 1, layout.column + menu.width + 1,
            2);

    int localityRow = menu.firstRow - 4;
    int descriptionRow = menu.lastRow + 3;
    const bool mainMenu = mode == MenuMode::MainWithHints || mode == MenuMode::MainWithShortCuts;
    if (mode == MenuMode::MainWithHints) {
        Colour(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        PrintCentred(menu.lastRow + 2,
                     pc::Utf8ToCp437("↓ ↑ SELECT     ") + EnterKeyHint + "ACCEPT ");
        PrintCentred(menu.lastRow + 3, "or press a highlighted letter ");
        // Two rows lower than usual, because the hints occupy the rows where the description box
        // would otherwise begin.
        descriptionRow = menu.lastRow + 5;
    } else if (mode == MenuMode::Subtitled) {
        Colour(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
        ShowMessage(menu.firstRow - 4, SubtitleText);  // not shown when too long to fit
        MessageMemory = {};
        // The subtitle uses the row the locality line would have had, so that line moves up by
        // three.
        localityRow = menu.firstRow - 7;
    } else if (mode == MenuMode::WithLocality) {
        localityRow = menu.firstRow - 7;
    }
    // Row 25 holds the F2 line in the main menus and the Esc hint in the others.
    if (mainMenu) ShowShortCutLines(mode);
    if (!mainMenu) {
        Colour(ScreenColours.HintColour, ScreenColours.BackgroundColour);
        PrintAt(25, 2, "<Esc>:Withdraw");
    }
    if (mode != MenuMode::Plain) ShowLocalityLine(localityRow);

    Colour(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintAt(menu.firstRow - 2, layout.column + 1, menu.title);

    for (int i = 0; i < count; ++i) {
        std::string item = std::string(menu.indent, ' ') + menu.items[i];
        // Cutting before the letters are chosen ensures that a hot letter lies in the visible part
        // of its item.
        if (static_cast<int>(item.size()) > menu.width) item.resize(menu.width);
        layout.items.push_back(item);
    }
    layout.letters = HotLetters(layout.items);
    for (int i = 0; i < count; ++i) DrawItem(layout, i, false);

    // Highlight indexes the descriptions without a check, so a list shorter than the items counts
    // as having none.
    const bool described = !menu.descriptions.empty() && !menu.descriptions[0].empty() &&
                           static_cast<int>(menu.descriptions.size()) >= count;
    DescriptionRow = described ? descriptionRow : 0;
    if (described) DrawDescriptionBox(layout);

    // defaultItem counts from 1. A value out of range, such as the 0 left behind by Esc, starts on
    // the first item.
    int index = (defaultItem >= 1 && defaultItem <= count) ? defaultItem - 1 : 0;
    for (;;) {
        Highlight(layout, index);
        int next = index;
        int result = 0;
        // Waits for a key that selects something or moves the bar. A key that leads back to the
        // same item, such as Home on the first one, causes no redraw.
        while (result == 0 && next == index) {
            std::string text;
            int code = 0;
            const int length = GetKey(text, code);
            // Trapped keys also have length 2 but come with empty text; they fall through to the
            // click at the end.
            const bool extended = length == 2 && !text.empty();
            if (length == 1 && code == kKeyEnter) {
                result = index + 1;
            } else if (length == 1 && code == kKeyEsc) {
                // Esc acts as the item whose letter is the menu's escape letter, and is refused
                // with a click if no item has it.
                const int item = ItemOfLetter(layout, Capital(menu.escapeLetter));
                if (item < 0) {
                    SoundCue(kClick);
                    continue;
                }
                result = item + 1;
                next = item;
                // Zero tells the caller that the item was reached through Esc and not by its own
                // letter or Enter.
                defaultItem = 0;
            } else if (length == 1) {
                const int item = ItemOfLetter(layout, Capital(static_cast<char>(code)));
                if (item < 0) {
                    SoundCue(kClick);
                    continue;
                }
                result = item + 1;
                next = item;
            } else if (extended && code >= kKeyF1 && code <= kKeyF10) {
                Unhighlight(layout, index);
                defaultItem = index + 1;  // the caller may show the menu again from here
                return code;
            } else if (extended && code == kKeyUp) {
                next = index == 0 ? count - 1 : index - 1;
            } else if (extended && code == kKeyDown) {
                next = index == count - 1 ? 0 : index + 1;
            } else if (extended && code == kKeyHome) {
                next = 0;
            } else if (extended && code == kKeyEnd) {
                next = count - 1;
            } else if (extended && code == kKeyPgUp) {
                // PgUp goes to the first item, or from there round to the last; PgDn mirrors this.
                next = index == 0 ? count - 1 : 0;
            } else if (extended && code == kKeyPgDn) {
                next = index == count - 1 ? 0 : count - 1;
            } else if (extended && (code == kKeyLeft || code == kKeyRight)) {
                continue;  // Left and Right keep the highlight where it is
            } else {
                SoundCue(kClick);
                continue;
            }
        }
        // The bar is removed before returning as well, so the menu is left with its borders whole
        // and no item marked.
        Unhighlight(layout, index);
        if (result != 0) return result;
        index = next;
    }
}

}  // namespace zemro
