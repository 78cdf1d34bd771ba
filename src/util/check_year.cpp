/*
 * Sorts a year into three groups: accepted at once, refused with a message, or left to the user's
 * confirmation. The result is -1, 0 or the answer from AskYesNo, so callers can test for nonzero.
 */
#include "util/check_year.h"

#include <cstdint>
#include <string>

#include "pc/machine/clock.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

int CheckYear(int row, int year, int allowance) {
    const int thisYear = pc::Today().year;
    int upper;
    // The limit does not follow a clock set before 1993: with allowance 5, a clock at 1980 gives
    // 1998, and one at 1995 gives 2000.
    if (thisYear <= 1992) {
        upper = allowance + 1993;
    } else if (thisYear <= 2050) {
        upper = allowance + thisYear;
    } else {
        upper = 2050;
    }
    if (year >= 1900 && year <= upper) return -1;

    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    int accepted = 0;
    // What is left between these bounds is unusual but possible, such as 1850, and is asked about.
    if (year <= 1794 || year >= 2051) {
        const std::string reason =
            year <= 1794 ? "Must come after 1794" : "Must be earlier then 2051";
        ShowMessage(row, "Invalid year. " + reason + ": Press any key. ");
        SoundCue(kClick);
        std::string text;
        int code = 0;
        GetKey(text, code);
    } else {
        ShowMessage(row, "Year " + std::to_string(year) + " for sure? (Y/N): ");
        SoundCue(kClick);
        int16_t escFlag = -1;
        accepted = AskYesNo(escFlag);
    }
    ShowMessage(0, "");
    return accepted;
}

}  // namespace zemro
