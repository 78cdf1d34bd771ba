/*
 * Runs the database build with callbacks that report its stages on two footer rows of the graph
 * screen. The upper row names the stage, and the lower one holds the year count, a misfit notice
 * or the step marks. The current year's figures are collected in a local table and reach the
 * shared one only after a build without error.
 */
#include "gph/build_on_the_spot.h"

#include <string>

#include "core/database_build.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "gph/graph_model.h"
#include "pc/machine/graphics.h"
#include "util/pause.h"

namespace zemro {

namespace {

constexpr int kProgressColour = 5;
constexpr int kProgressHeight = 16;  // the two text rows from FooterRow

void ShowProgress(std::string_view text) {
    GraphText(CentredOnPlot(text), FooterRow, kProgressColour, text, false);
}

// "  1993 2 of 30  " on the row below the progress text.
void ShowYearLine(int16_t year, int position, int count) {
    // The blanks at both ends cover the edges of a slightly longer line drawn before, as the text
    // is centred anew each time.
    const std::string line = "  " + std::to_string(year) + " " + std::to_string(position) + " of " +
                             std::to_string(count) + "  ";
    GraphText(CentredOnPlot(line), FooterRow + 8, kProgressColour, line, false);
}

void ClearProgressRows() {
    // The box includes its last row, hence the - 1: 16 rows from FooterRow end at FooterRow + 15.
    pc::FillBox(PlotLeft, FooterRow, PlotRight, FooterRow + kProgressHeight - 1, 0);
}

// A year whose file has the other calendar's length goes in by its length; the user is
// told which before the build goes on.
void NameMisfitYear(int16_t year) {
    const std::string text =
        "  " + std::to_string(year) + ": FILE LENGTH DOES NOT MATCH ITS CALENDAR  ";
    GraphText(CentredOnPlot(text), FooterRow + 8, kProgressColour, text, false);
    Pause(1.5f);
}

constexpr std::string_view kThinking = "THINKING";
// Half the width of the marks: 17 of 8 pixels make 136, so they start 68 left of the centre.
constexpr int kPlusColumnX = PlotCentre - 68;  // the row of "+" marks

}  // namespace

BuildProgress GraphBuildProgress() {
    GraphText(CentredOnPlot(kThinking), FooterRow, kProgressColour, kThinking, false);
    GraphText(kPlusColumnX, FooterRow + 8, 3, std::string(kBuildProgressSteps, '+'), false);
    return [](int step) {
        // Steps count from 0: step 3 overwrites the fourth mark, 24 pixels from the first.
        GraphText(kPlusColumnX + 8 * step, FooterRow + 8, kProgressColour, "*", false);
    };
}

int BuildOnTheSpot(std::span<const int16_t> years, int16_t currentYear, int16_t& failedYear) {
    // Comes before the build, so a failed one does not leave the previous overlay in place.
    ClearCurrentYearTable();
    DatabaseBuildProgress progress;
    progress.loading = [] {
        Pause(0.3f);
        ShowProgress("LOADING TABLES");
        Pause(0.2f);
    };
    progress.year = ShowYearLine;
    progress.misfit = NameMisfitYear;
    progress.failed = ClearProgressRows;
    progress.summing = [] {
        ClearProgressRows();
        ShowProgress("SUMMING");
    };
    progress.levels = [] {
        ClearProgressRows();
        // The marks are drawn by this call, so the rows have to be cleared before it.
        return GraphBuildProgress();
    };
    AnnualDayTable current{};
    const int error = BuildDatabaseTables(Settings.Locality.Trimmed(), years, currentYear, progress,
                                          current, failedYear);
    // With an error or a RunFlag of 0 the collected year is dropped and the shared table is not
    // filled.
    if (error == 0 && RunFlag != 0) FillCurrentYearTable(current);
    return error;
}

}  // namespace zemro
