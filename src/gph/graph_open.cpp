/*
 * Gathers the data for a graph before it is drawn, by one of two paths. A graph built on the spot
 * goes through ChooseCurrentYear on the text screen and later BuildGraphTables on the graph
 * screen, with the same list of years handed to both; other graphs go through LoadGraphFiles
 * alone. The paths share GraphScreen, GraphScales and RunFlag. When a step returns false, RunFlag
 * is 0, and the caller has only to close the screen.
 */
#include "gph/graph_open.h"

#include <string>
#include <string_view>

#include "core/annual_file.h"
#include "core/data_file_names.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/pickers.h"
#include "gph/build_on_the_spot.h"
#include "gph/colour_roles.h"
#include "gph/graph_load.h"
#include "gph/graph_screen_state.h"
#include "gph/graph_state.h"
#include "gph/preferences.h"
#include "pc/dos/dos.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/get_key.h"
#include "util/key_hints.h"
#include "util/name_list.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr int kNamesPerRow = 7;

constexpr std::string_view kOneYearNotice[] = {
    "The intent of this procedure is to chart the daily temperatures",
    "of one particular year against historical temperatures.  To do",
    "so, there must be more than one year in the data base.",
    "",
    "There is only one year in the data base, as selected.",
    "",
    "You CAN chart a one-year data base by proceeding as follows:",
    "   1) Create a dummy year for this locality.  Next year,",
    "      for example.",
    "   2) Leave it empty.  DO NOT input any temperatures.",
    "   3) Select it as the year to plot against the data base.",
    "",
    "The valid data will be charted as historical data and the dummy",
    "year, being empty, will not appear.  But the designaton at the",
    "bottom of the chart will refer to the dummy year.  This program",
    "will not correct for that discrepancy.",
    "",
    "CAUTION:- Be certain to delete the dummy year when you no longer",
    "~~~~~~~   need it.  You don't want it in a valid database!",
    "",
    "Press any key to return to the main menu. ",
};

void ShowOneYearNotice() {
    SoundCue(kClick);
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    int row = 4;
    for (std::string_view line : kOneYearNotice) PrintAt(row++, 6, line);
    WaitForAnyKey();
    RunFlag = 0;
}

// A failure of the loading on the text screen; the screen is then left. A database the
// check refused is told in the text reports' words: "Cannot read PATH:", then why.
void ReportUnreadable(const std::string& path, const std::string& why) {
    // Clearing RunFlag here lets LoadGraphFiles return false straight after the report. An empty
    // reason gives the short one-line message; otherwise the reason goes on its own row below the
    // path.
    SoundCue(kClick);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    if (why.empty()) {
        PrintCentred(17, "Unable to read " + path + ".");
    } else {
        PrintCentred(17, "Cannot read " + path + ":");
        PrintCentred(18, why + ".");
    }
    PrintCentred(19, "Press any key to withdraw. ");
    WaitForAnyKey();
    RunFlag = 0;
}

}  // namespace

// Copies the ticked years into a second picker list and lets the user pick one of them. The list
// and years grow together, so the k-th name shown belongs to years[k - 1].
bool ChooseCurrentYear(std::vector<int16_t>& years) {
    GraphScreenRecord& g = GraphScreen;
    years.clear();
    PickerListRecord list;
    for (int i = 1; i <= PickerList.Count(); ++i) {
        const NameEntry& entry = PickerList.names[static_cast<std::size_t>(i)];
        const int16_t year =
            static_cast<int16_t>(ParseAnnualYear(entry.name.Trimmed()).value_or(0));
        // A name that yields no year is skipped even when ticked, so it counts neither for the
        // list nor for the minimum of two years.
        if (entry.chosen == 0 || year == 0) continue;
        years.push_back(year);
        NameEntry name;
        name.name = entry.name.Trimmed();
        name.order = static_cast<int16_t>(list.names.size());
        list.names.push_back(name);
    }
    const int n = list.Count();
    if (n == 1) ShowOneYearNotice();
    // One year gets the notice first; none at all withdraws without a message.
    if (n < 2) {
        RunFlag = 0;
        return false;
    }

    // Seven names go on a row, with at least four rows: up to 28 names take 4 rows, 29 to 35 take
    // 5, and 36 take 35 / 7 + 1 = 6. The box, the key hints and the options below are all placed
    // from this number.
    const int rowsPerColumn = n > 4 * kNamesPerRow ? (n - 1) / kNamesPerRow + 1 : 4;
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(2, "Select the year to be compared against the average of the others.");
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    DrawBox(3, 2, rowsPerColumn + 4, 79, 2);
    LayOutNames(list.names, n, rowsPerColumn, 3, false);
    for (int i = 1; i <= n; ++i) {
        const NameEntry& entry = list.names[static_cast<std::size_t>(i)];
        // The blank on each side is why the text starts one column left of the name's own
        // position.
        PrintAt(entry.row, entry.column - 1, " " + std::string(entry.name.Padded()) + " ");
    }
    const int keyRow = rowsPerColumn + 5;
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(keyRow,
                 ArrowKeysHint + "BROWSE      " + EnterKeyHint + "PROCESS      <Esc>:WITHDRAW");

    list.rowsPerColumn = static_cast<int16_t>(rowsPerColumn);
    list.shownWidth = 8;
    list.modeResult = 1;
    list.firstPosition = 1;
    ListPicker(list);
    // The range test protects the index into years below, which would be out of bounds for a
    // result of 0 or above n.
    if (RunFlag == 0 || list.modeResult < 1 || list.modeResult > n) {
        RunFlag = 0;
        return false;
    }
    g.currentYear = years[static_cast<std::size_t>(list.modeResult - 1)];
    // The current year has to be settled first, because it is handed over together with the full
    // list of years.
    SetBasisYears(g.currentYear, years);

    int16_t scaleF = 0, scaleC = 0;
    // The options start at the key row, but no lower than row 20: 4 rows of names put them at row
    // 9, while 16 rows would give 21 and are held at 20.
    ApplyPreferences(scaleF, scaleC, keyRow < 20 ? keyRow : 20, true);
    GraphScales = WithAScale(ScalesOfFlags(scaleF, scaleC));
    return RunFlag != 0;
}

