// Small screen-writing steps the screens share.
#pragma once

#include <string_view>

namespace zemro {

// The text at (row, column) in the current colours.
void PrintAt(int row, int column, std::string_view text);

// The text centred on the row (from column 41 - LEN\2) as a fixed line: unlike
// ShowMessage it is not remembered for erasing. Returns the start column.
int PrintCentred(int row, std::string_view text);

// TextColour on BackgroundColour, a cleared screen and " WEATHER HISTOGRAPH FACILITY "
// centred on row 1.
void ShowTitleScreen();

// Waits for any key.
void WaitForAnyKey();

}  // namespace zemro
