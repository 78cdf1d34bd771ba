/*
 * Brings the program from a bare start to the point where the main menu can run: directory,
 * settings, leftovers, colours, localities and document list, in that order. RunFlag carries
 * failure between the steps; once it is 0 the later steps that test it are skipped.
 */
#include <string>

#include "core/initialization.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/localities.h"
#include "main/zm2d30.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "show/document_list.h"
#include "util/check_drive.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

void ReportMissingInitialization() {
    // Bits 4 to 6 of the attribute hold the background, so 1Fh gives 1 and the message blends with
    // the screen already there.
    const int background = (pc::ScreenAttr(21, 1) >> 4) & 7;
    pc::Color(15, background);
    SoundCue(kAlert);
    int column = 0;
    ShowMessage(21, "Initalization file ZEMRO2D.INI not found.  Press any key to quit. ", column);
    const int afterFirst = column;
    ShowMessage(22, "The current path is " + ProgramDirectory);
    ShowMessage(23, "Have you performed the setup procedure?");
    // A reported column of 0 or beyond 80 puts the cursor in column 80.
    pc::Locate(21, afterFirst > 0 && afterFirst <= 80 ? afterFirst : 80);
    pc::ShowCursor(true);
    GetKey();
    RunFlag = 0;
}

void InitializeProgram() {
    DefineTrapKeys();

    ProgramDirectory.clear();
    pc::CurrentDirectory(0, ProgramDirectory);
    if (ProgramDirectory.empty()) ProgramDirectory = std::string(1, pc::CurrentDrive()) + ":\\";
    CheckDrive(0);
    if (RunFlag != 0 && !ReadInitialization()) ReportMissingInitialization();
    // What a save killed half-way left behind goes before anything is read or written.
    pc::RemoveLeftoverTemporaries(ProgramDirectory);
    if (!DataDirectory.empty()) pc::RemoveLeftoverTemporaries(DataDirectory);

    SetScreenColours();
    pc::ShowCursor(false);
    pc::Cls();
    if (RunFlag != 0) FindLocalities(false);
    if (RunFlag == 0) return;

    // Only 1 to 28 is accepted: 0 or 29 becomes 21, while 28 stays.
    if (Settings.CutoffDays < 1 || Settings.CutoffDays > 28) Settings.CutoffDays = 21;
    FillDocumentList();
}

}  // namespace zemro
