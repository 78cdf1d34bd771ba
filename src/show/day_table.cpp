// Loading a built-up database for the text reports, with its progress row: the
// statistics read (character 1 every 60 days), then converted (character 2 every 60).
#include "show/day_table.h"

#include <span>
#include <vector>

#include "core/database_check.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "elic/pickers.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"

namespace zemro {

DayValues DayTable[4][367];
std::vector<int16_t> DayTableYears;

namespace {

constexpr int kDaysPerMark = 60;
constexpr int kProgressMarks = 24;
constexpr char kProgressDot = pc::kBulletOperator;
constexpr char kReadMark = pc::kWhiteSmilingFace;
constexpr char kConvertedMark = pc::kBlackSmilingFace;

void PrintReadMark() { pc::Print(std::string(1, kReadMark)); }

// A stored PlotValue as degrees F; NonTemperature stays.
float Degrees(float plotValue) {
    return plotValue == NonTemperature ? static_cast<float>(NonTemperature)
                                       : plotValue / kPlotScale;
}

// The mid-point of low and high to a tenth of a degree F, halves of a tenth to even.
float MidPoint(float low, float high) {
    if (low == NonTemperature || high == NonTemperature) return NonTemperature;
    return RoundHalfEven((low + high) * 5.0f) / 10.0f;
}

// "Cannot read PATH:" two rows below the progress row, why on the next and a key, each
// centred on a row cleared of what the report's screen had drawn there.
void ReportUnreadable(int row, const std::string& path, const std::string& why) {
    SoundCue(kClick);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    const std::string lines[] = {"Cannot read " + path + ":", why + ".", "Press any key. "};
    for (const std::string& line : lines) {
        PrintAt(row, 1, std::string(80, ' '));
        PrintCentred(row++, line);
    }
    WaitForAnyKey();
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
}

void ConvertDayTable(int progressRow, int progressColumn) {
    pc::Locate(progressRow, progressColumn);
    const TemperatureUnit unit = DataUnit();
    int days = 0;
    for (int s = 0; s < kSmoothingLevels; ++s) {
        for (int d = 1; d <= 366; ++d) {
            const HistoricalEntry& stored = HistoricalTable[s][d];
            DayValues& day = DayTable[s][d];
            const float low = Degrees(stored.low);
            const float high = Degrees(stored.high);
            day.Low = ShownDegrees(low, unit);
            day.High = ShownDegrees(high, unit);
            day.Median = ShownDegrees(MidPoint(low, high), unit);
            if (++days % kDaysPerMark == 0) pc::Print(std::string(1, kConvertedMark));
        }
    }
}

}  // namespace

std::string SectionLabel(int s) {
    return s == 0 ? " UNSMOOTHED" : std::to_string(2 * s + 1) + "-DAY MOVING";
}

std::string SectionFileLabel(int s) {
    return s == 0 ? "Unsmoothed" : std::to_string(2 * s + 1) + "-day moving";
}

DayTableLoad LoadDayTable() {
    const std::string name = FileNameText;
    const std::string path = DataDirectory + name;
    const int row = pc::CursorRow(), column = pc::CursorColumn();
    const int progressRow = row + 1, progressColumn = column + 2;
    pc::Print("Loading database " + name);
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    PrintAt(25, 2, "<Esc>:Withdraw");
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintAt(progressRow, progressColumn, std::string(kProgressMarks, kProgressDot));

    // The whole database is read and checked first, so that a damaged one is never
    // shown in part; the reports then decode these very bytes.
    std::vector<uint8_t> bytes;
    std::string fault;
    if (const int error = ReadCheckedDatabase(path, bytes, fault)) fault = pc::DosErrorText(error);
    if (!fault.empty()) {
        PrintAt(25, 2, std::string(15, ' '));
        ReportUnreadable(progressRow + 2, path, fault);
        return DayTableLoad::Unreadable;
    }

    WithdrawOnEsc(true);
    pc::Locate(progressRow, progressColumn);
    const DatabaseRead statistics = DecodeDatabaseStatistics(bytes, kDaysPerMark, PrintReadMark);
    WithdrawOnEsc(false);
    if (statistics == DatabaseRead::Withdrawn || RunFlag == 0) {
        RunFlag = 0;
        return DayTableLoad::Withdrawn;
    }

    // With a working year given, the header builds the year list after it. The layout
    // was checked, so the year list is whole (a line may lack its byte 0).
    pc::Locate(row, column);
    int16_t scaleF = 0, scaleC = 0;
    DecodeDatabaseHeader(std::span(bytes).subspan(kDatabaseStatisticsBytes), 1, scaleF, scaleC);
    DayTableYears.assign(BasisYears.years.begin() + 1, BasisYears.years.end());
    PrintAt(25, 2, std::string(15, ' '));
    PrintAt(progressRow, progressColumn, std::string(kProgressMarks, kProgressDot));
    ConvertDayTable(progressRow, progressColumn);
    return DayTableLoad::Loaded;
}

void ReleaseDayTable() {
    for (auto& level : DayTable) {
        for (DayValues& day : level) day = DayValues{};
    }
    DayTableYears.clear();
}

}  // namespace zemro
