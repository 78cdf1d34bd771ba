/*
 * Holds up work on a directory until its drive answers or the user gives up. Asking DOS for the
 * drive's current directory serves as the test, and giving up is reported through RunFlag alone,
 * which the caller must look at afterwards.
 */
#include "util/check_drive.h"

#include <string>

#include "core/shared_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

void CheckDrive(int which) {
    const std::string& directory = which == 0 ? ProgramDirectory : DataDirectory;
    // An empty directory setting stands for the current drive; otherwise the first character is
    // taken as the drive letter.
    const char drive = directory.empty() ? pc::CurrentDrive() : directory[0];
    for (;;) {
        std::string current;
        if (pc::CurrentDirectory(drive, current) == pc::kDosOk) return;

        // The position is kept because the message goes to row 25 and the caller's cursor must be
        // put back.
        const int row = pc::CursorRow();
        const int column = pc::CursorColumn();
        pc::ShowCursor(true);
        pc::Color(ScreenColours.PromptColour);
        SoundCue(kAlert);
        ShowMessage(25, std::string("Drive ") + drive + " not found." +
                            "  <Esc=EXIT>   <Any other key=RETRY> ");
        std::string text;
        int code = 0;
        const int length = GetKey(text, code);
        ShowMessage(0, "");
        pc::Locate(row, column);
        pc::ShowCursor(false);
        if (length == 1 && code == kKeyEsc) {
            RunFlag = 0;
            return;
        }
        Pause(0.2f);
    }
}

}  // namespace zemro
