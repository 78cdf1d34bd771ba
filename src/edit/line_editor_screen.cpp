/*
 * Works out the columns of the editor, draws its fixed surroundings once, and redraws the changing
 * parts before each key. The text passes through MarkBlanks and FitToField on its way to the
 * screen; these work on copies, so the dots never get into state.working. ShowEditedLine does more
 * than draw: it ends a bonepile insertion when the pile has run out and pulls a stray cursor back
 * into the field, and the editing keys rely on that.
 */
#include <algorithm>
#include <array>
#include <string>

#include "edit/line_editor_parts.h"
#include "edit/right_justify.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/centre_text.h"
#include "util/key_hints.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr char kSpaceDot = pc::kMiddleDot;        // a significant blank in the line
constexpr char kPileBlank = pc::kBulletOperator;  // a blank in the bonepile

// The editing keys table, rows 19 to 25: the left column from column 2, the right one
// from column 47 (UTF-8 here, CP437 on the screen).
constexpr std::array<std::string_view, 7> kKeysLeft = {
    "<Ins>············Insert/Overtype modes.",
    "<Rt.Arrow>·······Character right.",
    "<Lt.Arrow>·······Character left.",
    "<Ctrl-Rt.Arrow>··Word right.",
    "<Ctrl-Lt.Arrow>··Word left.",
    "<Ctrl-Esc>·······Zap/Unzap entire text.",
    "<Ctrl-Home>······Restore original text.",
};
// clang-format off
constexpr std::array<std::string_view, 7> kKeysRight = {
    "<Bksp>······Erase to the left.",
    "<End>·······End of line.",
    "<Home>······Beginning of line.",
    "<Ctrl-End>··Zap to end-of-line.",
    "<Del>·······Delete to a bonepile.",
    "<Ctrl-Ins>··Insert from bonepile.",
    "<Ctrl-Del>··Erase the bonepile.",
};
// clang-format on

constexpr std::string_view kDotsNotice = "Dots denote spaces.";

// The working text as shown: blanks before the first character above a blank and
// trailing blanks become dots, except the first trailing blank while the cursor stands
// right after the text. Sets marked when any blank became a dot.
std::string MarkBlanks(const LineEditorState& state, bool& marked) {
    std::string shown = state.working;
    marked = false;
    const std::size_t first = shown.find_first_not_of(' ');
    // A text of blanks alone has no first character; it counts as having no leading blanks and is
    // left to the trailing loop.
    const std::size_t leading = first == std::string::npos ? 0 : first;
    for (std::size_t i = 0; i < leading; ++i) {
        shown[i] = kSpaceDot;
        marked = true;
    }
    const std::size_t last = shown.find_last_not_of(' ');
    std::size_t trailing = last == std::string::npos ? 0 : last + 1;
    // Spares the blank just typed from turning into a dot at once. "AB" with two blanks and the
    // cursor at 5 has trailing go from 2 to 3, so only the last blank is marked; with the cursor
    // elsewhere both are.
    if (state.cursor == static_cast<int>(shown.size()) + 1) ++trailing;
    for (std::size_t i = trailing; i < shown.size(); ++i) {
        shown[i] = kSpaceDot;
        marked = true;
    }
    return shown;
}

std::string FitToField(std::string text, int width) {
    // Padding to the full width overwrites what a longer line left on the screen.
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

}  // namespace

LineEditorLayout LayOutLineEditor(int row, int maxLength) {
    LineEditorLayout layout;
    layout.row = row;
    int boxWidth = 0;
    // Short fields get a box wider than they need, 32 or 42 columns; from 38 characters on, the
    // box is the field plus a border and a blank on each side.
    if (maxLength <= 7) {
        maxLength = 8;
        boxWidth = 32;
    } else if (maxLength <= 37) {
        boxWidth = 42;
    } else if (maxLength <= 76) {
        boxWidth = maxLength + 4;
    } else {
        maxLength = 76;
        boxWidth = 80;
    }
    layout.maxLength = maxLength;
    // Both are centred on 80 columns. For 45 characters the field starts at 35 / 2 + 1 = 18 and
    // ends at 62, and the box of 49 runs from 16 to 64.
    layout.fieldStart = (80 - maxLength) / 2 + 1;
    layout.boxLeft = (80 - boxWidth) / 2 + 1;
    // The border and one blank column stand before the field.
    if (layout.fieldStart - layout.boxLeft < 2) --layout.boxLeft;
    layout.boxRight = layout.boxLeft + boxWidth - 1;
    return layout;
}

