/*
 * Holds the program-wide storage behind the database and its two resets. ClearDatabaseTables
 * leaves DaySums alone, so sums still being gathered survive it until ClearDaySums is called.
 */
#include "core/database_tables.h"

#include <algorithm>
#include <iterator>

namespace zemro {

HistoricalEntry HistoricalTable[kSmoothingLevels][367];
BasisYearList BasisYears;
int16_t GraphPalette[16] = {};
int16_t ColoursMenuItem = 0;

DaySumEntry DaySums[367];

void ClearDaySums() { std::fill(std::begin(DaySums), std::end(DaySums), DaySumEntry{}); }

void ClearDatabaseTables() {
    for (auto& level : HistoricalTable)
        std::fill(std::begin(level), std::end(level), HistoricalEntry{});
    BasisYears = {};
    std::fill(std::begin(GraphPalette), std::end(GraphPalette), int16_t{0});
    ColoursMenuItem = 0;
}

}  // namespace zemro
