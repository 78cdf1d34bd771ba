// A built-up database typed in from normal temperatures: the normals are typed into a
// scratch annual file on the data-entry screen, summed as a single year, smoothed as a
// database built from years is, and saved with the options of new graphs.
#include "build/normals_database.h"

#include <string>
#include <vector>

#include "build/build_progress.h"
#include "build/normals_steps.h"
#include "core/annual_file.h"
#include "core/data_file_names.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/historical_table.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/entry_screen.h"
#include "elic/originate_locality.h"
#include "elic/pickers.h"
#include "gph/graph_model.h"
#include "gph/preferences.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/check_drive.h"
#include "util/get_key.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr std::string_view kScratchStem = "BA$E.RAW";
constexpr int kScratchDays = 365;
constexpr std::size_t kScratchBytes = AnnualSize(kScratchDays);
constexpr char kBullet = pc::kBulletOperator;
constexpr char kMark = pc::kWhiteSmilingFace;

// The bullets a step fills with marks as it goes.
class ProgressBullets {
public:
    ProgressBullets(int row, int column, int count) : row_(row), column_(column) {
        PrintAt(row, column, std::string(static_cast<std::size_t>(count), kBullet));
    }
    void Mark() { PrintAt(row_, column_ + done_++, std::string(1, kMark)); }

private:
    int row_, column_, done_ = 0;
};

// Scratch files of any locality that a run killed meanwhile left behind.
void RemoveLeftoverScratchFiles() {
    std::vector<pc::DirEntry> entries;
    pc::ListFiles(DataDirectory + "????" + std::string(kScratchStem), entries);
    for (const pc::DirEntry& entry : entries) pc::DeleteFile(DataDirectory + entry.name);
}

void DeleteScratchFile(const std::string& path) {
    if (pc::FileExists(path)) pc::DeleteFile(path);
}

// A failure in words until a key is pressed.
void ReportFailure(int row, const std::string& text) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(row, text + "  Press any key. ");
    pc::Beep();
    WaitForAnyKey();
    RunFlag = 0;
}

// Databases 00 to 99 of the code all exist.
void ReportAllNamesUsed(const std::string& code) {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    for (int row = 19; row <= 25; ++row) PrintAt(row, 1, std::string(80, ' '));
    pc::Color(ScreenColours.BrightColour, ScreenColours.BackgroundColour);
    PrintCentred(20, "Found built-up databases " + DatabaseFileName(code, 0) + " through " +
                         DatabaseFileName(code, 99) + ".");
    PrintCentred(22, "Cannot create another built-up database for this locality.");
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintAt(25, 2, "PRESS ANY KEY TO CONTINUE ");
    pc::Beep();
    WaitForAnyKey();
}

// The locality code and its next free database name (NewDatabaseFile and FileNameText).
bool ChooseCodeAndName(std::string& code) {
    for (;;) {
        ShowLocalityCodeScreen(LocalityCodeScreen::NormalsDatabase);
        if (!ReadLocalityCode(LocalityCodeScreen::NormalsDatabase, code)) return false;
        Settings.NewDatabaseFile = NextDatabaseFileName(code).value_or("");
        FileNameText = Settings.NewDatabaseFile.Trimmed();
        if (!FileNameText.empty()) return true;
        ReportAllNamesUsed(code);
    }
}

// The range of years and the years kept in it, asked again until they make a list.
bool ChooseYears(const std::string& name, std::vector<int16_t>& years) {
    ShowYearRangeExplanation(name);
    for (;;) {
        int16_t first = 0, last = 0;
        if (!AskYearRange(first, last)) return false;
        switch (ChooseYearList(first, last, years)) {
            case YearListEnd::Chosen: return true;
            case YearListEnd::Withdrawn: return false;
            case YearListEnd::TooFew: break;
        }
        ShowTitleScreen();
        pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
        PrintCentred(kNormalsRow - 2, "Create a built-up database.");
        ShowYearRangeExplanation(name);
    }
}

// The scratch file: a year of 365 days with nothing entered.
bool CreateScratchFile(const std::string& path) {
    ShowTitleScreen();
    PrintCentred(3, "Creating a temporary empty database.");
    Pause(0.5f);
    ProgressBullets bullets(4, 36, 10);
    Pause(0.5f);
    const std::vector<uint8_t> bytes(kScratchBytes, kAnnualMissingByte);
    for (int i = 0; i < 10; ++i) bullets.Mark();
    if (const int error = pc::ReplaceFile(path, bytes)) {
        ReportFailure(6, "Unable to create " + path + ": " + pc::DosErrorText(error) + ".");
        return false;
    }
    return true;
}

