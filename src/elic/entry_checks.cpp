// The checks of one entered value: what the file cannot hold, a low above its high, a
// day colder or warmer than yesterday allows, a big spread; and the range notice of a
// cell the cursor leaves.
#include <string>

#include "core/annual_file.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "elic/entry_tables.h"
#include "pc/machine/cp437.h"
#include "util/screen_colours.h"

namespace zemro {

namespace {

// A value beyond what the annual file can hold is refused, so it never reaches a save.
bool Storable(int16_t value) {
    uint8_t byte = 0;
    if (EncodeAnnualTemperature(value, byte)) return true;
    const std::string unit = UnitSign();
    ShowNotice("NOTICE:- Cannot store " + std::to_string(ShownTemperature(value)) + unit +
               ": the file holds " + std::to_string(ShownTemperature(kAnnualLowest)) + unit +
               " to " + std::to_string(ShownTemperature(kAnnualHighest)) + unit + ".");
    return false;
}

// A low not below its high: the user is shown the day as it would be and decides.
bool ConsistentOrConfirmed(const EntryCell& cell, int16_t value) {
    const EntryDay& day = EntryDays[cell.day];
    const bool high = cell.column == kHighColumn;
    const bool contradicts = high ? value != NonTemperature && day.Low >= value
                                  : day.High != NonTemperature && value >= day.High;
    if (!contradicts) return true;
    const EntryCell lowCell{cell.day, kLowColumn};
    const EntryCell highCell{cell.day, kHighColumn};
    DrawValue(lowCell, high ? day.Low : value, AlertAttribute());
    DrawValue(highCell, high ? value : day.High, AlertAttribute());
    const bool sure = AskOnQuestionRow("Are you sure? (Y/N) ");
    DrawCell(lowCell);
    DrawCell(highCell);
    return sure;
}

void YesterdayNotice(const EntryCell& cell, int16_t value) {
    if (value == NonTemperature || cell.day <= 1) return;
    const EntryDay& yesterday = EntryDays[cell.day - 1];
    if (cell.column == kHighColumn) {
        if (yesterday.Low != NonTemperature && value < yesterday.Low)
            ShowNotice("NOTICE:- Today's high is colder than yesterday's low.");
    } else if (yesterday.High != NonTemperature && yesterday.High < value) {
        ShowNotice("NOTICE:- Today's low is warmer than yesterday's high.");
    }
}

// Compared in the user's units, as the alert amount is set.
void BigSpreadNotice(const EntryCell& cell, int16_t value) {
    const EntryDay& day = EntryDays[cell.day];
    if (cell.column != kHighColumn || Settings.RangeAlert == 0) return;
    if (value == NonTemperature || day.Low == NonTemperature) return;
    const int amount = ShownSpread(Settings.RangeAlert);
    if (ShownTemperature(value) - ShownTemperature(day.Low) <= amount) return;
    const EntryCell lowCell{cell.day, kLowColumn};
    DrawValue(lowCell, day.Low, FieldAttribute(ScreenColours.TextColour));
    ShowNotice("NOTICE:- These temperatures exceed a spread of" + SignedNumberText(amount) +
               UnitSign() + ".");
    DrawCell(lowCell);
}

}  // namespace

bool AcceptEnteredValue(int16_t value) {
    const EntryCell cell = EntryState.cursor;
    if (!Storable(value)) return false;
    const int16_t saved = CellValue(SavedDays, cell);
    if (value != saved && !ConsistentOrConfirmed(cell, value)) return false;
    YesterdayNotice(cell, value);
    BigSpreadNotice(cell, value);
    if (value != saved && !EntryState.revisions) {
        EntryState.revisions = -1;
        ShowSaveHint();
    }
    CellValue(EntryDays, cell) = value;
    ComputeMonthSummary(EntryState.shownMonth);
    ShowMonthSummary(EntryState.shownMonth);
    return true;
}

void LeaveCell(const EntryCell& cell) {
    const int16_t value = CellValue(EntryDays, cell);
    const bool outside =
        value != NonTemperature && (value < EntryLowLimit || value > EntryHighLimit);
    int16_t& colour = CellColour(EntryDays, cell);
    if (value == NonTemperature) colour = kCellMissing;
    else if (outside || value != CellValue(SavedDays, cell)) colour = kCellChanged;
    else colour = kCellUnchanged;
    const int16_t shown = DrawCell(cell);
    if (!outside) return;
    ShowNoticeText(SignedNumberText(shown) +
                   pc::Utf8ToCp437("° is outside of the expected range of -40° to ") +
                   (DataUnit() == TemperatureUnit::Celsius ? "45" : "110") + UnitSign() +
                   ".  Press any key.");
}

}  // namespace zemro
