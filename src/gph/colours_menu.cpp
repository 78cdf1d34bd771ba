// The colours menu over the graph: a framed list of the colour roles, the scheme keys,
// and the editor of the role chosen, with the palette copies that let the user keep or
// undo the edits.
#include "gph/colours_menu.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/database_tables.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "gph/colour_copies.h"
#include "gph/colour_roles.h"
#include "gph/colours_menu_items.h"
#include "gph/draw_footer.h"
#include "gph/graph_model.h"
#include "gph/graph_screen_state.h"
#include "gph/palettes.h"
#include "gph/side_columns.h"
#include "gph/status_line.h"
#include "pc/dos/dos.h"
#include "pc/machine/graphics.h"
#include "util/get_key.h"
#include "util/sound_cue.h"

namespace zemro {

ColourCopyRecord ColourCopies;

namespace {

// The area the menu covers, saved while it is shown, and its frame.
constexpr int kMenuLeft = 208, kMenuTop = 29, kMenuRight = 483, kMenuBottom = 250;
constexpr int kFrameLeft = 212, kFrameTop = 33, kFrameRight = 479, kFrameBottom = 246;
// The editor strip across the screen, saved while a colour is edited.
constexpr int kStripTop = 170, kStripBottom = 220;

constexpr int kItemX = 220;
constexpr int kMarkerX = 218;
constexpr int kSchemeRow = 340;
constexpr float kMarkerSeconds = 0.12f;

// The items that get the simulated graph beside the editor: the roles of the lines,
// series, bars and tick marks.
constexpr int kFirstSampleItem = 6, kLastSampleItem = 10;

constexpr int kFrameColour = GridColour;
constexpr int kItemColour = LabelColour;
constexpr int kSelectedColour = HighlightColour;
constexpr int kHelpColour = CaptionColour;
constexpr int kNoticeColour = DegreeDayColour;

void Write(int x, int y, int colour, std::string_view text) {
    GraphText(x, y, colour, text, false);
}

void WriteCentred(int y, int colour, std::string_view text) {
    Write(320 - 4 * static_cast<int>(text.size()), y, colour, text);
}

// Bytes of a saved screen area: a 4-byte header and four planes of whole bytes per row.
long AreaBytes(int x1, int y1, int x2, int y2) { return 4 + (x2 - x1 + 8) / 8 * 4 * (y2 - y1 + 1); }

// Kilobytes, rounded, with a leading blank.
std::string Kilobytes(uint64_t bytes) {
    return " " + std::to_string(RoundHalfEven(static_cast<float>(bytes) / 1024.0f));
}

// The top row of menu entry 0..16: 12 rows each, 2 more after the title and before the
// help lines.
int ItemRow(int index) {
    int row = 39 + 12 * index;
    if (index > kColoursMenuTitle) row += 2;
    if (index > kLastRoleItem) row += 2;
    return row;
}

void WriteItem(int index, int colour) {
    Write(kItemX, ItemRow(index), colour, ColoursMenuText(index).text);
}

void DrawMenu() {
    pc::FillBox(kMenuLeft, kMenuTop, kMenuRight, kMenuBottom, ClearColour);
    pc::Box(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, kFrameColour);
    for (int index = kColoursMenuTitle; index <= kLastColoursMenuText; ++index) {
        WriteItem(index, index > kLastRoleItem ? kHelpColour : kItemColour);
        const int below = ItemRow(index) + 9;
        if (ColoursMenuText(index).separator)
            pc::Line(kFrameLeft + 1, below, kFrameRight - 1, below, kFrameColour);
    }
}

// The keys of the two schemes not in force, then the withdraw key.
std::string SchemeLine(int scheme) {
    const std::string blanks(12, ' ');
    const std::string colour = "<C>olor", white = "<W>hite-on-black",
                      black = "<B>lack/white-on-white";
    std::string line;
    if (scheme <= 0) line = white + blanks + black;
    else if (scheme == 1) line = colour + blanks + black;
    else line = colour + blanks + white;
    return line + blanks + "<Esc>:Withdraw";
}

bool ShowNotEnoughMemory(uint64_t need, uint64_t found) {
    const std::string lines[] = {
        "Sorry. Not enough memory to display the colors menu.",
        "Need" + Kilobytes(need) + "K-bytes. Found" + Kilobytes(found) + "K-bytes.",
        "Press any key to withdraw.",
    };
    WriteCentred(318, kNoticeColour, lines[0]);
    WriteCentred(328, kNoticeColour, lines[1]);
    SoundCue(kClick);
    WriteCentred(338, kNoticeColour, lines[2]);
    SetKeyTimeout(0);
    std::string text;
    int code = 0;
    GetKey(text, code);
    // The notice reaches outside the footer's width and height: blank it first so none
    // of it stays behind.
    for (int i = 0; i < 3; ++i)
        WriteCentred(318 + 10 * i, kNoticeColour, std::string(lines[i].size(), ' '));
    ClearFooter(36);
    return false;
}

// The on-graph menu drawn again after the simulated graph took its column. Its drawing
// ends with the status line, whose row the scheme line holds while the colours menu is
// open: the status text is taken away and the scheme line written back.
void RedrawGraphMenu(const std::string& schemeLine) {
    DrawYearMenu();
    ClearStatusLine();
    WriteCentred(kSchemeRow, kSelectedColour, schemeLine);
}

// Enter: the editor strip for the item, with the simulated graph for the line and plot
// roles, then the menu drawn again.
void EditItem(int item, const std::vector<uint8_t>& menuArea, const std::string& schemeLine) {
    pc::PutImage(kMenuLeft, kMenuTop, menuArea, pc::PutMode::Replace);
    const bool sample = item >= kFirstSampleItem && item <= kLastSampleItem;
    if (sample) DrawSampleGraph(kStripTop);
    const std::vector<uint8_t> strip = pc::GetImage(0, kStripTop, 639, kStripBottom);
    pc::FillBox(0, kStripTop, 639, kStripBottom, ClearColour);
    EditRoleColour(item, kStripTop);
    if (sample) ClearMenuColumn();
    pc::PutImage(0, kStripTop, strip, pc::PutMode::Replace);
    DrawMenu();
    if (sample) RedrawGraphMenu(schemeLine);
    ColoursMenuItem = static_cast<int16_t>(item);
}

// PgDn: down until the item just passed closes a group; PgUp: up until the item above
// closes one (the title closes the first group).
int NextGroup(int item) {
    do {
        if (item == kLastRoleItem) break;
        ++item;
    } while (!ColoursMenuText(item - 1).separator);
    return item;
}
int PreviousGroup(int item) {
    do {
        if (item == kFirstRoleItem) break;
        --item;
    } while (!ColoursMenuText(item - 1).separator);
    return item;
}

// The item a movement key leads to, or 0 when the key moves nothing.
int MovedItem(int item, int length, int code) {
    if (length == 1) return code == kKeyTab ? item % kLastRoleItem + 1 : 0;
    switch (code) {
        case kKeyDown: return item % kLastRoleItem + 1;
        case kKeyUp:
        case kKeyShiftTab: return (item + kLastRoleItem - 2) % kLastRoleItem + 1;
        case kKeyHome: return kFirstRoleItem;
        case kKeyEnd: return kLastRoleItem;
        case kKeyPgDn: return NextGroup(item);
        case kKeyPgUp: return PreviousGroup(item);
        default: return 0;
    }
}

// The scheme a letter key sets, or -1.
int SchemeOfKey(int code) {
    switch (code) {
        case 'B':
        case 'b': return 2;
        case 'C':
        case 'c': return 0;
        case 'W':
        case 'w': return 1;
        default: return -1;
    }
}

}  // namespace

bool RunColoursMenu() {
    const uint64_t need =
        static_cast<uint64_t>(AreaBytes(kMenuLeft, kMenuTop, kMenuRight, kMenuBottom) +
                              AreaBytes(0, kStripTop, 639, kStripBottom));
    const uint64_t found = pc::FreeMemory();
    if (found < need) return ShowNotEnoughMemory(need, found);

    ApplyPalette(GraphPalette);
    const std::string schemeLine = SchemeLine(Settings.ColourScheme);
    WriteCentred(kSchemeRow, kSelectedColour, schemeLine);

    const std::vector<uint8_t> menuArea =
        pc::GetImage(kMenuLeft, kMenuTop, kMenuRight, kMenuBottom);
    DrawMenu();
    std::copy(std::begin(GraphPalette), std::end(GraphPalette), ColourCopies.entry);
    std::copy(std::begin(GraphPalette), std::end(GraphPalette), ColourCopies.working);
    const int16_t schemeAtOpening = Settings.ColourScheme;
    // Items past the roles are help lines: a remembered item outside the roles starts
    // at the first.
    int item = ColoursMenuItem >= kFirstRoleItem && ColoursMenuItem <= kLastRoleItem
                   ? ColoursMenuItem
                   : kFirstRoleItem;

    int shownItem = 0;
    bool marker = false;
    for (bool leaving = false; !leaving;) {
        if (item != shownItem) {
            if (shownItem != 0) {
                Write(kMarkerX, ItemRow(shownItem), kNoticeColour, " ");
                WriteItem(shownItem, kItemColour);
            }
            WriteItem(item, kSelectedColour);
            shownItem = item;
        }
        SetKeyTimeout(kMarkerSeconds);
        std::string text;
        int code = 0;
        const int length = GetKey(text, code);
        if (length == 1 && code == kKeyTimedOut) {
            marker = !marker;
            Write(kMarkerX, ItemRow(item), kNoticeColour, marker ? "-" : " ");
            continue;
        }
        if (const int moved = MovedItem(item, length, code); moved != 0) {
            item = moved;
            continue;
        }
        if (length == 1) {
            if (code == kKeyEnter) {
                EditItem(item, menuArea, schemeLine);
                shownItem = 0;
            } else if (code == kKeyEsc) {
                leaving = true;
            } else if (const int scheme = SchemeOfKey(code); scheme >= 0) {
                Settings.ColourScheme = static_cast<int16_t>(scheme);
                leaving = true;
            }
        } else if (code == kKeyIns || code == kKeyDel) {
            const int16_t* source = code == kKeyIns ? ColourCopies.working : ColourCopies.entry;
            std::copy(source, source + kPaletteEntries, GraphPalette);
            Settings.ColourScheme = 0;
            leaving = true;
        }
    }

    pc::PutImage(kMenuLeft, kMenuTop, menuArea, pc::PutMode::Replace);
    SetKeyTimeout(0);
    const bool changed =
        Settings.ColourScheme != schemeAtOpening ||
        !std::equal(std::begin(GraphPalette), std::end(GraphPalette), ColourCopies.entry);
    WriteCentred(kSchemeRow, kSelectedColour, std::string(schemeLine.size(), ' '));
    ApplySchemePalette();
    return changed;
}

}  // namespace zemro
