#include "hostcmd/import_years.h"

#include <cstdint>

#include "core/annual_file.h"
#include "core/data_file_names.h"
#include "core/temperature.h"
#include "pc/dos.h"

namespace zemro::hostcmd {
namespace {

bool Storable(int16_t t) { return t >= kAnnualLowest && t <= kAnnualHighest; }

// The day's readings that an annual file may take; refused ones are counted.
DayReading Accepted(DayReading reading, int& refused) {
    if (reading.hasLow && !Storable(reading.low)) {
        reading.hasLow = false;
        ++refused;
    }
    if (reading.hasHigh && !Storable(reading.high)) {
        reading.hasHigh = false;
        ++refused;
    }
    if (reading.hasLow && reading.hasHigh && reading.low > reading.high) {
        reading.hasLow = reading.hasHigh = false;
        refused += 2;
    }
    return reading;
}

std::string Shown(int16_t t) { return t == NonTemperature ? "missing" : std::to_string(t); }

// One value of the day: the file's `value` against the import's; returns whether the
// import's value now stands there and notes a difference.
bool MergeValue(int16_t& value, bool present, int16_t imported, bool replace, bool& differs,
                std::string& note, const char* which) {
    if (!present) return false;
    if (value == NonTemperature || value == imported) {
        value = imported;
        return true;
    }
    differs = true;
    note += std::string(note.empty() ? "" : ", ") + which + " " + Shown(value) + " in the file, " +
            Shown(imported) + " imported";
    if (!replace) return false;
    value = imported;
    return true;
}

}  // namespace

YearOutcome ImportYear(int year, const YearReadings& readings, const ImportPlan& plan) {
    YearOutcome outcome;
    outcome.year = year;
    outcome.file = AnnualFileName(plan.code, year);
    outcome.flagged = readings.flagged;
    const int days = YearDays(year);
    const std::string path = plan.dataDirectory + outcome.file;

    std::vector<uint8_t> before;
    if (pc::FileExists(path)) {
        const int error = pc::ReadWholeFile(path, before);
        if (error != pc::kDosOk || before.size() != static_cast<size_t>(2 * days)) {
            outcome.state = YearOutcome::State::Damaged;
            outcome.error = error != pc::kDosOk
                                ? pc::DosErrorText(error)
                                : std::to_string(before.size()) + " bytes where a year of " +
                                      std::to_string(days) + " days has " + std::to_string(2 * days);
            return outcome;
        }
        outcome.state = YearOutcome::State::Merged;
    } else {
        before.assign(static_cast<size_t>(2 * days), kAnnualMissingByte);
    }

    std::vector<uint8_t> after(before.size());
    for (int day = 1; day <= days; ++day) {
        int16_t low = DecodeAnnualTemperature(before[2 * day - 2]);
        int16_t high = DecodeAnnualTemperature(before[2 * day - 1]);
        const DayReading reading = Accepted(readings.days[day], outcome.refused);
        bool differs = false;
        std::string note;
        const bool lowStored = MergeValue(low, reading.hasLow, reading.low, plan.replace, differs, note, "low");
        const bool highStored =
            MergeValue(high, reading.hasHigh, reading.high, plan.replace, differs, note, "high");
        if (lowStored || highStored) ++outcome.stored;
        if (low == NonTemperature || high == NonTemperature) ++outcome.missing;
        if (differs) {
            if (!plan.replace) ++outcome.kept;
            outcome.disagreements.push_back(DateText(year, day) + ": " + note);
        }
        EncodeAnnualTemperature(low, after[2 * day - 2]);
        EncodeAnnualTemperature(high, after[2 * day - 1]);
    }

    if (outcome.state == YearOutcome::State::Merged && after == before) {
        outcome.state = YearOutcome::State::Unchanged;
        return outcome;
    }
    if (plan.dryRun) return outcome;
    const int error = pc::ReplaceFile(path, after);
    if (error != pc::kDosOk) {
        outcome.state = YearOutcome::State::Failed;
        outcome.error = pc::DosErrorText(error);
    }
    return outcome;
}

}  // namespace zemro::hostcmd
