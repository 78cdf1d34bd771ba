#include "gph/build_on_the_spot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/database_tables.h"
#include "core/historical_table.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "gph/graph_model.h"
#include "pc/machine/graphics.h"
#include "pc/machine/keyboard.h"
#include "util/pause.h"

namespace zemro {

namespace {

constexpr int kProgressColour = 5;
constexpr int kProgressHeight = 16;  // the two text rows from FooterRow

void ShowProgress(std::string_view text) {
    GraphText(CentredOnPlot(text), FooterRow, kProgressColour, text, false);
}

// "  1993 2 of 30  " on the row below the progress text.
void ShowYearLine(int year, int position, int count) {
    const std::string line = "  " + std::to_string(year) + " " + std::to_string(position) + " of " +
                             std::to_string(count) + "  ";
    GraphText(CentredOnPlot(line), FooterRow + 8, kProgressColour, line, false);
}

void ClearProgressRows() { pc::FillBox(PlotLeft, FooterRow, PlotRight, FooterRow + kProgressHeight - 1, 0); }

// A year whose file has the other calendar's length goes in by its length; the user is
// told which before the build goes on.
void NameMisfitYear(int year) {
    const std::string text = "  " + std::to_string(year) + ": FILE LENGTH DOES NOT MATCH ITS CALENDAR  ";
    GraphText(CentredOnPlot(text), FooterRow + 8, kProgressColour, text, false);
    Pause(1.5f);
}

// Lets the trap handlers run (Esc clears RunFlag) and tells whether to go on.
bool StillRunning() {
    pc::ServeTrapKeys();
    return RunFlag != 0;
}

constexpr std::string_view kThinking = "THINKING";
constexpr int kPlusColumnX = PlotCentre - 68;  // the row of "+" marks

}  // namespace

BuildProgress GraphBuildProgress() {
    GraphText(CentredOnPlot(kThinking), FooterRow, kProgressColour, kThinking, false);
    GraphText(kPlusColumnX, FooterRow + 8, 3, std::string(kBuildProgressSteps, '+'), false);
    return [](int step) { GraphText(kPlusColumnX + 8 * step, FooterRow + 8, kProgressColour, "*", false); };
}

int BuildOnTheSpot(std::span<const int16_t> years, int16_t currentYear, int16_t& failedYear) {
    failedYear = 0;
    ClearCurrentYearTable();
    ClearDaySums();
    const int count = static_cast<int>(years.size());

    Pause(0.3f);
    ShowProgress("LOADING TABLES");
    Pause(0.2f);
    std::vector<AnnualDayTable> loaded(years.size());
    for (int i = 0; i < count; ++i) {
        ShowYearLine(years[i], i + 1, count);
        const std::string path = DataDirectory + AnnualFileName(Settings.Locality.Trimmed(), years[i]);
        int64_t fileBytes = 0;
        const int error = ReadAnnualBySlots(path, loaded[i], {}, &fileBytes);
        if (error != 0) {
            failedYear = years[i];
            ClearProgressRows();
            return error;
        }
        if (!AnnualLengthFitsYear(fileBytes, years[i])) NameMisfitYear(years[i]);
        if (!StillRunning()) return 0;
    }

    ClearProgressRows();
    ShowProgress("SUMMING");
    const int others = static_cast<int>(std::count_if(years.begin(), years.end(),
                                                      [&](int16_t y) { return y != currentYear; }));
    int position = 0;
    for (int i = 0; i < count; ++i) {
        if (years[i] == currentYear) {
            FillCurrentYearTable(loaded[i]);
        } else {
            ShowYearLine(years[i], ++position, others);
            AddYearToDaySums(loaded[i]);
        }
        if (!StillRunning()) return 0;
    }

    ClearProgressRows();
    BuildHistoricalTable(GraphBuildProgress());
    if (RunFlag == 0) return 0;
    SetBasisYears(currentYear, years);
    return 0;
}

}  // namespace zemro
