// The screen steps setup's screens share.
#pragma once

#include <string>
#include <string_view>

namespace zemro {

inline constexpr std::string_view kSetupTitle =
    "WEATHER HISTOGRAPH FACILITY, version 3.0, SETUP PROCEDURE";

// TextColour on BackgroundColour, a cleared screen and the setup title on row 1.
void ShowSetupTitle();

// The text at (row, column) in the colour on BackgroundColour.
void PrintInColour(int row, int column, int colour, std::string_view text);

// The text centred on the row in the colour; returns its start column.
int CentreInColour(int row, int colour, std::string_view text);

// Blanks the whole row.
void BlankRow(int row);

// "File NAME already exists. OVERWRITE? (Y/N) " centred on the row in PromptColour,
// answered without Esc and erased; true for yes.
bool AskOverwrite(int row, const std::string& name);

// The notice centred on the row in AlertColour with the click cue; a key, then erased.
void NoticeAndKey(int row, std::string_view text);

}  // namespace zemro
