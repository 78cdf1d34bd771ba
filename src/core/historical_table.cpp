/*
 * Turns yearly temperatures into the smoothed statistics of the graph. AddYearToDaySums is called
 * once per year to fill DaySums; BuildHistoricalTable then averages each day, gathers its
 * neighbours, accumulates the levels and scales them. These steps work in place on DaySums and
 * HistoricalTable, each relying on the one before, so their order is fixed. SetBasisYears
 * separately records which years are represented.
 */
#include "core/historical_table.h"

#include <cstdlib>
#include <string>

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "pc/machine/keyboard.h"

namespace zemro {

namespace {

constexpr float kMissing = NonTemperature;

// The build's steps: the caller's progress mark, then the trap keys are served (so Esc
// can clear RunFlag) and the build goes on while RunFlag stands.
class BuildSteps {
public:
    explicit BuildSteps(const BuildProgress& progress) : progress_(progress) {}

    // The mark gets the number of steps already done, so the first call passes 0. A false result
    // must be passed straight up by the caller to end the build.
    bool Step() {
        if (progress_) progress_(done_);
        ++done_;
        pc::ServeTrapKeys();
        return RunFlag != 0;
    }

private:
    // Held by reference, so the caller's function must outlive this object.
    const BuildProgress& progress_;
    int done_ = 0;
};

// Every level back to empty sums: counts 0, values 0.
void ClearForSums() {
    // The entries' default of -99 would spoil the sums, because the later steps add to these
    // fields with +=.
    for (auto& level : HistoricalTable) {
        for (HistoricalEntry& entry : level) entry = {0, 0, 0, 0, 0};
    }
}

// The day slot c days away from slot o within slots 1..365, wrapping round the year.
int Neighbour(int o, int c) { return (o + c + 364) % 365 + 1; }

// Step 1: each slot's averages over the years that have it.
bool Average(BuildSteps& progress) {
    for (int slot = 1; slot <= 365; ++slot) {
        DaySumEntry& sums = DaySums[slot];
        // A slot without values keeps average 0, so later steps must look at the count, not the
        // average, to tell missing from zero degrees.
        if (sums.lowCount > 0) sums.avgLow = static_cast<float>(sums.sumLow) / sums.lowCount;
        if (sums.highCount > 0) {
            sums.avgHigh = static_cast<float>(sums.sumHigh) / sums.highCount;
            if (sums.lowCount > 0) sums.mean = (sums.avgLow + sums.avgHigh) / 2;
        }
        if ((slot == 120 || slot == 240 || slot == 360) && !progress.Step()) return false;
    }
    return true;
}

// Step 2: the centre day into level 0 and the days at distance k = 1..3 into level k.
bool GatherNeighbours(BuildSteps& progress) {
    for (int c = -3; c <= 3; ++c) {
        // Both sides share a level: c = -2 and c = 2 each add to level 2, whose counts reach at
        // most 2 here.
        const int k = std::abs(c);
        for (int slot = 1; slot <= 365; ++slot) {
            HistoricalEntry& entry = HistoricalTable[k][slot];
            // Neighbour wraps round the year: slot 1 with c = -3 gives 362 % 365 + 1 = 363,
            // December 29.
            const DaySumEntry& day = DaySums[k == 0 ? slot : Neighbour(slot, c)];
            if (k == 0) {
                if (day.lowCount > 0) {
                    entry.low = day.avgLow;
                    // Counts days from here on, not years, so every day weighs the same in a
                    // moving average however many years it has.
                    entry.lowCount = 1;
                }
                if (day.highCount > 0) {
                    entry.high = day.avgHigh;
                    entry.highCount = 1;
                    if (day.lowCount > 0) entry.median = day.mean;
                }
                continue;
            }
            if (day.lowCount > 0) {
                entry.low += day.avgLow;
                ++entry.lowCount;
            }
            if (day.highCount > 0) {
                entry.high += day.avgHigh;
                ++entry.highCount;
            }
        }
        if (!progress.Step()) return false;
    }
    return true;
}

// Step 3: level k adds level k - 1, so it holds the sums over the 2k + 1 days.
bool Accumulate(BuildSteps& progress) {
    for (int slot = 1; slot <= 365; ++slot) {
        // k must rise, since level k - 1 has to be complete before it is added. Level 2 holds days
        // at distance 2 and gains level 1's three days, making five.
        for (int k = 1; k < kSmoothingLevels; ++k) {
            HistoricalEntry& entry = HistoricalTable[k][slot];
            const HistoricalEntry& below = HistoricalTable[k - 1][slot];
            entry.low += below.low;
            entry.lowCount = static_cast<int16_t>(entry.lowCount + below.lowCount);
            entry.high += below.high;
            entry.highCount = static_cast<int16_t>(entry.highCount + below.highCount);
        }
        if ((slot == 180 || slot == 360) && !progress.Step()) return false;
    }
    return true;
}

// February 29 between February 28 (slot 59) and March 1 (slot 60).
void InterpolateLeapDay(HistoricalEntry* level) {
    const HistoricalEntry& before = level[59];
    const HistoricalEntry& after = level[60];
    HistoricalEntry& leap = level[kLeapDaySlot];
    // Lows and highs are judged separately, and a value is made only when both neighbouring days
    // have it; otherwise the leap day stays missing.
    const bool lows = before.lowCount > 0 && after.lowCount > 0;
    const bool highs = before.highCount > 0 && after.highCount > 0;
    if (lows) {
        leap.low = (before.low + after.low) / 2;
        // Integer division rounds down, so counts 3 and 2 give 2; with both above 0 the result is
        // at least 1.
        leap.lowCount = static_cast<int16_t>((before.lowCount + after.lowCount) / 2);
    }
    if (highs) {
        leap.high = (before.high + after.high) / 2;
        leap.highCount = static_cast<int16_t>((before.highCount + after.highCount) / 2);
    }
    if (lows && highs) leap.median = (leap.low + leap.high) / 2;
}

// Step 4: sums to averages in PlotValues, missing where nothing was summed.
bool Scale(BuildSteps& progress) {
    for (auto& level : HistoricalTable) {
        HistoricalEntry& leap = level[kLeapDaySlot];
        leap.low = leap.high = leap.median = kMissing;
        for (int slot = 1; slot <= 365; ++slot) {
            HistoricalEntry& entry = level[slot];
            // Average and conversion in one: a sum of 150 over 3 days is 50 degrees, PlotValue 80.
            entry.low = entry.lowCount > 0 ? entry.low / entry.lowCount * kPlotScale : kMissing;
            entry.high = entry.highCount > 0 ? entry.high / entry.highCount * kPlotScale : kMissing;
            // Low and high are already PlotValues here, so kPlotScale must not be applied again.
            entry.median =
                entry.lowCount > 0 && entry.highCount > 0 ? (entry.low + entry.high) / 2 : kMissing;
            // Slot 60 is the first point at which both neighbours of February 29 are scaled.
            if (slot == 60) InterpolateLeapDay(level);
        }
        if (!progress.Step()) return false;
    }
    return true;
}

}  // namespace

void BuildHistoricalTable(const BuildProgress& mark) {
    BuildSteps progress(mark);
    ClearForSums();
    // The steps number 3 + 7 + 2 + 4, and the final one below makes 17; kBuildProgressSteps must
    // change with them.
    if (!Average(progress) || !GatherNeighbours(progress) || !Accumulate(progress) ||
        !Scale(progress)) {
        return;
    }
    // A stop even at this last step leaves DaySums uncleared.
    if (!progress.Step()) return;
    ClearDaySums();
}

// Adds to whatever DaySums already holds, so a new set of years must start from cleared sums. A
// reading outside the chart limits enters neither sum nor count.
void AddYearToDaySums(const AnnualDayTable& slots) {
    const auto counted = [](int16_t t) { return t >= ChartLowLimit && t <= ChartHighLimit; };
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const DayPair& day = slots[slot];
        DaySumEntry& sums = DaySums[slot];
        if (counted(day.low)) {
            sums.sumLow += day.low;
            ++sums.lowCount;
        }
        if (counted(day.high)) {
            sums.sumHigh += day.high;
            ++sums.highCount;
        }
    }
}

// The list must not be a view of BasisYears.years, which is emptied before it is read. Current
// year 1990 with 1988, 1990, 1991 gives 1990, 1988, 1991; other repeats are kept.
void SetBasisYears(int16_t currentYear, std::span<const int16_t> years) {
    BasisYears = {};
    BasisYears.years.push_back(currentYear);
    for (int16_t year : years) {
        if (year != currentYear) BasisYears.years.push_back(year);
    }
    // Made last from the finished list, so texts and years share their indexes.
    for (int16_t year : BasisYears.years) BasisYears.texts.push_back(std::to_string(year));
}

}  // namespace zemro
