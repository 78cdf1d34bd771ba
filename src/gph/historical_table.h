// Turns the day sums of a database being built into the four smoothing levels of
// HistoricalTable: level 0 the average of each day slot over the years that have it,
// levels 1..3 the 3-, 5- and 7-day moving averages of those averages, the year wrapping
// from December 31 to January 1. Slot 366 (February 29) is the mean of slots 59 and 60.
#pragma once

namespace zemro {

enum class ProgressMode {
    Rows,   // text screen: "THINKING" on row 3 and 17 bullets on row 4
    Graph,  // graph screen: "THINKING" on the footer row and 17 "+" below it
};

inline constexpr int kBuildProgressSteps = 17;

// Fills every level of HistoricalTable from DaySums (whole degrees F, slots 1..365;
// slot 366 of the sums is not used) as PlotValues, and then clears DaySums. Each of the
// 17 steps marks its progress; RunFlag is tested after every step and the build stops
// when it is 0 (Esc), leaving the table unfinished.
void BuildHistoricalTable(ProgressMode mode);

}  // namespace zemro
