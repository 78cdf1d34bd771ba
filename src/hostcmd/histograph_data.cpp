#include "hostcmd/histograph_data.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/data_file_names.h"
#include "core/database_check.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/day_records.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "gph/degree_days.h"
#include "gph/graph_model.h"
#include "gph/title_texts.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"

namespace zemro::hostcmd {
namespace {

// Puts back the calendar and Settings the reading changes, and releases the graph's
// tables, however the reading ends.
class SharedStateKeeper {
public:
    SharedStateKeeper()
        : settings_(Settings),
          workingYear_(WorkingYear),
          yearLength_(YearLength),
          runFlag_(RunFlag) {}
    ~SharedStateKeeper() {
        ReleaseGraphTables();
        Settings = settings_;
        WorkingYear = workingYear_;
        YearLength = yearLength_;
        RunFlag = runFlag_;
    }

private:
    SettingsRecord settings_;
    int16_t workingYear_, yearLength_, runFlag_;
};

// A PlotValue of the statistics in degrees F.
float Degrees(float plotValue) {
    return plotValue == static_cast<float>(NonTemperature) ? plotValue : plotValue / kPlotScale;
}

std::string FolderOf(const std::string& dosPath) {
    return dosPath.substr(0, dosPath.find_last_of("\\:") + 1);
}

// The annual file of a year: the caller's, or the file beside the database.
bool YearSlots(const VectorPlotRequest& request, const std::string& folder, const std::string& code,
               int year, AnnualDayTable& slots) {
    if (request.annualSlots) return request.annualSlots(year, slots);
    const std::string path = folder + AnnualFileName(code, year);
    return pc::FileExists(path) && ReadAnnualBySlots(path, slots) == pc::kDosOk;
}

// The records of each slot over the basis years that have a file (core's day records:
// the band runs from their lowest low to their highest high). The number of years found.
int RecordBand(const VectorPlotRequest& request, const std::string& folder, const std::string& code,
               const std::vector<int16_t>& years, DayRecordTable& records) {
    records = {};
    int found = 0;
    for (const int16_t year : years) {
        AnnualDayTable slots;
        if (!YearSlots(request, folder, code, year, slots)) continue;
        ++found;
        AddYearToRecords(year, slots, records);
    }
    return found;
}

// The caption and credit line: those of the request, else the database's unless its
// options hide them.
void ApplyTexts(const VectorPlotRequest& request, HistographData& data) {
    const std::string caption = Settings.CaptionOff != 0 ? "" : ShownLine(Settings.Caption);
    const std::string credit = Settings.FootnoteOff != 0 ? "" : ShownLine(Settings.CreditLine);
    data.caption = pc::Cp437ToUtf8(request.lines.caption.value_or(caption));
    data.credit = pc::Cp437ToUtf8(request.lines.credit.value_or(credit));
}

}  // namespace

int LayoutYear(const std::vector<int16_t>& basisYears) {
    constexpr int kCommonYear = 2001;
    return basisYears.empty() ? kCommonYear
                              : *std::max_element(basisYears.begin(), basisYears.end()) + 1;
}

bool ReadHistographData(const VectorPlotRequest& request, HistographData& data,
                        std::string& error) {
    SharedStateKeeper keeper;
    data = {};
    data.databaseName = request.databasePath.substr(request.databasePath.find_last_of("\\:") + 1);
    data.level = std::clamp(request.level, 0, kSmoothingLevels - 1);

    ReleaseGraphTables();
    RunFlag = -1;
    // The one check of every reader decides; a file it passes has its year list whole.
    std::vector<uint8_t> bytes;
    std::string fault;
    if (const int failure = ReadCheckedDatabase(request.databasePath, bytes, fault)) {
        error = data.databaseName + ": " + pc::DosErrorText(failure);
        return false;
    }
    if (!fault.empty()) {
        error = data.databaseName + ": damaged: " + fault;
        return false;
    }
    int16_t scaleF = 0, scaleC = 0;
    DecodeDatabaseStatistics(bytes, 0);
    // Any working year makes the reader keep the year list (entry 0 stands for it).
    DecodeDatabaseHeader(std::span(bytes).subspan(kDatabaseStatisticsBytes), 1, scaleF, scaleC);
    data.basisYears.assign(BasisYears.years.begin() + 1, BasisYears.years.end());
    const TemperatureScales scales =
        WithAScale(request.scales.value_or(ScalesOfFlags(scaleF, scaleC)));
    data.fahrenheit = scales.fahrenheit;
    data.celsius = scales.celsius;
    ApplyTexts(request, data);

    data.year = request.year.value_or(LayoutYear(data.basisYears));
    WorkingYear = static_cast<int16_t>(data.year);
    SetYearCalendar();
    for (int month = 1; month <= 12; ++month) data.monthStarts[month] = FirstDayOfMonth(month);

    const std::string folder = FolderOf(request.databasePath);
    const std::string code = data.databaseName.substr(0, 4);
    AnnualDayTable current;
    current.fill({NonTemperature, NonTemperature});
    if (request.year) data.overlay = YearSlots(request, folder, code, data.year, current);
    if (!data.overlay) current.fill({NonTemperature, NonTemperature});
    DayRecordTable records;
    data.recordYears = RecordBand(request, folder, code, data.basisYears, records);

    // Degree-days as the graph screen counts them: the current year's from its rows, the
    // historical ones from the level-0 medians of the days laid out.
    FillCurrentYearTable(current);
    ComputeCurrentDegreeDays();
    ResetHistoricalDegreeDays();
    for (int day = 1; day <= YearLength; ++day) {
        const int slot = LayoutSlot(day);
        AddHistoricalDegreeDay(slot);
        const HistoricalEntry& entry = HistoricalTable[data.level][slot];
        HistographDay shown{slot,
                            Degrees(entry.low),
                            Degrees(entry.high),
                            Degrees(entry.median),
                            records[slot].lowestLow.value,
                            records[slot].highestHigh.value,
                            current[slot].low,
                            current[slot].high};
        const CurrentYearEntry& rows = CurrentYearTable[slot];
        if (rows.low < ScaleBottomRow && rows.high < ScaleBottomRow) ++data.currentDays;
        data.days.push_back(shown);
    }
    data.historicalHeating = DegreeDaySums.historicalHeating;
    data.historicalCooling = DegreeDaySums.historicalCooling;
    data.currentHeating = DegreeDaySums.currentHeating;
    data.currentCooling = DegreeDaySums.currentCooling;
    return true;
}

}  // namespace zemro::hostcmd