// The sample graph already has its year from NameTheDatabase; an existing database gets it here
// from the name of the annual file picked. Both then share one loading step.
bool LoadGraphFiles() {
    GraphScreenRecord& g = GraphScreen;
    const bool sample = g.kind == GraphKind::SampleGraph;
    std::string yearPath;
    int column = 0;
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    if (sample) {
        yearPath = ProgramDirectory + std::string(PreferencesYearFile);
        column = PrintCentred(12, "Loading database " + g.databaseFile);
        PrintAt(13, column, "\"current year\" file " + std::string(PreferencesYearFile) + ".");
    } else {
        const int entry = PickerList.modeResult;
        // A pick outside the list gives an empty stem instead of an index past the names.
        const std::string stem =
            entry >= 1 && entry <= PickerList.Count()
                ? PickerList.names[static_cast<std::size_t>(entry)].name.Trimmed()
                : std::string();
        g.currentYear = static_cast<int16_t>(ParseAnnualYear(stem).value_or(0));
        if (g.currentYear == 0) {
            RunFlag = 0;
            return false;
        }
        yearPath = DataDirectory + WithAnnualExtension(stem);
        column = PrintCentred(12, "Loading database " + g.databaseFile);
        PrintAt(13, column, "and working file " + WithAnnualExtension(stem));
    }
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    PrintAt(25, 2, "<Esc>: WITHDRAW");
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Locate(15, 33);

    // Emptied before reading, so that no days or years of an earlier database are left among the
    // new ones.
    ClearDatabaseTables();
    WithdrawOnEsc(true);
    int16_t scaleF = ScaleFlag(GraphScales.fahrenheit), scaleC = ScaleFlag(GraphScales.celsius);
    std::string fault;
    const DatabaseRead read =
        LoadDatabaseGraph(g.databasePath, yearPath, g.currentYear, scaleF, scaleC, &fault);
    GraphScales = ScalesOfFlags(scaleF, scaleC);
    // The Esc trap is switched off before the result is looked at, so each return below leaves it
    // off.
    WithdrawOnEsc(false);
    // Withdrawal is tested before failure; otherwise an Esc during the reading would be reported
    // as an unreadable file.
    if (read == DatabaseRead::Withdrawn || RunFlag == 0) {
        RunFlag = 0;
        return false;
    }
    if (read != DatabaseRead::Complete) {
        // A fault text goes with the database's path; without one the annual file is named as the
        // file that failed.
        ReportUnreadable(fault.empty() ? yearPath : g.databasePath, fault);
        return false;
    }
    GraphScales = WithAScale(GraphScales);
    return true;
}

// Runs after the graph screen is up, so its failure is told on the status row and not by
// ReportUnreadable, which prints on the text screen.
bool BuildGraphTables(const std::vector<int16_t>& years) {
    GraphScreenRecord& g = GraphScreen;
    WithdrawOnEsc(true);
    int16_t failedYear = 0;
    const int error = BuildOnTheSpot(years, g.currentYear, failedYear);
    WithdrawOnEsc(false);
    // Esc clears RunFlag, and this comes before the error test so that withdrawing shows no
    // message.
    if (RunFlag == 0) return false;
    if (error == pc::kDosOk) return true;

    // The hint was put on the status row by DrawFirstFrame. It is blanked first because the
    // message is centred on the same row.
    EraseStatusText(kEscWithdrawHint);
    const std::string text = "Unable to read " +
                             AnnualFileName(Settings.Locality.Trimmed(), failedYear) + ": " +
                             pc::DosErrorText(error) + ".  Press any key. ";
    ShowStatusText(HighlightColour, text);
    pc::Beep();
    GetKey();
    RunFlag = 0;
    return false;
}

}  // namespace zemro
