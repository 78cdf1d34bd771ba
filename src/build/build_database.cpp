/*
 * Gives the current locality a new database file name, lets the user tick annual files and opens
 * the graph screen on them. The name is settled first and shared through Settings.NewDatabaseFile
 * and FileNameText. The picker and the graph screen both answer through the shared RunFlag, which
 * is therefore tested right after each of them. The two report screens explain a refusal and wait
 * for a key.
 */
#include "build/build_database.h"

#include <string>

#include "core/data_file_names.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/pickers.h"
#include "gph/graph_screen.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/display_modes.h"
#include "util/menu_engine.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr std::string_view kTitle = "Build a database.";

// The locality has no annual file to build from.
void ReportNoAnnualFiles(const std::string& code) {
    // The lines below the current row must fit the screen.
    int row = pc::CursorRow();
    // The last line goes on row + 5, so 19 is the lowest start and ends on row 24.
    if (row < 1 || row > 19) row = 19;
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintAt(row, 1, std::string(80, ' '));
    PrintCentred(row, kTitle);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(row + 2, "Cannot build a database for locality " + code + ".");
    SoundCue(kClick);
    const int column = PrintCentred(row + 4, "Found no " + AnnualFilePattern(code) +
                                                 " annual temperature files.  Need at least");
    // Starts in the column where the centred line above began, so the two lines read as one
    // paragraph.
    PrintAt(row + 5, column, "two such files to create a valid database.  Press any key. ");
    pc::ShowCursor(true);
    WaitForAnyKey();
    pc::ShowCursor(false);
}

// Databases 00 to 99 of the locality all exist.
void ReportNoFreeName(const std::string& code) {
    ShowTitleScreen();
    PrintCentred(3, kTitle);
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(13, "Filenames " + code + "00.DBS through " + code + "99.DBS are all in use.");
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(11, "Unable to build another database for locality " + code + ".");
    PrintCentred(15, "Press any key. ");
    pc::Beep();
    WaitForAnyKey();
}

}  // namespace

void BuildDatabaseFromYears() {
    if (EgaAvailable == 0) {
        ShowNoEgaNotice(DescriptionRow);
        return;
    }
    const std::string code = Settings.Locality.Trimmed();
    // With no free number the name becomes empty, which the test below takes as the refusal,
    // before the user has ticked anything.
    Settings.NewDatabaseFile = NextDatabaseFileName(code).value_or("");
    FileNameText = Settings.NewDatabaseFile.Trimmed();
    if (FileNameText.empty()) {
        ReportNoFreeName(code);
        return;
    }
    FilePicker(kTickAnnualFiles, "");
    if (RunFlag != 0) {
        OpenGraphScreen("");
        // RunFlag is read again because the graph screen may have cleared it; LastMenuItem then
        // keeps its old value.
        if (RunFlag != 0) Settings.LastMenuItem = kBuildItem;
    } else if (PickerList.filesFound == 0) {
        // Only an empty search is explained. If files were found but RunFlag is 0, the function
        // returns without a message.
        ReportNoAnnualFiles(code);
    }
}

}  // namespace zemro
