/*
 * Shows the main menu in a loop and hands control to the chosen feature, returning only for Quit.
 * Features report through RunFlag, which is set to -1 before each one and is 0 afterwards if the
 * user withdrew or the step failed. Settings.LastMenuItem remembers where the highlight should
 * start on the next call. The two recall keys depend on flags worked out afresh before each
 * showing.
 */
#include "menu/main_menu.h"
#include "util/keys.h"

#include <string>

#include "build/build_database.h"
#include "core/calendar.h"
#include "core/data_file_names.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/entry_screen.h"
#include "elic/pickers.h"
#include "gph/graph_screen.h"
#include "menu/delete_files.h"
#include "menu/options_menu.h"
#include "menu/seek_file.h"
#include "menu/submenus.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "show/monthly_comparison.h"
#include "util/check_drive.h"
#include "util/screen_colours.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// The name comes from the settings file: only a locality's annual file is offered.
void ComputeRecallEntryPossible() {
    const std::string name = Settings.LastAnnualFile.Trimmed();
    const std::optional<std::string> code = DataFileLocality(name);
    // All three must hold: the name yields a locality code, it is an annual file name for that
    // code, and the file exists in DataDirectory. The code test comes first because *code may not
    // be read when empty.
    RecallEntryPossible =
        code && IsAnnualFileName(name, *code) && pc::FileExists(DataDirectory + name);
}

void ComputeRecallDatabasePossible() { RecallDatabasePossible = RecallLastDatabase(false); }

// "Record daily temperatures.": the year (unless a recall already named the file), the
// file found or created, then the data-entry screen.
void RecordDailyTemperatures(bool chooseYear) {
    // On a recall the F1 case has already set WorkingYear and FileNameText, so asking for the year
    // would undo it.
    if (chooseYear) YearPicker();
    std::string fullName;
    // Each step runs only if the one before left RunFlag set; fullName is filled by SeekFile and
    // is still empty if that was skipped.
    if (RunFlag != 0) SeekFile(1, fullName);
    if (RunFlag != 0) EntryScreen(fullName);
    // Remembered only after a completed entry, so a withdrawal does not move the highlight of a
    // later call.
    if (RunFlag != 0) Settings.LastMenuItem = kRecordItem;
}

}  // namespace

const MenuDefinition& MainMenuDefinition() {
    // clang-format off
    static const MenuDefinition menu = {
        7, 17, 31, 1, 'Q', pc::Utf8ToCp437("    ≈≈≈≈  MAIN MENU  ≈≈≈≈"),
        {"Record daily temperatures.", "Graph a built-up database.", "Build a database.",
         "Locality.", "Database in ASCII (as text).", "Compare monthly temperatures.",
         "Delete a file.", "Options.", "Documentation.", "Access DOS.", "Quit."},
        {"Record, revise, print and file temperature data for the current locality.",
         "Graph a built-up database --OR-- create one directly.",
         "Build, graph and save a temperature database for the current locality.",
         "Select from existing localities --OR-- create a new one.",
         "View, print or file a built-up database as text for the current locality.",
         "View and print a digest of monthly temperatures over a span of years.",
         "Delete an annual file or a built-up database for the current locality.",
         "Set temperature, entry-error, printer, graphic and other program parameters.",
         "View, print or create a text file of this program's documentation.",
         "Perform DOS procedures or run other applications, returning to this program.",
         "Quit this program."}};
    // clang-format on
    return menu;
}

int MainMenu(int& defaultItem, MenuMode& mode) {
    // A negative defaultItem asks for the documentation row and wins over the remembered item.
    // Otherwise a remembered item replaces whatever the caller passed, and 0 means none is
    // remembered.
    if (defaultItem < 0) {
        defaultItem = kDocumentationItem;
    } else if (Settings.LastMenuItem != 0) {
        defaultItem = Settings.LastMenuItem;
    }
    RunFlag = -1;

    bool recallPending = false;  // F1: the next pass reopens the last data-entry file
    for (;;) {
        // Kept because RunMenu may change defaultItem; refused keys put this value back.
        const int highlighted = defaultItem;
        int item = kRecordItem;
        if (recallPending) {
            pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
            pc::Cls();
            // The menu is skipped on this pass: item still holds kRecordItem from its declaration,
            // and the highlight is moved there for the return.
            defaultItem = kRecordItem;
        } else {
            // Worked out before every showing, so the short-cut lines follow what the
            // last feature did (a year just recorded, a database just saved or deleted).
            ComputeRecallDatabasePossible();
            ComputeRecallEntryPossible();
            item = RunMenu(MainMenuDefinition(), mode, defaultItem);
            // Function keys lie outside 1 to kQuitItem and leave the highlight alone. A
            // defaultItem of 0 is also left, because the Quit case reads it.
            if (item >= 1 && item <= kQuitItem && defaultItem != 0) defaultItem = item;
        }
        RunFlag = -1;
        // The hints appear at most on the first showing; afterwards the short-cut lines take their
        // place.
        mode = MenuMode::MainWithShortCuts;
        switch (item) {
            case kRecordItem:
                // Must be read before recallPending is cleared on the next line, or the recalled
                // year would be asked for again.
                RecordDailyTemperatures(!recallPending);
                recallPending = false;
                break;
            case kGraphItem:
                GraphWhichDatabase();
                if (RunFlag != 0) Settings.LastMenuItem = kGraphItem;
                break;
            case kBuildItem: BuildDatabaseFromYears(); break;
            case kLocalityItem:
                CheckDrive(1);
                // Reached only if the drive check left RunFlag set.
                if (RunFlag != 0) LocalitySubmenu();
                break;
            case kTextItem:
                TextSubmenu();
                // Remembered whatever the outcome, unlike recording and graphing, which are
                // remembered only when RunFlag is still set.
                Settings.LastMenuItem = kTextItem;
                break;
            case kCompareItem:
                SubtitleText.clear();
                FilePicker(kTickAnnualFiles, SubtitleText);
                if (RunFlag != 0) CompareMonths();
                Settings.LastMenuItem = kCompareItem;
                break;
            case kDeleteItem: DeleteFiles(); break;
            case kOptionsItem: OptionsMenu(); break;
            case kDocumentationItem: DocumentationSubmenu(); break;
            case kAccessDosItem: AccessDos(); break;
            // Choosing Quit by Enter or its letter made defaultItem equal to kQuitItem above and
            // gives -1. With Esc it is 0, so the result is 0 and ExitRoutine asks first.
            case kQuitItem: return defaultItem == kQuitItem ? -1 : 0;
            case kKeyF1:
                // The flag is worked out again at the moment of use, so the file is known to exist
                // before its name is taken.
                ComputeRecallEntryPossible();
                if (RecallEntryPossible) {
                    FileNameText = Settings.LastAnnualFile.Trimmed();
                    WorkingYear = static_cast<int16_t>(ParseAnnualYear(FileNameText).value_or(0));
                    // Nothing is opened here; the next pass of the loop does it through the normal
                    // record case.
                    recallPending = true;
                } else {
                    defaultItem = highlighted;
                    SoundCue(kClick);
                }
                break;
            case kKeyF2:
                RecallLastDatabase(true);
                // A successful recall puts the highlight on the graph row, a failed one puts it
                // back where it was.
                defaultItem = RunFlag != 0 ? kGraphItem : highlighted;
                break;
            default:
                // Other function keys, and the features of later editions, get a click.
                if (item > kQuitItem) defaultItem = highlighted;
                SoundCue(kClick);
                break;
        }
    }
}

}  // namespace zemro
