/*
 * Offers the annual weather files or the databases of the current locality and leaves the outcome
 * in shared state: PickerList, RunFlag, FileNameText and DatabaseYearList. FilePicker decodes the
 * mode into a PickerRequest, settles drive and locality, and takes a database first for the two
 * kinds that need one. It then goes on to the annual files unless the database itself was the aim.
 * Either list is framed, sorted and filled into PickerList before ListPicker runs on it. RunFlag
 * at 0 afterwards means that there is nothing to go on with.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/data_file_names.h"
#include "core/database_file.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/database_parameters.h"
#include "elic/localities.h"
#include "elic/pickers.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/check_drive.h"
#include "util/key_hints.h"
#include "util/name_list.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// Seven columns of 19 rows.
constexpr int kMostFilesShown = 133;
constexpr int kAnnualBoxTop = 3;
constexpr int kDatabaseBoxTop = 5;

// What the caller's mode asks for.
struct PickerRequest {
    // FilePicker takes this as the remainder of the mode by 4; the sign and size of the mode set
    // the two flags below.
    int kind = 0;  // kTickAnnualFiles .. kChooseDatabase
    bool buildingHints = true;
    bool escEntersNewYear = false;
    std::string heading;
};

// Enough rows for the names in up to seven columns.
int RowsPerColumn(int n) {
    // Up to 28 names fill columns of 4. Beyond that the division rounds up: 29 names give 28 / 7 +
    // 1 = 5 rows and 133 give 19. A larger number gets 20 rows, and ChooseAnnualFiles then cuts
    // its list to 133 names.
    if (n <= 28) return 4;
    if (n <= kMostFilesShown) return (n - 1) / 7 + 1;
    return 20;
}

void ShowSeekingScreen() {
    ShowTitleScreen();
    pc::Color(ScreenColours.MessageColour);
    PrintCentred(3, "Seeking exising weather records.");
}

// The list box and the title: the rows of the list start below the box's top line.
// Returns the row of the box's bottom line.
int ShowListFrame(int boxTop, int rowsPerColumn) {
    ShowTitleScreen();
    // One row for each name of a column, then the bottom line: a top of 3 with 4 rows leaves rows
    // 4 to 7 for names and puts the line on row 8.
    const int bottom = boxTop + rowsPerColumn + 1;
    DrawBox(boxTop, 2, bottom, 79, 2);
    return bottom;
}

// Fills PickerList with the names (stems of 8 characters) in the order given, each
// placed in its column, printed as a blank, the name and a blank.
void FillPickerList(const std::vector<std::string>& stems, int rowsPerColumn, int topRow,
                    int foreground, int background) {
    // Entries count from 1 and slot 0 stays unused, hence the extra element and the i - 1 into
    // stems.
    PickerList.names.assign(stems.size() + 1, NameEntry{});
    const int n = static_cast<int>(stems.size());
    for (int i = 1; i <= n; ++i) {
        PickerList.names[i].name = stems[static_cast<std::size_t>(i - 1)];
        // The stems come already sorted, so each display position simply leads to the entry of the
        // same number.
        PickerList.names[i].order = static_cast<int16_t>(i);
        // Nonzero means ticked, so in tick mode every file starts selected and the user removes
        // the unwanted ones.
        PickerList.names[i].chosen = -1;
    }
    // Has to come before the printing loop, which takes each name's row and column from the
    // entries.
    LayOutNames(PickerList.names, n, rowsPerColumn, topRow, false);
    pc::Color(foreground, background);
    for (int i = 1; i <= n; ++i) {
        const NameEntry& entry = PickerList.names[i];
        PrintAt(entry.row, entry.column - 1, " " + std::string(entry.name.Padded()) + " ");
    }
    // ListPicker uses these three: the step of the left and right keys, the width it redraws, and
    // the position it starts on.
    PickerList.rowsPerColumn = static_cast<int16_t>(rowsPerColumn);
    PickerList.shownWidth = 8;
    PickerList.firstPosition = 1;
}

// Names sorted by SortNames, ascending or newest first.
std::vector<std::string> SortedStems(const std::vector<std::string>& fileNames, bool descending) {
    NameTable table(fileNames.size() + 1);
    const int n = static_cast<int>(fileNames.size());
    for (int i = 1; i <= n; ++i)
        table[i].name = fileNames[static_cast<std::size_t>(i - 1)].substr(0, 8);
    SortNames(table, n);
    std::vector<std::string> stems;
    // After SortNames the names are read through the order field: table[i].order is the index of
    // the i-th name in sequence. Reading table[i].name directly would not follow that sequence.
    for (int i = 1; i <= n; ++i) stems.push_back(table[table[i].order].name.Trimmed());
    if (descending) std::reverse(stems.begin(), stems.end());
    return stems;
}

// ---- databases ----

void ReportNoDatabase(const PickerRequest& request, const std::string& code) {
    const std::string pattern = DataDirectory + DatabaseFilePattern(code);
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(6, "Database file " + pattern + " not found.");
    if (request.buildingHints) {
        const int column =
            PrintCentred(10, "Select \"Build a database\" from the main menu if you wish");
        PrintAt(11, column, "to assemble a built-up database for this locality.");
        // The second way out is offered just to the caller that wants a file to set against a
        // database.
        if (request.kind == kChooseAnnualFileNotInDatabase) {
            PrintCentred(13, "- OR -");
            PrintCentred(15, "Select \"Create a built-up database\" from the preceding menu.");
        }
    }
    SoundCue(kClick);
    pc::Color(ScreenColours.PromptColour);
    PrintCentred(8, "There is no built up database for " + code + ".  Press any key. ");
    WaitForAnyKey();
    // Leaves the caller with a clear "no", and with no name of an earlier database in
    // FileNameText.
    RunFlag = 0;
    FileNameText.clear();
}

// Shows the databases and runs the picker, with Tab showing a database's parameters,
// until one is chosen (its stem returned) or Esc (empty).
std::string ChooseDatabase(const PickerRequest& request,
                           const std::vector<std::string>& fileNames) {
    const int n = static_cast<int>(fileNames.size());
    const int rowsPerColumn = RowsPerColumn(n);
    const int bottom = ShowListFrame(kDatabaseBoxTop, rowsPerColumn);
    pc::Color(ScreenColours.PromptColour);
    PrintCentred(3, request.heading);
    pc::Color(ScreenColours.MessageColour);
    const std::string hint = "Press <   > to display the parameters within the highlighted file.";
    const int hintColumn = PrintCentred(4, hint);
    pc::Color(ScreenColours.PromptColour);
    // "Press <" has 7 characters, so the offset puts "Tab" on the three blanks left between the
    // brackets, in the prompt colour.
    PrintAt(4, hintColumn + 7, "Tab");
    PrintCentred(bottom + 1, ArrowKeysHint + "BROWSE      <Tab>:PARAMETERS      " + EnterKeyHint +
                                 "PROCEED      <Esc>:WITHDRAW");
    FillPickerList(SortedStems(fileNames, false), rowsPerColumn, kDatabaseBoxTop,
                   ScreenColours.TextColour, ScreenColours.BackgroundColour);

    for (;;) {
        // ListPicker overwrites modeResult, so it is set again on each pass; a negative value is
        // what allows the Tab key.
        PickerList.modeResult = -1;
        ListPicker(PickerList);
        const int entry = PickerList.modeResult;
        // Enter alone leaves RunFlag nonzero here. Esc and Tab both leave 0 and differ in
        // modeResult: -1 for Esc, the entry's number for Tab. That is why RunFlag is tested before
        // the number.
        if (RunFlag != 0) return PickerList.names[entry].name.Trimmed();
        if (entry < 1) return "";
        ShowDatabaseParameters(PickerList.names[entry].name.Trimmed());
        // Takes back the 0 that Tab left in RunFlag before the list is used again. ListPicker has
        // kept its position in firstPosition, so the highlight returns to the same database.
        RunFlag = -1;
    }
}

// Takes the locality's database (asking when there are several) into FileNameText and
// DatabaseYearList. False when there is none or the user withdrew.
bool TakeDatabase(const PickerRequest& request, const std::string& code) {
    const std::vector<std::string> fileNames = DatabaseFileNames(code);
    PickerList.filesFound = static_cast<int16_t>(fileNames.size());
    if (fileNames.empty()) {
        ReportNoDatabase(request, code);
        return false;
    }
    // A single database is taken without asking; the list appears for two or more.
    const std::string stem =
        fileNames.size() == 1 ? fileNames[0].substr(0, 8) : ChooseDatabase(request, fileNames);
    if (RunFlag == 0 || stem.empty()) return false;
    FileNameText = WithDatabaseExtension(stem);
    // Emptied before the read so that no years of a database taken earlier can remain.
    // AnnualFilesToOffer filters by this list.
    DatabaseYearList.clear();
    ReadDatabaseYearList(DataDirectory + FileNameText, DatabaseYearList);
    return true;
}

// ---- annual files ----

std::vector<std::string> AnnualFilesToOffer(const PickerRequest& request, const std::string& code) {
    std::vector<std::string> fileNames = AnnualFileNames(code);
    // Leaves out the years that the database already holds, so TakeDatabase must have filled
    // DatabaseYearList before this runs.
    if (request.kind == kChooseAnnualFileNotInDatabase) {
        std::erase_if(fileNames, [](const std::string& name) {
            // A name that yields no year counts as year 0 and so stays on offer unless the list
            // itself holds a 0.
            const int year = ParseAnnualYear(name).value_or(0);
            return std::find(DatabaseYearList.begin(), DatabaseYearList.end(), year) !=
                   DatabaseYearList.end();
        });
    }
    return fileNames;
}

void ShowAnnualHeadings(const PickerRequest& request, int bottom, int rowsPerColumn) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    std::string keys;
    switch (request.kind) {
        case kTickAnnualFiles:
            PrintAt(2, 2, "  PRE-SELECTED weather files.  DE-SELECT files to be omitted:-");
            // With 20 rows the box ends on row 24 and the key line takes row 25, which leaves no
            // row for this advice on a 25-row screen.
            if (rowsPerColumn < 20)
                PrintCentred(bottom + 2, "Leave at least two years in the data base.");
            keys = " " + ArrowKeysHint + "BROWSE   <Spacebar>:DE-SELECT/SELECT   " + EnterKeyHint +
                   "PROCEED   <Esc>:WITHDRAW";
            break;
        case kChooseAnnualFile:
            PrintAt(2, 2, request.heading);
            keys = ArrowKeysHint + "BROWSE     " + EnterKeyHint;
            break;
        default:
            PrintAt(2, 2,
                    "  Select a file to compare against existing database " + FileNameText + ".");
            keys = EnterKeyHint;
            break;
    }
    // The tick list has its complete key line from the switch; the other kinds share this ending,
    // in which Esc either withdraws or leads to a new year.
    if (request.kind != kTickAnnualFiles) {
        keys += request.escEntersNewYear ? "PROCEED     <Esc> ENTER A NEW YEAR"
                                         : "PROCEED     <Esc>:WITHDRAW";
    }
    PrintCentred(bottom + 1, keys);
}

// More files than the list can hold: says so and keeps the newest.
void CutToMostShown(std::vector<std::string>& stems) {
    // Call this just for a list above the maximum, since resize would fill a shorter one with
    // empty names. The stems arrive newest first, so cutting the end drops the oldest. The message
    // takes its count before the cut.
    const std::string tooMany = "There are " + std::to_string(stems.size()) +
                                " data files.  Too many to show them all.  Maximum is " +
                                std::to_string(kMostFilesShown) + ".";
    const std::string press = "Press any key to continue. ";
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintAt(4, 4, tooMany);
    SoundCue(kClick);
    PrintAt(5, 4, press);
    WaitForAnyKey();
    // The notice stands inside the list box, so both lines are blanked before the names are
    // printed there.
    PrintAt(4, 4, std::string(tooMany.size(), ' '));
    PrintAt(5, 4, std::string(press.size(), ' '));
    stems.resize(kMostFilesShown);
}

void ChooseAnnualFiles(const PickerRequest& request, const std::string& code) {
    const std::vector<std::string> fileNames = AnnualFilesToOffer(request, code);
    const int n = static_cast<int>(fileNames.size());
    // Holds the number found, before any cut: with 200 files it says 200 while the list keeps 133.
    PickerList.filesFound = static_cast<int16_t>(n);
    if (n == 0) {
        // The same pair of results that Esc gives in ListPicker, so the caller sees an empty offer
        // as a withdrawal.
        PickerList.modeResult = -1;
        RunFlag = 0;
        return;
    }
    const int rowsPerColumn = RowsPerColumn(n);
    const int bottom = ShowListFrame(kAnnualBoxTop, rowsPerColumn);
    ShowAnnualHeadings(request, bottom, rowsPerColumn);

    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintAt(4, 4, "SORTING");
    std::vector<std::string> stems = SortedStems(fileNames, true);
    PrintAt(4, 4, "       ");
    if (n > kMostFilesShown) CutToMostShown(stems);

    const bool ticking = request.kind == kTickAnnualFiles;
    // Ticked entries are drawn in the bar colours, and here all of them start ticked. The colours
    // match those ListPicker uses when the highlight moves off an entry.
    FillPickerList(stems, rowsPerColumn, kAnnualBoxTop,
                   ticking ? ScreenColours.BarTextColour : ScreenColours.TextColour,
                   ticking ? ScreenColours.BarColour : ScreenColours.BackgroundColour);
    // Tells ListPicker how to behave: 0 ticks entries, a positive kind chooses one, and neither
    // allows Tab.
    PickerList.modeResult = static_cast<int16_t>(request.kind);
    ListPicker(PickerList);
}

}  // namespace

void FilePicker(int mode, std::string_view heading) {
    PickerRequest request;
    // The absolute value comes first because % keeps the sign in C++. Mode -2 gives kind 2 without
    // building hints; mode 6 gives kind 2 with hints and with Esc entering a new year.
    request.kind = std::abs(mode) % 4;
    request.buildingHints = mode >= 0;
    request.escEntersNewYear = mode > 3;
    request.heading = heading;
    // Starts from an empty record, so the early returns below leave no names or counts of a
    // previous run.
    PickerList = PickerListRecord{};

    ShowSeekingScreen();
    if (CurrentLocalityText.empty()) {
        SoundCue(kClick);
        pc::Color(ScreenColours.PromptColour);
        PrintCentred(5, "There is no data to process.  Press any key. ");
        WaitForAnyKey();
        RunFlag = 0;
        return;
    }
    CheckDrive(1);
    if (RunFlag == 0) return;
    // A "?" stands for a locality still to be chosen, unlike the empty text above, which ends the
    // run. The seeking screen is drawn again after the choice.
    if (CurrentLocalityText == "?") {
        FindLocalities(true);
        if (RunFlag == 0) return;
        ShowSeekingScreen();
    }

    const std::string code = Settings.Locality.Trimmed();
    if (request.kind == kChooseAnnualFileNotInDatabase || request.kind == kChooseDatabase) {
        // Choosing a database ends here whether or not one was taken; the other kind goes on to
        // its annual files once it has one.
        if (!TakeDatabase(request, code) || request.kind == kChooseDatabase) return;
    }
    ChooseAnnualFiles(request, code);
}

}  // namespace zemro
