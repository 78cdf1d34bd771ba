/*
 * Tests the display and then plays a two-pass opening animation. The tests set Monochrome and
 * EgaAvailable and pick the first colours; the art is then uncovered cell by cell in random order,
 * and a second pass covers it with blanks and a title. Both passes read the same Logo record, so
 * changing its rows and colours between them is all that makes the second picture.
 */
#include <array>
#include <cstdlib>
#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "main/zm2d30.h"
#include "pc/machine/clock.h"
#include "pc/machine/cp437.h"
#include "pc/machine/graphics.h"
#include "pc/machine/text_screen.h"
#include "util/display_modes.h"
#include "util/get_key.h"
#include "util/pause.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// The artwork of the first pass: the product word in block letters above a year's
// temperature band.
constexpr int kUpperRows = 7;
constexpr int kUpperWidth = 33;
constexpr int kLowerRows = 5;
constexpr int kLowerWidth = 55;
// The upper art is cut into 3 blocks of 7 rows, the lower into 11 slices of 5 rows. A change of
// art size must be carried into these counts and into the arithmetic of ShowCell.
constexpr int kCells = 76;  // 21 upper cells and 55 lower ones
constexpr int kUpperCells = 21;

// clang-format off
const char* const kUpperArt[kUpperRows] = {
    "█████  █████  █   █  ████    ███ ",
    "    █  █      ██ ██  █   █  █   █",
    "   █   █      █ █ █  █   █  █   █",
    "  █    ████   █   █  ████   █   █",
    " █     █      █   █  █ █    █   █",
    "█      █      █   █  █  █   █   █",
    "█████  █████  █   █  █   █   ███ ",
};
// clang-format on
const char* const kLowerArt[kLowerRows] = {
    "            ░░░░▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▒▒▒▒▒▒▒░░░░            ",
    "    ░░░▒▒▒▓▓▓▓███████████████████████████▓▓▓▓▒▒▒░░░    ",
    "▒▒▒▓▓▓████████▓▓▓▓▓▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓████████▓▓▓▒▒▒",
    "██████▓▓▓▒▒▒░░░░                       ░░░░▒▒▒▓▓▓██████",
    "▓▒▒▒░░░                                         ░░░▒▒▒▓",
};

struct Logo {
    std::array<std::string, kUpperRows> upper;
    std::array<std::string, kLowerRows> lower;
    int upperColour = 7;
    int lowerColour = 7;
    int background = 0;
};

// MID$ of the era: up to `count` characters from 1-based position `start`.
std::string Mid(const std::string& text, int start, int count) {
    // Guards substr, which throws when the start lies past the end of the text.
    if (start - 1 >= static_cast<int>(text.size())) return "";
    return text.substr(start - 1, count);
}

void ShowCell(const Logo& logo, int e) {
    // Cells number down each block before moving right. Cell 16 is row 2 of block 2: screen row 8,
    // column 49, text from character 25.
    if (e < kUpperCells) {
        pc::Color(logo.upperColour, logo.background);
        pc::Locate(e % 7 + 6, (e / 7) * 12 + 25);
        // Blocks start 12 columns apart but print up to 13 characters, so neighbours share a
        // column holding the same text in either print order.
        pc::Print(Mid(logo.upper[e % 7], (e / 7) * 12 + 1, 13));
        Pause(0.025f);
    } else {
        // Cell 30 gives k = 9, which is row 4 of slice 1: screen row 19, column 19, text from
        // character 6.
        const int k = e - kUpperCells;
        pc::Color(logo.lowerColour, logo.background);
        pc::Locate(k % 5 + 15, (k / 5) * 5 + 14);
        pc::Print(Mid(logo.lower[k % 5], (k / 5) * 5 + 1, 5));
    }
}

// Every cell once: at random until 72 are shown, then the rest from the highest down.
void RevealPass(const Logo& logo) {
    std::array<bool, kCells> shown{};
    int count = 0;
    while (count < 72) {
        // Dividing by RAND_MAX + 1.0 keeps the fraction below 1, so e stays within 0 to 75.
        const int e =
            static_cast<int>(static_cast<double>(std::rand()) / (RAND_MAX + 1.0) * kCells);
        if (shown[e]) continue;
        shown[e] = true;
        ++count;
        ShowCell(logo, e);
    }
    // Random draws would mostly hit cells already shown by now, so the last four are found by a
    // plain scan.
    for (int e = kCells - 1; e >= 0; --e) {
        if (!shown[e]) ShowCell(logo, e);
    }
    Pause(0.2f);
}

void PlayLogo(Logo& logo) {
    // Converted to one byte per character first, because Mid cuts by bytes and would split UTF-8
    // block characters.
    for (int r = 0; r < kUpperRows; ++r) logo.upper[r] = pc::Utf8ToCp437(kUpperArt[r]);
    for (int r = 0; r < kLowerRows; ++r) logo.lower[r] = pc::Utf8ToCp437(kLowerArt[r]);
    std::srand(static_cast<unsigned>(pc::Timer() * 100.0f));
    RevealPass(logo);

    for (auto& row : logo.upper) row.assign(kUpperWidth, ' ');
    for (auto& row : logo.lower) row.assign(kLowerWidth, ' ');
    // The title is 29 characters long and replaces 29 blanks, so the row keeps its width of 33.
    logo.upper[2].replace(2, 29, " WEATHER HISTOGRAPH FACILITY ");
    if (Monochrome == 0) {
        logo.upperColour = 15;
        logo.lowerColour = 0;
        logo.background = 3;
    }
    RevealPass(logo);
    Pause(0.2f);
}

}  // namespace

void ShowOpeningLogo(bool testEga) {
    Logo logo;
    if (TrySetScreenMode(2) == 0) {
        Monochrome = -1;
        logo.upperColour = logo.lowerColour = 7;
        logo.background = 0;
    } else {
        if (testEga) EgaAvailable = static_cast<int16_t>(TrySetScreenMode(9));
        logo.upperColour = 12;
        logo.lowerColour = 13;
        logo.background = 1;
    }
    TrySetScreenMode(0);
    pc::SetTextRows(25);
    pc::Color(7, logo.background);

    if (testEga && EgaAvailable == 0) {
        if (Monochrome == 0) pc::Color(14);
        pc::Cls();
        ShowMessage(1, " WEATHER HISTOGRAPH FACILITY ");
        SoundCue(kClick);
        ShowMessage(12, "Unable to invoke EGA graphics.  Cannot produce histographs.  ");
        PrintCentred(13, "Most other features should work.  Press any key to continue. ");
        pc::ShowCursor(true);
        std::string text;
        int code = 0;
        GetKey(text, code);
        pc::ShowCursor(false);
    }
    pc::Cls();
    // Checked only after the display tests, so the mode flags are set even when the logo is off.
    if (Settings.LogoOff != 0) return;
    PlayLogo(logo);
}

}  // namespace zemro