// Whether the entry screen saved at least one value into the scratch file.
bool NormalsSaved(const std::string& path) {
    if (RunFlag != 0 && pc::FileExists(path) && !AnnualFileEmpty(path)) return true;
    ShowTitleScreen();
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(12, "No historical high or low temperatures were entered.");
    SoundCue(kClick);
    PrintCentred(14, "Database not created.  Press any key. ");
    WaitForAnyKey();
    RunFlag = 0;
    return false;
}

// Each day's typed low and high within the chart limits become that slot's sums, each
// counted once; then the scratch file is deleted.
bool SumNormals(const std::string& path) {
    ShowTitleScreen();
    ProgressBullets bullets(6, 36, 10);
    std::vector<uint8_t> bytes;
    int64_t length = 0;
    if (const int error = pc::ReadFileStart(path, kScratchBytes, bytes, length)) {
        ReportFailure(8, "Unable to read " + path + ": " + pc::DosErrorText(error) + ".");
        return false;
    }
    bytes.resize(kScratchBytes, kAnnualMissingByte);
    ClearDaySums();
    const ConstAnnualView view(bytes);
    for (int day = 1; day <= kScratchDays; ++day) {
        const auto [low, high] = view.Day(day);
        DaySumEntry& sums = DaySums[day];
        if (low >= ChartLowLimit && low <= ChartHighLimit) {
            sums.sumLow = low;
            sums.lowCount = 1;
        }
        if (high >= ChartLowLimit && high <= ChartHighLimit) {
            sums.sumHigh = high;
            sums.highCount = 1;
        }
        if (day % 36 == 0) bullets.Mark();
    }
    DeleteScratchFile(path);
    return true;
}

// The smoothing levels, Esc stopping them.
bool BuildLevels() {
    WithdrawOnEsc(true);
    BuildHistoricalTable(TextBuildProgress());
    WithdrawOnEsc(false);
    if (RunFlag == 0) return false;
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    for (const int row : {3, 4, 6}) PrintAt(row, 1, std::string(80, ' '));
    return true;
}

// The database with the options of new graphs and the lines approved before.
void SaveNormalsDatabase(const std::string& name, const std::vector<int16_t>& years) {
    const std::string path = DataDirectory + name;
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintCentred(4, "Creating built-up database " + path + ".");
    int16_t scaleF = 0, scaleC = 0;
    const bool preferred = ApplyPreferences(scaleF, scaleC, 3, false);
    Settings.ScaleFahrenheit = scaleF;
    Settings.ScaleCelsius = scaleC;
    Settings.Caption = SettingsBackup.Caption;
    Settings.CreditLine = SettingsBackup.CreditLine;
    ColoursMenuItem = 1;
    SetBasisYears(0, years);
    if (!preferred) {
        pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
        PrintCentred(12, "NOTICE:- USERPREF.ZMS missing or damaged: default graph options used.");
    }

    pc::Color(ScreenColours.BrightColour, ScreenColours.BackgroundColour);
    ProgressBullets bullets(6, 37, 8);
    if (const int error = WriteDatabase(path, [&bullets] { bullets.Mark(); })) {
        ReportFailure(10, name + " NOT SAVED:- " + pc::DosErrorText(error) + " (error #" +
                              std::to_string(error) + ").");
        return;
    }
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(10, "SAVED!");
    Pause(1);
}

// Everything after the name, with Settings backed up.
void AssembleDatabase(const std::string& name, const std::string& scratch) {
    std::vector<int16_t> years;
    if (!ChooseYears(name, years) || !ApproveLines()) return;
    CheckDrive(1);
    if (RunFlag == 0 || !CreateScratchFile(scratch)) return;
    EntryScreen(scratch);
    if (!NormalsSaved(scratch) || !SumNormals(scratch) || !BuildLevels()) return;
    SaveNormalsDatabase(name, years);
}

}  // namespace

void BuildDatabaseFromNormals() {
    RemoveLeftoverScratchFiles();
    std::string code;
    if (!ChooseCodeAndName(code)) return;
    SettingsBackup = Settings;
    const std::string scratch = DataDirectory + code + std::string(kScratchStem);
    AssembleDatabase(FileNameText, scratch);
    Settings = SettingsBackup;
    DeleteScratchFile(scratch);
}

}  // namespace zemro
