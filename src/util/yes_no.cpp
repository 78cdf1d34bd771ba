/*
 * Loops at the caller's cursor position: each pass clicks, blanks the answer's cells and reads a
 * key, until Y, N or a permitted Esc ends it with the cursor hidden.
 */
#include "util/yes_no.h"

#include <string>

#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/pause.h"
#include "util/sound_cue.h"

namespace zemro {

int AskYesNo(int16_t& escFlag) {
    const int row = pc::CursorRow();
    const int column = pc::CursorColumn();
    // Read before the loop because escFlag is also an output: Esc overwrites it with 27, while Y
    // and N leave it unchanged.
    const bool escAllowed = escFlag != 0;
    int answer = 0;
    for (;;) {
        SoundCue(kClick);
        pc::Locate(row, column);
        pc::Print("  ");
        pc::Locate(row, column);
        pc::ShowCursor(true);
        std::string text;
        int code = 0;
        const int length = GetKey(text, code);
        if (length == 1 && (code == 'Y' || code == 'y')) {
            answer = -1;
            break;
        }
        if (length == 1 && (code == 'N' || code == 'n')) break;
        if (length == 1 && code == kKeyEsc && escAllowed) {
            escFlag = 27;
            break;
        }
        // Enter skips the echo and asks again at once.
        if (length == 1 && code == kKeyEnter) continue;
        // Anything else is shown for a moment, then the question goes on.
        pc::ShowCursor(false);
        pc::Locate(row, column);
        pc::Print(text.empty() ? std::string(" ") : text.substr(text.size() - 1));
        Pause(0.15f);
    }
    pc::Locate(row, column);
    pc::ShowCursor(false);
    return answer;
}

}  // namespace zemro
