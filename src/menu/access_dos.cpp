/*
 * Shows a reminder screen, runs a DOS shell and afterwards restores the drive and directory the
 * program was using.
 */
#include <cmath>
#include <string>

#include "menu/main_menu.h"
#include "pc/dos/command.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

void AccessDos() {
    pc::Color(15, 0);
    pc::Cls();
    DrawBox(1, 9, 7, 71, 2);
    ShowMessage(2, "Weather histograph facility ZEMRO is still in memory!");
    pc::Color(23);
    ShowMessage(3, "NOTICE!");
    pc::Color(15);
    ShowMessage(4, "Key-in EXIT to return to ZEMRO.");
    pc::Color(7);
    // Bytes are rounded to whole K, less 3: 524,288 free bytes show as 509K.
    const long kilobytes = std::lround(static_cast<double>(pc::FreeMemory()) / 1024.0) - 3;
    PrintCentred(5, std::to_string(kilobytes) + "K memory is available for other applications.");
    PrintCentred(6, "(1K = 1,024 bytes)");
    pc::Locate(9, 1);
    SoundCue(kClick);

    // Noted beforehand because the user may change either one in the shell.
    const char drive = pc::CurrentDrive();
    std::string directory;
    pc::CurrentDirectory(drive, directory);
    pc::Shell("");
    pc::SetCurrentDrive(drive);
    // An empty directory means none was obtained, so no change is attempted.
    if (!directory.empty()) pc::ChangeDirectory(directory);
}

}  // namespace zemro
