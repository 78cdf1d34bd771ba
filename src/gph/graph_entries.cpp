// The ways into the graph screen besides the graph submenu: the recall of the database
// graphed last, and the sample graph of the options.
#include <string>

#include "core/data_file_names.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/pickers.h"
#include "gph/graph_screen.h"
#include "pc/dos/dos.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/check_drive.h"
#include "util/display_modes.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// The cursor is shown only while the notice waits for a key.
void ShowNoGraphicsNotice() {
    SoundCue(kClick);
    PrintCentred(22, "Unable to invoke EGA graphics.  Cannot produce histographs.  ");
    PrintCentred(23, "Most other features should work.  Press any key to continue. ");
    pc::ShowCursor(true);
    WaitForAnyKey();
    pc::ShowCursor(false);
}

}  // namespace

// With act false this only reports whether a recall is possible, though it still checks the drive.
// With act true it opens the graph, or shows a message and clears RunFlag.
bool RecallLastDatabase(bool act) {
    // The name comes from the settings file: only a locality's database is recalled.
    const std::string database = Settings.LastDatabaseFile.Trimmed();
    const std::optional<std::string> code = DataFileLocality(database);
    // The code is tested first because the name check dereferences it; without EGA nothing on disk
    // is looked at.
    bool available = code && IsDatabaseFileName(database, *code) && EgaAvailable != 0;
    std::string yearFile;
    if (available) {
        // The drive check comes before the file lookups, and a cleared RunFlag afterwards makes
        // the recall unavailable without them.
        CheckDrive(1);
        yearFile = AnnualFileName(database.substr(0, 4), Settings.LastDatabaseYear);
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
    // The list takes only the first eight characters of the year's file name.
    entry.name = yearFile.substr(0, 8);
    entry.chosen = -1;
    PickerList.names.push_back(entry);
    PickerList.modeResult = 1;
    // FileNameText and PickerList must be filled by now, as only the first four characters of the
    // database name are passed on.
    OpenGraphScreen(database.substr(0, 4));
    return true;
}

// Needs EGA, a usable drive and both preferences files, checked in that order; each failure
// returns before the graph opens.
void ShowSampleGraph() {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    pc::Locate(22, 1);
    if (EgaAvailable == 0) {
        ShowNoGraphicsNotice();
        return;
    }
    CheckDrive(0);
    if (RunFlag == 0) return;
    // Holds the first file found missing, so one message names one file even when both are absent.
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
    // The reserved locality stands in for a database's own, and no picker choice is prepared.
    OpenGraphScreen(ReservedLocality);
}

}  // namespace zemro
