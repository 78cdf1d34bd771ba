// The records of each day of the year over a locality's annual files: the record high
// and record low, the highest low and the lowest high, each with its year. When several
// years share a record, the latest of them holds it, whatever order the years come in.
#pragma once

#include <array>
#include <cstdint>

#include "core/annual_file.h"

namespace zemro {

struct DayRecord {
    int16_t value = NonTemperature;
    int year = 0;  // 0 while no year had a value
};

struct DayRecords {
    DayRecord highestHigh, lowestLow, highestLow, lowestHigh;
};

// By day slot 1..366 (366 February 29); entry 0 unused.
using DayRecordTable = std::array<DayRecords, 367>;

// Adds one year's days, by day slot as ReadAnnualBySlots gives them, to the records.
void AddYearToRecords(int year, const AnnualDayTable& slots, DayRecordTable& records);

}  // namespace zemro