void DrawLineEditorScreen(const LineEditorLayout& layout, std::string_view label,
                          std::string_view text) {
    const int row = layout.row;
    int headingRow = row - 3;
    const std::string name(label);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    if (!text.empty()) {
        PrintCentred(row - 5, "Currently, the " + name + " reads:-");
        pc::Color(0, 7);
        PrintCentred(row - 4, text);
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        // The heading moves up to make room for the current text. With the field on row 13 it
        // stands on row 7, the notice on 8 and the text on 9, above a box that starts on 11;
        // without a text it stands on row 10.
        headingRow = row - 6;
    }
    PrintCentred(headingRow, "Compose or revise the histograph " + name + ".");
    DrawBox(row - 2, layout.boxLeft, row + 2, layout.boxRight, 2);

    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    const std::string rule(32, pc::kSingleHorizontal);
    PrintCentred(18, rule + " Editing keys." + rule);
    for (std::size_t i = 0; i < kKeysLeft.size(); ++i) {
        const int tableRow = 19 + static_cast<int>(i);
        PrintAt(tableRow, 2, pc::Utf8ToCp437(kKeysLeft[i]));
        PrintAt(tableRow, 47, pc::Utf8ToCp437(kKeysRight[i]));
    }
    PrintAt(row + 3, layout.boxLeft + 2, EnterKeyHint + "Accept");
    // The hint is 14 characters long, so it ends two columns before the right border, as the other
    // one starts two columns after the left: with boxRight 64 it fills 49 to 62.
    PrintAt(row + 3, layout.boxRight - 15, "<Esc> Withdraw");
}

void ShowEditedLine(const LineEditorLayout& layout, LineEditorState& state) {
    const int row = layout.row;
    const int width = layout.maxLength;

    bool marked = false;
    const std::string shown = MarkBlanks(state, marked);
    if (!state.working.empty()) {
        pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
        const int column = CentreColumn(static_cast<int>(kDotsNotice.size()));
        // Blanks of the same length wipe out an earlier notice. Right after Del it is held back
        // even if blanks are marked.
        PrintAt(row - 1, column,
                marked && !state.afterDel ? kDotsNotice : std::string(kDotsNotice.size(), ' '));
    }

    pc::Color(ScreenColours.PromptColour, ScreenColours.FieldColour);
    PrintAt(row, layout.fieldStart, FitToField(shown, width));

    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    if (state.bonepile.empty()) state.pileInsertion = false;
    // The pile can grow longer than the field, since deletions from several places add up. Only
    // its front is shown, the part that is inserted next; without the cut the unsigned width -
    // pile.size() would wrap round to a huge count.
    std::string pile = state.bonepile.substr(0, static_cast<std::size_t>(width));
    std::replace(pile.begin(), pile.end(), ' ', kPileBlank);
    PrintAt(row + 1, layout.fieldStart, std::string(width - pile.size(), ' ') + pile);

    if (state.insertMode) {
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        // Padded to eight characters so that it covers the whole of "Overtype".
        PrintAt(row - 1, layout.boxLeft + 2, "Insert  ");
    } else {
        pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
        PrintAt(row - 1, layout.boxLeft + 2, "Overtype ");
    }

    // Typing the last character of a full field leaves the cursor one past it, for example at 46
    // of 45. It has to be put right before the column is printed and before the next key is read,
    // because the key handlers index the text with it.
    if (state.cursor < 1 || state.cursor > width) {
        state.cursor = std::clamp(state.cursor, 1, width);
        SoundCue(kClick);
    }
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    // Two digit places keep the text the same length, so going from 10 to 9 leaves no old digit
    // behind.
    PrintAt(row - 1, layout.boxRight - 8, " Col" + RightJustify(state.cursor, 2, true));
}

}  // namespace zemro
