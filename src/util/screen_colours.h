// The colour set of the text screens: text attributes 0..15 (16 added makes a colour
// blink), one set for colour displays and one for monochrome.
#pragma once

#include <cstdint>

namespace zemro {

struct ScreenColourSet {
    int16_t BackgroundColour = 1;  // background of every text screen
    int16_t TextColour = 11;       // ordinary text, menu items
    int16_t MessageColour = 10;    // menu titles, messages, questions
    int16_t PromptColour = 14;     // prompts, key hints, emphasis, entry-field text
    int16_t AlertColour = 12;      // warnings (with 16 added: blinking)
    int16_t BrightColour = 15;     // menu descriptions, short-cut lines, the farewell
    int16_t HintColour = 7;        // key hints such as "<Esc>:Withdraw" on row 25
    int16_t HotLetterColour = 14;  // the highlighted letter of each menu item
    int16_t BarColour = 3;         // background of the selection bar
    int16_t BarTextColour = 0;     // text on the selection bar
    int16_t FieldColour = 4;       // background of entry fields
};

extern ScreenColourSet ScreenColours;

// Chooses the colour or the monochrome set from Monochrome.
void SetScreenColours();

}  // namespace zemro
