/*
 * Settles which code of LocalityList becomes the current locality. An empty list brings only a
 * message, a single code is taken once a key is pressed, and two or more go into a grid that
 * ListPicker browses. The pick is written to Settings.Locality and CurrentLocalityText together,
 * while Esc in the grid leaves both alone. LocalityList has to be built beforehand by
 * FindLocalities.
 */
#include <algorithm>
#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/localities.h"
#include "elic/pickers.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/key_hints.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr int kMostLocalitiesListed = 220;

void MakeCurrent(const std::string& code) {
    Settings.Locality = code;
    CurrentLocalityText = code;
}

// More codes than eleven columns of twenty: says so and keeps the first.
void CutToMostListed() {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    ShowMessage(12, "There are " + std::to_string(LocalityList.size()) +
                        " localities.  Only 220 can be listed.  Press any key. ");
    SoundCue(kAlert);
    WaitForAnyKey();
    ShowMessage(0, "");
    // This shortens the shared list itself, so the codes dropped here stay out of it until
    // FindLocalities builds it again.
    LocalityList.resize(kMostLocalitiesListed);
}

void PickFromList() {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(2, "Select one of the following localities:-");
    if (LocalityList.size() > kMostLocalitiesListed) CutToMostListed();

    const int n = static_cast<int>(LocalityList.size());
    // The fewest rows that need no more than eleven columns: 25 codes give 24 / 11 + 1 = 3 rows.
    // The limit of 220 gives 20 rows, which puts the foot of the box on row 24 and the key hints
    // on row 25.
    const int rows = (n - 1) / 11 + 1;
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    DrawBox(3, 1, rows + 4, 80, 2);
    pc::Color(ScreenColours.PromptColour);
    PrintCentred(rows + 5,
                 ArrowKeysHint + "BROWSE     " + EnterKeyHint + " PROCEED     <Esc>:WITHDRAW");

    PickerListRecord list;
    list.names.assign(static_cast<std::size_t>(n) + 1, NameEntry{});
    const std::string current = Settings.Locality.Trimmed();
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    for (int i = 1; i <= n; ++i) {
        NameEntry& entry = list.names[i];
        entry.name = LocalityList[static_cast<std::size_t>(i - 1)];
        entry.order = static_cast<int16_t>(i);
        entry.row = static_cast<int16_t>(4 + (i - 1) % rows);
        // The codes run down each column first: with 3 rows, code 25 stands at row 4 + 24 % 3 = 4,
        // column 4 + 7 * 8 = 60.
        entry.column = static_cast<int16_t>(4 + 7 * ((i - 1) / rows));
        PrintAt(entry.row, entry.column, entry.name.Padded().substr(0, 4));
        // A current locality that is not in the list leaves firstPosition at its default of 1.
        if (LocalityList[static_cast<std::size_t>(i - 1)] == current)
            list.firstPosition = static_cast<int16_t>(i);
    }
    list.rowsPerColumn = static_cast<int16_t>(rows);
    list.shownWidth = 4;
    list.modeResult = 1;
    ListPicker(list);
    // After Esc modeResult is -1, so RunFlag has to be tested before it serves as an index.
    if (RunFlag != 0) MakeCurrent(list.names[list.modeResult].name.Trimmed());
}

}  // namespace

void ChooseLocality() {
    if (LocalityList.empty()) {
        SoundCue(kAlert);
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        PrintCentred(pc::CursorRow() + 2,
                     "Unable to find any existing weather records.  Press any key. ");
        WaitForAnyKey();
    } else if (LocalityList.size() == 1) {
        pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
        PrintCentred(13, "\"" + LocalityList[0] + "\" is the only locality code in the database." +
                             " Press any key. ");
        WaitForAnyKey();
        MakeCurrent(LocalityList[0]);
    } else {
        PickFromList();
    }
}

}  // namespace zemro
