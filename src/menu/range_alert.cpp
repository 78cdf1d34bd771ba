// The range-alert screen: the big-spread alert amount, shown and typed in the data
// units, kept in Fahrenheit degrees.
#include <string>
#include <string_view>

#include "core/settings.h"
#include "core/temperature.h"
#include "edit/number_field.h"
#include "menu/options_menu.h"
#include "pc/machine/text_screen.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

// The other lines hang from this row: the limits at 13, the turn-off hint at 15 and the question
// at 17. The explanation fills rows 3 to 8 above it.
constexpr int R = 11;  // the row of the prompt

constexpr std::string_view kExplanation[] = {
    "Set this big-spread alert to warn you when a high temperature",
    "just entered exceeds the low temperature for that same day by",
    "the given amount.",
    "",
    "The computer will chirp and flash the high and low temperatures.",
    "You will not be prevented from accepting values as entered.",
};

// The text with its "&" and the character after it replaced by the unit.
std::string WithUnit(std::string text, const std::string& unit) {
    // The text must contain an "&": without one, find gives npos and replace throws
    // std::out_of_range.
    return text.replace(text.find('&'), 2, unit);
}

}  // namespace

// In degrees C, 6 fits and 50 does not; in degrees F it is the other way round; 3 fits neither.
// SetRangeAlert asks about both units to choose its sound.
bool RangeAlertFits(int value, TemperatureUnit unit) {
    if (value == 0 || (value >= 9 && value <= 40)) return true;
    return unit == TemperatureUnit::Celsius ? value >= 5 && value <= 8 : value >= 41 && value <= 72;
}

void SetRangeAlert() {
    const TemperatureUnit unit = DataUnit();
    const std::string sign = UnitSign(unit);
    ShowTitleScreen();
    int row = 3;
    for (std::string_view line : kExplanation) PrintAt(row++, 10, line);

    const std::string prompt =
        WithUnit("Sound an alert when the temperature range exceeds   & .", sign);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    // With a two-character sign the prompt ends in three blanks, the sign and a full stop, so
    // stepping back 5 from its end puts the field on the two blanks just before the sign.
    const int fieldColumn = PrintCentred(R, prompt) + static_cast<int>(prompt.size()) - 5;
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintCentred(R + 2, "The limits are " +
                            std::string(unit == TemperatureUnit::Celsius ? "5 to 40" : "9 to 72") +
                            sign + ".");
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(R + 4, WithUnit("Enter 0&  to turn off the big-spread alert.", sign));
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    PrintAt(25, 2, "<Esc>:WITHDRAW");

    // The field reopens with what was typed last; a function or cursor key puts the
    // stored value back in it.
    const int16_t old = static_cast<int16_t>(ShownSpread(Settings.RangeAlert));
    int16_t shown = old;
    for (;;) {
        int16_t value = shown;
        pc::Color(ScreenColours.PromptColour, ScreenColours.FieldColour);
        const NumberFieldEnd end = EditNumber(R, fieldColumn, 2, 0, value);
        if (end.withdrawn) return;  // Esc: nothing changes
        if (!end.entered) {
            SoundCue(kClick);
            shown = old;
            continue;
        }
        shown = value;
        if (!RangeAlertFits(value, unit)) {
            SoundCue(kClick);
            // One click means the number would have fitted the other unit, as 50 does while
            // degrees C are in use; two clicks mean that it fits neither, as with 3.
            if (!RangeAlertFits(value, OtherUnit(unit))) SoundCue(kClick);
            Pause(0.2f);
            continue;
        }
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        ShowMessage(R + 6, "Is " + std::to_string(value) + sign + " OK? (Y/N) ");
        int16_t escAllowed = -1;
        if (AskYesNo(escAllowed) != 0) {
            // The setting is written only here, after a Yes, and converted back from the data
            // unit. After a No, shown still holds the typed value, so the field reopens with it.
            Settings.RangeAlert = StoredSpread(value);
            return;
        }
        ShowMessage(0, "");
    }
}

}  // namespace zemro
