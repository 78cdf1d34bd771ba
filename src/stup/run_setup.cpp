/*
 * Runs setup from the information screens to the closing message, with RunFlag deciding whether
 * the next stage is reached. The row counter passes by reference from the dialog through the
 * installation, so that the closing lines land below whatever was shown last.
 */
#include "stup/run_setup.h"

#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/machine/text_screen.h"
#include "stup/install_files.h"
#include "stup/setup_screen.h"
#include "stup/setup_steps.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// The closing lines below the installation's last line.
void ShowCompletion(char programDrive, int row) {
    CentreInColour(++row, ScreenColours.MessageColour, "The installation is complete.");
    row += 2;
    // The returned start column is reused for the second line, which is therefore left-aligned
    // with this one and not centred by itself.
    const int column = CentreInColour(row, ScreenColours.PromptColour,
                                      std::string("Hereafter, log onto drive ") + programDrive +
                                          ", key-in \"ZEMRO\" and press the");
    PrintAt(row + 1, column, "<Enter> key to invoke the weather histograph facility.");
    pc::ShowCursor(true);
    pc::Color(7, ScreenColours.BackgroundColour);
    SoundCue(kClick);
    PrintCentred(25, "Press any key to quit. ");
    WaitForAnyKey();
}

}  // namespace

void RunSetup() {
    SetScreenColours();
    ShowInformationScreens();
    CheckEarlierInstallation();
    SetupAnswers answers;
    int row = 0;
    if (RunFlag != 0) DriveDialog(answers, row);
    // A failed installation skips the completion text but still reaches the screen reset below.
    if (RunFlag != 0 && InstallFiles(answers, row)) ShowCompletion(answers.programDrive, row);
    pc::Color(7, 0);
    pc::ShowCursor(false);
    pc::Cls();
}

}  // namespace zemro
