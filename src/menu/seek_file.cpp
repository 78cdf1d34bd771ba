#include "menu/seek_file.h"

#include <algorithm>

#include "core/shared_state.h"
#include "elic/annual_file_creation.h"
#include "elic/pickers.h"
#include "menu/submenus.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "util/check_drive.h"
#include "util/menu_engine.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr int kWithdraw = 1;
constexpr int kCreate = 2;
constexpr int kTryAgain = 3;

}  // namespace

void SeekFile(int which, std::string& fullName) {
    int row = std::clamp(pc::CursorRow(), 1, 25);
    fullName = (which == 0 ? ProgramDirectory : DataDirectory) + FileNameText;
    for (;;) {
        pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
        ShowMessage(row, "Seeking file " + fullName);
        MessageMemory = {};  // it stays; the menu below must not erase it as its own
        CheckDrive(which);
        if (RunFlag == 0 || pc::FileExists(fullName)) break;

        SubtitleText = "Unable to find file " + fullName;
        SoundCue(kClick);
        int defaultItem = kWithdraw;
        const int choice = RunMenu(MissingFileMenuDefinition(), MenuMode::Subtitled, defaultItem);
        // From here on the rows are those of the menu's screen, whose subtitle stands four
        // rows above its first item.
        row = MissingFileMenuDefinition().firstRow;
        if (choice == kTryAgain) {
            pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
            ShowMessage(row - 4, std::string(SubtitleText.size(), ' '));
            MessageMemory = {};
            row -= 4;
            continue;
        }
        if (choice == kCreate) {
            CreateAnnualFileOrReport(row - 6, fullName);
        } else if (choice == kWithdraw) {
            RunFlag = 0;
        } else {
            // A function key: nothing is there to open.
            SoundCue(kAlert);
            RunFlag = 0;
        }
        break;
    }
    pc::ShowCursor(false);
    pc::Locate(row, 1);
}

}  // namespace zemro
