/*
 * Repeats a four-digit unsigned field until accept takes the year, key ends the prompt or Esc
 * withdraws. A refused year stays in `year` and is what the next round starts from.
 */
#include "edit/year_prompt.h"

#include "core/shared_state.h"
#include "edit/number_field.h"
#include "pc/machine/text_screen.h"
#include "util/screen_colours.h"
#include "util/sound_cue.h"

namespace zemro {

bool AskYear(const YearPrompt& prompt, int16_t& year) {
    for (;;) {
        pc::Color(ScreenColours.PromptColour, ScreenColours.FieldColour);
        const NumberFieldEnd end = EditNumber(prompt.row, prompt.column, 4, 0, year);
        // Runs before the ending is examined, so accept and key already write in the colour it
        // sets.
        if (prompt.afterField) prompt.afterField();
        if (end.withdrawn) {
            RunFlag = 0;
            return false;
        }
        if (end.entered) {
            if (prompt.accept(year)) return true;
            continue;
        }
        if (prompt.key && prompt.key(end.key)) return false;
        if (!prompt.key) SoundCue(kClick);
    }
}

}  // namespace zemro
