/*
 * Defines the shared tables that database reading and writing pass through, and resets all four
 * together, the unused slot 0 of each level included.
 */
#include "core/database_tables.h"

#include <algorithm>

namespace zemro {

HistoricalEntry HistoricalTable[kSmoothingLevels][367];
BasisYearList BasisYears;
int16_t GraphPalette[16] = {};
int16_t ColoursMenuItem = 0;

void ClearDatabaseTables() {
    for (auto& level : HistoricalTable) std::fill(std::begin(level), std::end(level), HistoricalEntry{});
    BasisYears = {};
    std::fill(std::begin(GraphPalette), std::end(GraphPalette), int16_t{0});
    ColoursMenuItem = 0;
}

}  // namespace zemro
