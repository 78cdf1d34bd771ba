/*
 * Chooses one of four runs from the command tail: the normal program, setup, the introductory
 * document or a usage notice. The normal run initializes, shows the logo and then alternates
 * between the main menu and the exit sequence until quitting is confirmed. RunFlag is set before
 * any branch, and the normal run stops early if start-up changed it.
 */
#include "main/zm2d30.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/shared_state.h"
#include "menu/main_menu.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "show/documents.h"
#include "stup/run_setup.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// The command line as the program reads it: leading blanks skipped, letters in capitals.
std::string NormalCommandLine(const std::string& tail) {
    // With nothing but blanks find_first_not_of gives npos; min turns that into the length, so the
    // result is empty instead of substr throwing.
    std::string line = tail.substr(std::min(tail.find_first_not_of(' '), tail.size()));
    for (char& c : line) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return line;
}

void ShowUsageNotice() {
    pc::Color(7, 0);
    pc::Cls();
    ShowMessage(1, " WEATHER HISTOGRAPH FACILITY ");
    SoundCue(kClick);
    const std::vector<std::string> lines = {
        "Invalid command-line option!",
        " ",
        "The correct syntax is:-  ZM2D30 [INTRO | SETUP]",
        " ",
        "Command-line option INTRO opens a document.",
        "Command-line option SETUP invokes an installation procedure.",
        " ",
        " ",
        "NOTICE:-",
        " ",
        "ZM2D30 should never be invoked directly.",
        std::string(39, '~'),
        " ",
        "ZM2D30 should be started by keying-in ZEMRO or INTRO or SETUP",
        "while logged onto the appropriate root directory."};
    int row = 3;
    for (const std::string& line : lines) PrintCentred(row++, line);
}

void NormalRun() {
    InitializeProgram();
    ShowOpeningLogo(true);
    // Leaving here also bypasses ExitRoutine, so a failed start does not write the settings file.
    if (RunFlag != -1) return;
    ComputeEntryLimits();

    int defaultItem = 1;
    MenuMode mode = MenuMode::MainWithHints;
    for (;;) {
        int quitChosen = MainMenu(defaultItem, mode);
        // A declined quit leaves quitChosen at 0 and the loop shows the menu again.
        ExitRoutine(quitChosen);
        if (quitChosen != 0) break;
        // Only a fallback: MainMenu prefers Settings.LastMenuItem when that is not 0.
        defaultItem = 1;
        mode = MenuMode::MainWithShortCuts;
    }
    if (Settings.LogoOff != 0) {
        pc::Color(15, 1);
        pc::Cls();
        pc::Locate(5, 1);
        pc::Color(7);
    }
}

}  // namespace

int Zm2d30Main(const std::string& tail) {
    RunFlag = -1;
    const std::string line = NormalCommandLine(tail);
    if (line.empty()) {
        NormalRun();
    } else if (line.find("SETUP") != std::string::npos) {
        ShowOpeningLogo(false);
        RunSetup();
    } else if (line.find("INTRO") != std::string::npos) {
        Settings.PrinterOther = -1;
        if (pc::FileExists("ZM2DFWD.MAN")) {
            // InitializeProgram is not called on this branch, so the display flag and colours are
            // set here before the document is shown.
            Monochrome = -1;
            SetScreenColours();
            ShowDocument(-1);
            pc::Cls();
        }
    } else {
        ShowUsageNotice();
    }
    return 0;
}

}  // namespace zemro
