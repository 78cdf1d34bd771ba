// The tables a built-up database is read into and written from: the historical
// statistics, the years it represents, the graph palette and the colours-menu item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zemro {

// Statistics are PlotValues: degrees F times 1.6 (the graph's pixels per degree).
inline constexpr float kPlotScale = 1.6f;

inline constexpr int kSmoothingLevels = 4;  // unsmoothed, 3-, 5- and 7-day averages

struct HistoricalEntry {
    int16_t lowCount = 0;   // values averaged into low (0 = no low)
    int16_t highCount = 0;  // the same for high
    float low = -99;        // PlotValues, -99 where missing
    float high = -99;
    float median = -99;
    bool operator==(const HistoricalEntry&) const = default;
};

// [smoothing level 0..3][day slot 1..366]; slot 0 unused.
extern HistoricalEntry HistoricalTable[kSmoothingLevels][367];

// The years of the graph: entry 0 the current year, entries 1 onward the years the
// database represents, as numbers and as four-character texts.
struct BasisYearList {
    std::vector<int16_t> years;
    std::vector<std::string> texts;
};
extern BasisYearList BasisYears;

// The graph palette: attribute 0..15 to EGA colour 0..63.
extern int16_t GraphPalette[16];

// The palette a new graph has when no preferences file gives one.
inline constexpr int16_t kDefaultGraphPalette[16] = {8,  20, 43, 38, 44, 55, 54, 47,
                                                     39, 62, 39, 47, 0,  0,  0,  0};

// The colours-menu item chosen last (stored with the database's options).
extern int16_t ColoursMenuItem;

// The sums of the basis years while a database is built from annual files, whole
// degrees F. (The sums are kept wider than 16 bits so that no list of years can
// overflow them.)
struct DaySumEntry {
    int32_t sumLow = 0;
    int16_t lowCount = 0;
    int32_t sumHigh = 0;
    int16_t highCount = 0;
    float avgLow = 0;
    float avgHigh = 0;
    float mean = 0;
};
extern DaySumEntry DaySums[367];  // slots 1..366

void ClearDaySums();

// Every statistic missing, no years, palette and item zero (for tests and new graphs).
void ClearDatabaseTables();

}  // namespace zemro
