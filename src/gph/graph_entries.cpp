// The ways into the graph screen: the graph submenu of the main menu, the recall of
// the database graphed last, and the sample graph of the options.
#include <string>

#include "build/normals_database.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/current_locality.h"
#include "elic/pickers.h"
#include "gph/graph_screen.h"
#include "pc/dos.h"
#include "pc/speaker.h"
#include "pc/text_screen.h"
#include "util/check_drive.h"
#include "util/display_modes.h"
#include "util/menu_engine.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr int kGraphMenuMode = 6;

const MenuDefinition& GraphMenuDefinition() {
    static const MenuDefinition menu = {
        11, 13, 29, 1, 'M', " Select from the following:",
        {"Employ a built-up database.", "Create a built-up database.", "Main menu."},
        {"Superimpose a 'current year' upon a built-up database for this locality.",
         "Build a database from list of 'normal' daily temperatures for *ANY* locality.",
         "Return to the main menu."}};
    return menu;
}

// Every annual file of the locality is already in the chosen database.
void ReportNoYearOutside(const std::string& database) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintAt(23, 1, "Cannot graph " + database + ".");
    PrintAt(24, 1, "Found no " + Settings.Locality.Trimmed() + "????.ZMS file not already incorporated");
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

void ShowNoGraphicsNotice() {
    SoundCue(kClick);
    PrintCentred(22, "Unable to invoke EGA graphics.  Cannot produce histographs.  ");
    PrintCentred(23, "Most other features should work.  Press any key to continue. ");
    pc::ShowCursor(true);
    WaitForAnyKey();
    pc::ShowCursor(false);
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
                BuildDatabaseFromNormals();
                break;
            case 3:
                return;
            default:
                SoundCue(kClick);
                break;
        }
    }
}

bool RecallLastDatabase(bool act) {
    const std::string database = Settings.LastDatabaseFile.Trimmed();
    bool available = database.size() >= 4 && EgaAvailable != 0;
    std::string yearFile;
    if (available) {
        CheckDrive(1);
        yearFile = database.substr(0, 4) + std::to_string(Settings.LastDatabaseYear) + ".ZMS";
        available = RunFlag != 0 && pc::FileExists(DataDirectory + database) &&
                    pc::FileExists(DataDirectory + yearFile);
    }
    if (!act) return available;
    if (!available) {
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        PrintAt(25, 2, std::string(78, ' '));
        PrintCentred(25, "Unable to recall the database most recently viewed.");
        SoundCue(kClick);
        Pause(1.2f);
        RunFlag = 0;
        return false;
    }
    // The database and its year as if just chosen in the file picker.
    FileNameText = database;
    PickerList = PickerListRecord{};
    NameEntry entry;
    entry.name = yearFile.substr(0, 8);
    entry.chosen = -1;
    PickerList.names.push_back(entry);
    PickerList.modeResult = 1;
    OpenGraphScreen(database.substr(0, 4));
    return true;
}

void ShowSampleGraph() {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    pc::Locate(22, 1);
    if (EgaAvailable == 0) {
        ShowNoGraphicsNotice();
        return;
    }
    CheckDrive(0);
    if (RunFlag == 0) return;
    std::string missing;
    if (!pc::FileExists(ProgramDirectory + std::string(PreferencesFile))) {
        missing = ProgramDirectory + std::string(PreferencesFile);
    } else if (!pc::FileExists(ProgramDirectory + std::string(PreferencesYearFile))) {
        missing = ProgramDirectory + std::string(PreferencesYearFile);
    }
    if (!missing.empty()) {
        PrintCentred(22, "Unable to find file " + missing + ".");
        PrintCentred(23, "Press any key to withdraw. ");
        SoundCue(kClick);
        WaitForAnyKey();
        return;
    }
    OpenGraphScreen(ReservedLocality);
}

}  // namespace zemro
