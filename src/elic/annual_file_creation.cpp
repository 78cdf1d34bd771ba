/*
 * Makes sure that the annual file exists, creating it if necessary under a progress message. On
 * failure it prints the DOS error number and text on two rows, beeps, waits for a key so that they
 * can be read, and clears RunFlag.
 */
#include "elic/annual_file_creation.h"

#include "core/annual_file.h"
#include "core/shared_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"

namespace zemro {

bool CreateAnnualFileOrReport(int row, const std::string& path) {
    // A file that has appeared meanwhile is left as it is and serves as well.
    if (pc::FileExists(path)) return true;
    pc::Color(ScreenColours.MessageColour);
    ShowMessage(row, "Creating file " + path + ".");
    const int error = CreateAnnualFile(path);
    ShowMessage(0, "");
    // The file can still appear between the check above and the creation, so "already exists"
    // counts as success here too.
    if (error == pc::kDosOk || error == pc::kFileAlreadyExists) return true;
    pc::Color(ScreenColours.AlertColour, ScreenColours.BackgroundColour);
    PrintCentred(row, "Unable to create file " + path + ".");
    PrintCentred(row + 1, "Error #" + std::to_string(error) + ". " + pc::DosErrorText(error) +
                              ".  Press any key. ");
    pc::Beep();
    WaitForAnyKey();
    RunFlag = 0;
    return false;
}

}  // namespace zemro
