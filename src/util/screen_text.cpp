#include "util/screen_text.h"

#include <string>

#include "pc/machine/text_screen.h"
#include "util/centre_text.h"
#include "util/get_key.h"
#include "util/screen_colours.h"

namespace zemro {

void PrintAt(int row, int column, std::string_view text) {
    pc::Locate(row, column);
    pc::Print(text);
}

int PrintCentred(int row, std::string_view text) {
    const int column = CentreColumn(static_cast<int>(text.size()));
    // By the 41 - LEN\2 rule, 82 characters would start at column 0, so printing is held to column
    // 1; the returned value is not clamped.
    PrintAt(row, column < 1 ? 1 : column, text);
    return column;
}

void ShowTitleScreen() {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Cls();
    PrintCentred(1, " WEATHER HISTOGRAPH FACILITY ");
}

void WaitForAnyKey() {
    std::string text;
    int code = 0;
    GetKey(text, code);
}

}  // namespace zemro
