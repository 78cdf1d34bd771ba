/*
 * Runs the keyboard over a list that the caller has already laid out and printed. Each pass
 * highlights the entry at the current position, reads a key, acts on it and draws that entry plain
 * again. On entry modeResult selects the behaviour: 0 for ticking, negative for a choice with Tab
 * allowed, positive for a choice without it. The answer comes back through modeResult, RunFlag
 * and, when ticking, the chosen fields of the entries.
 */
#include <algorithm>
#include <string>

#include "core/shared_state.h"
#include "elic/pickers.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr int kSpace = 32;

// The entry shown at a display position; 0 for a damaged order value.
int EntryAt(const PickerListRecord& list, int position) {
    // A position on the screen and an entry's index are different numbers, joined by order. The 0
    // for a bad value makes DrawEntry draw nothing.
    const int entry = list.names[position].order;
    return entry >= 1 && entry <= list.Count() ? entry : 0;
}

// An entry as the picker shows it: a blank, its first shownWidth characters and a blank,
// one column left of its place.
void DrawEntry(const PickerListRecord& list, int entry, int foreground, int background) {
    if (entry == 0) return;
    const NameEntry& name = list.names[entry];
    // Keeps the cut within the 8 characters of a name and shows at least one.
    const int width = std::clamp<int>(list.shownWidth, 1, 8);
    pc::Color(foreground, background);
    pc::Locate(name.row, name.column - 1);
    pc::Print(" " + std::string(name.name.Padded().substr(0, width)) + " ");
}

void DrawHighlighted(const PickerListRecord& list, int entry, bool tickMode) {
    // An unticked entry keeps the plain background under the highlight, so its state can be seen
    // while the cursor is on it.
    const bool unticked = tickMode && entry != 0 && list.names[entry].chosen == 0;
    DrawEntry(list, entry, ScreenColours.HotLetterColour,
              unticked ? ScreenColours.BackgroundColour : ScreenColours.BarColour);
}

void DrawPlain(const PickerListRecord& list, int entry, bool tickMode) {
    if (!tickMode) {
        DrawEntry(list, entry, ScreenColours.TextColour, ScreenColours.BackgroundColour);
    } else if (entry != 0 && list.names[entry].chosen != 0) {
        DrawEntry(list, entry, ScreenColours.BarTextColour, ScreenColours.BarColour);
    } else {
        DrawEntry(list, entry, ScreenColours.HintColour, ScreenColours.BackgroundColour);
    }
}

bool AnyTicked(const PickerListRecord& list) {
    for (int i = 1; i <= list.Count(); ++i) {
        if (list.names[i].chosen != 0) return true;
    }
    return false;
}

// The position a cursor key leads to; the same position (and a click) for other keys.
int Moved(int position, int code, int n, int rowsPerColumn) {
    switch (code) {
        case kKeyDown: return position < n ? position + 1 : position;
        case kKeyUp: return position > 1 ? position - 1 : position;
        // Stops at the last name where the next column is shorter: with 10 names in rows of 4,
        // position 8 goes to 10, not 12.
        case kKeyRight: return std::min(position + rowsPerColumn, n);
        case kKeyLeft: return position - rowsPerColumn >= 1 ? position - rowsPerColumn : 1;
        case kKeyHome: return 1;
        case kKeyEnd: return n;
        default: SoundCue(kClick); return position;
    }
}

}  // namespace

void ListPicker(PickerListRecord& list) {
    const int n = list.Count();
    // Both modes are read before the loop, because modeResult is reused for the answer.
    const bool tickMode = list.modeResult == 0;
    const bool tabAllowed = list.modeResult < 0;
    const int rowsPerColumn = std::max<int>(list.rowsPerColumn, 1);
    // Must come before the clamp below, whose upper bound may not be less than 1.
    if (n < 1) {
        list.modeResult = -1;
        RunFlag = 0;
        return;
    }
    int position = std::clamp<int>(list.firstPosition, 1, n);

    for (;;) {
        const int entry = EntryAt(list, position);
        DrawHighlighted(list, entry, tickMode);

        std::string text;
        int code = 0;
        const int length = GetKey(text, code);
        // The length tells cursor keys from characters; the code alone could not, as the two sets
        // of numbers overlap.
        const bool extended = length == 2 && !text.empty();
        const bool plain = length == 1;

        if (extended) {
            position = Moved(position, code, n, rowsPerColumn);
        } else if (plain && code == kSpace && tickMode) {
            if (entry != 0) list.names[entry].chosen = list.names[entry].chosen != 0 ? 0 : -1;
        } else if (plain && code == kKeyTab && tabAllowed) {
            // Gives the entry's number, not its position. RunFlag at 0 with this number is how the
            // caller knows Tab from Enter.
            list.modeResult = static_cast<int16_t>(entry);
            RunFlag = 0;
            break;
        } else if (plain && code == kKeyEnter) {
            if (tickMode) {
                // Enter with nothing ticked leaves RunFlag at 0, as Esc does, but modeResult stays
                // 0 where Esc sets -1.
                RunFlag = AnyTicked(list) ? -1 : 0;
            } else {
                list.modeResult = static_cast<int16_t>(entry);
                RunFlag = -1;
            }
            break;
        } else if (plain && code == kKeyEsc) {
            list.modeResult = -1;
            RunFlag = 0;
            break;
        } else {
            SoundCue(kClick);
        }
        // Here entry is still the one highlighted before the move, so the old place is restored
        // and the next pass highlights the new one. The breaks skip this, leaving the last entry
        // highlighted.
        DrawPlain(list, entry, tickMode);
    }
    // Kept so that a caller running the same list again starts where the user left it.
    list.firstPosition = static_cast<int16_t>(position);
}

}  // namespace zemro
