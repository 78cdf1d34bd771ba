/*
 * Reports a mode change as a -1 or 0 flag and shows a notice that waits for a key. A successful
 * test leaves the display in the tested mode.
 */
#include "util/display_modes.h"

#include <string>

#include "pc/machine/graphics.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

int TrySetScreenMode(int mode) { return pc::SetScreenMode(mode) ? -1 : 0; }

void ShowNoEgaNotice(int row) {
    pc::Color(15);
    int column = 0;
    ShowMessage(row, "Unable to display EGA graphics. Press any key. ", column);
    pc::ShowCursor(true);
    SoundCue(kClick);
    std::string text;
    int code = 0;
    GetKey(text, code);
    pc::ShowCursor(false);
}

}  // namespace zemro
