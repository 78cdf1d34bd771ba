#include "core/day_records.h"

#include "core/calendar.h"

namespace zemro {
namespace {

// Takes the value when it beats the record (higher, or lower with `lower`), or equals it
// in a later year.
void Offer(DayRecord& record, int16_t value, int year, bool lower) {
    if (value == NonTemperature) return;
    const bool beats = record.year == 0 || (lower ? value < record.value : value > record.value);
    if (beats || (value == record.value && year > record.year)) record = {value, year};
}

}  // namespace

void AddYearToRecords(int year, const AnnualDayTable& slots, DayRecordTable& records) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const DayPair pair = slots[slot];
        DayRecords& day = records[slot];
        Offer(day.highestHigh, pair.high, year, false);
        Offer(day.lowestHigh, pair.high, year, true);
        Offer(day.lowestLow, pair.low, year, true);
        Offer(day.highestLow, pair.low, year, false);
    }
}

}  // namespace zemro
