// "Graph a built-up database.": the submenu that employs a database of the current
// locality or creates one from a list of normals.
#include <string>

#include "build/normals_database.h"
#include "core/data_file_names.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/pickers.h"
#include "gph/graph_screen.h"
#include "menu/submenus.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/display_modes.h"
#include "util/menu_engine.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr MenuMode kGraphMenuMode = MenuMode::WithLocality;

const MenuDefinition& GraphMenuDefinition() {
    // clang-format off
    static const MenuDefinition menu = {
        11, 13, 29, 1, 'M', " Select from the following:",
        {"Employ a built-up database.", "Create a built-up database.", "Main menu."},
        {"Superimpose a 'current year' upon a built-up database for this locality.",
         "Build a database from list of 'normal' daily temperatures for *ANY* locality.",
         "Return to the main menu."}};
    // clang-format on
    return menu;
}

// Every annual file of the locality is already in the chosen database.
void ReportNoYearOutside(const std::string& database) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintAt(23, 1, "Cannot graph " + database + ".");
    PrintAt(24, 1,
            "Found no " + AnnualFilePattern(Settings.Locality.Trimmed()) +
                " file not already incorporated");
    PrintAt(25, 1, "in built-up database " + database + "  Press any key. ");
    pc::Beep();
    WaitForAnyKey();
}

// Employ: a database and a current year not in it, then the graph. False when the
// submenu is to be left.
bool EmployDatabase() {
    if (EgaAvailable == 0) {
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        PrintAt(25, 1, std::string(80, ' '));
        ShowNoEgaNotice(25);
        return false;
    }
    FilePicker(kChooseAnnualFileNotInDatabase, "Graph which built-up database?");
    if (RunFlag != 0) {
        OpenGraphScreen(Settings.Locality.Trimmed());
        return true;
    }
    // The picker found the database but no annual file outside it.
    if (PickerList.filesFound == 0 && !FileNameText.empty()) {
        ReportNoYearOutside(FileNameText);
        return false;
    }
    return true;
}

}  // namespace

void GraphWhichDatabase() {
    int defaultItem = 1;
    for (;;) {
        RunFlag = -1;
        const int item = RunMenu(GraphMenuDefinition(), kGraphMenuMode, defaultItem);
        RunFlag = -1;
        switch (item) {
            case 1:
                if (!EmployDatabase()) return;
                RunFlag = -1;
                break;
            case 2:
                // A database made and saved ends the submenu; a withdrawal comes back to it.
                BuildDatabaseFromNormals();
                if (RunFlag != 0) return;
                break;
            case 3: return;
            default: SoundCue(kClick); break;
        }
    }
}

}  // namespace zemro
