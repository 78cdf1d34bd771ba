#include <string>

#include "core/initialization.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "main/zm2d30.h"
#include "pc/dos/command.h"
#include "pc/dos/dos.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/menu_engine.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

// The settings could not be kept: said in words on the description row until a key is
// pressed. The old file, if any, stays as it was.
void ReportSettingsNotSaved(int error) {
    pc::Color(ScreenColours.AlertColour, ScreenColours.BackgroundColour);
    ShowMessage(DescriptionRow, std::string(InitializationFile) + " NOT SAVED:- " +
                                    pc::DosErrorText(error) + " (error #" + std::to_string(error) +
                                    ").  Press any key. ");
    pc::Beep();
    WaitForAnyKey();
    ShowMessage(0, "");
}

}  // namespace

void ExitRoutine(int& quitChosen) {
    // Saved before anything is asked, so a declined quit keeps the run's changes too.
    if (const int error = WriteInitialization()) ReportSettingsNotSaved(error);

    if (quitChosen == 0) {
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        ShowMessage(DescriptionRow, "Quit? (Y/N) ");
        int16_t escFlag = -1;
        const int yes = AskYesNo(escFlag);
        ShowMessage(0, "");
        if (yes == 0) return;
        Pause(0.2f);
    }

    pc::Color(15);
    Pause(0.2f);
    PrintCentred(DescriptionRow, "Thank you!");
    Pause(0.3f);
    Pause(0.5f);
    pc::Color(7, 0);
    pc::Cls();

    if (Settings.DemoOff == 0 && pc::FileExists("GLOBUS3D.EXE")) pc::Shell("GLOBUS3D.EXE/T8");
    quitChosen = -1;
}

}  // namespace zemro
