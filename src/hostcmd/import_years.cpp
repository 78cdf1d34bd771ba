/*
 * Merges one year of imported lows and highs into a locality's annual file, worked on as a byte
 * image in memory. ImportYear loads the existing file or starts from an image of missing bytes,
 * passes each day through Accepted and lets MergeValue settle each value against the byte in the
 * file. The image as loaded is kept beside the merged one: the texts of the disagreements and the
 * test for an unchanged file both need it. ListedYears gives the years already on disk from one
 * listing, which spares a lookup per year.
 */
#include "hostcmd/import_years.h"

#include <array>
#include <cstdint>

#include "core/annual_file.h"
#include "core/data_file_names.h"
#include "core/temperature.h"
#include "pc/dos/dos.h"

namespace zemro::hostcmd {
namespace {

// MergeValue encodes without a range check of its own, so a value has to pass here before it
// reaches a file byte.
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
    // With both values storable but in the wrong order neither can be preferred, so a low of 60
    // over a high of 50 drops both and adds 2 to the count. Equal values pass.
    if (reading.hasLow && reading.hasHigh && reading.low > reading.high) {
        reading.hasLow = reading.hasHigh = false;
        refused += 2;
    }
    return reading;
}

std::string Shown(int16_t t) { return t == NonTemperature ? "missing" : std::to_string(t); }

// One value of the day in the file's bytes: the file's `byte` against the import's
// value; returns whether the import's value now stands there. `differs` when the file
// holds another value. (Every byte but the missing one is a storable value, so equal
// bytes are equal values.)
bool MergeValue(uint8_t& byte, bool present, int16_t imported, bool replace, bool& differs) {
    // `differs` is left as the caller set it here, so the caller must start it at false.
    if (!present) return false;
    uint8_t importedByte = 0;
    EncodeAnnualTemperature(imported, importedByte);
    // Filling a missing byte is no disagreement. With 20 in the file and 30 imported, `differs` is
    // set either way; only `replace` lets the 30 in. An equal value returns true although the byte
    // stays the same.
    differs = byte != kAnnualMissingByte && byte != importedByte;
    if (differs && !replace) return false;
    byte = importedByte;
    return true;
}

std::string Difference(const char* which, uint8_t inFile, int16_t imported) {
    return std::string(which) + " " + Shown(DecodeAnnualTemperature(inFile)) + " in the file, " +
           Shown(imported) + " imported";
}

// "1992-01-05: low 20 in the file, 30 imported".
std::string Disagreement(int year, int day, bool lowDiffers, uint8_t fileLow, int16_t low,
                         bool highDiffers, uint8_t fileHigh, int16_t high) {
    std::string note = lowDiffers ? Difference("low", fileLow, low) : "";
    // When both differ the two parts are joined by a comma: "low 20 in the file, 30 imported, high
    // 50 in the file, 60 imported".
    if (highDiffers) note += (lowDiffers ? ", " : "") + Difference("high", fileHigh, high);
    return DateText(year, day) + ": " + note;
}

}  // namespace

std::optional<std::set<int>> ListedYears(const ImportPlan& plan) {
    std::vector<pc::DirEntry> entries;
    // An empty set is not the same as nullopt: with the first ImportYear takes every year as new,
    // with the second it looks for each file itself.
    if (pc::ListFiles(plan.dataDirectory + AnnualFilePattern(plan.code), entries) != pc::kDosOk)
        return std::nullopt;
    std::set<int> years;
    for (const pc::DirEntry& entry : entries)
        if (!entry.directory && IsAnnualFileName(entry.name, plan.code))
            years.insert(*ParseAnnualYear(entry.name));
    return years;
}

YearOutcome ImportYear(int year, const YearReadings& readings, const ImportPlan& plan,
                       const std::optional<std::set<int>>& listed) {
    YearOutcome outcome;
    outcome.year = year;
    outcome.file = AnnualFileName(plan.code, year);
    outcome.flagged = readings.flagged;
    const int days = YearDays(year);
    const std::string path = plan.dataDirectory + outcome.file;

    std::vector<uint8_t> before;
    if (listed ? listed->count(year) != 0 : pc::FileExists(path)) {
        int64_t length = 0;
        // The length must fit this very year: a file sized for 366 days under a common year is
        // Damaged, as is one that cannot be read. The early return keeps such a file from being
        // written over.
        const int error = pc::ReadFileStart(path, kLeapAnnualSize, before, length);
        if (error != pc::kDosOk || length != static_cast<int64_t>(AnnualSize(days))) {
            outcome.state = YearOutcome::State::Damaged;
            outcome.error = error != pc::kDosOk
                                ? pc::DosErrorText(error)
                                : std::to_string(length) + " bytes where a year of " +
                                      std::to_string(days) + " days has " +
                                      std::to_string(AnnualSize(days));
            return outcome;
        }
        outcome.state = YearOutcome::State::Merged;
    } else {
        // All bytes missing lets the loop below treat a new year like a merge in which nothing can
        // disagree.
        before.assign(AnnualSize(days), kAnnualMissingByte);
    }

    // The loop merges the days and notes those on which the file holds other values (which
    // of the two differ); their texts are written after it, in day order.
    struct Differing {
        int day;
        bool low, high;
    };
    // Left unfilled: only the first `differingDays` entries are set and read. Each day adds one
    // entry at most, so 366 days fit.
    std::array<Differing, 367> differing;
    size_t differingDays = 0;
    std::vector<uint8_t> after = before;
    const AnnualView bytes(after);
    const bool replace = plan.replace;
    int stored = 0, missing = 0, refused = 0;
    for (int day = 1; day <= days; ++day) {
        uint8_t& lowByte = bytes.LowByte(day);
        uint8_t& highByte = bytes.HighByte(day);
        const DayReading reading = Accepted(readings.days[day], refused);
        if (reading.hasLow || reading.hasHigh) {
            bool lowDiffers = false, highDiffers = false;
            const bool lowStored =
                MergeValue(lowByte, reading.hasLow, reading.low, replace, lowDiffers);
            const bool highStored =
                MergeValue(highByte, reading.hasHigh, reading.high, replace, highDiffers);
            // Counts days, not values: a day whose low and high are both stored adds 1.
            stored += lowStored || highStored;
            if (lowDiffers || highDiffers)
                differing[differingDays++] = {day, lowDiffers, highDiffers};
        }
        // Looked at after the merge and for every day, also those the import says nothing about.
        missing += lowByte == kAnnualMissingByte || highByte == kAnnualMissingByte;
    }
    outcome.stored = stored;
    outcome.missing = missing;
    outcome.refused = refused;
    // Under `replace` the differing values were overwritten, so none was kept, but their days are
    // still listed below.
    outcome.kept = replace ? 0 : static_cast<int>(differingDays);
    // The file's values must come from `before`, since `after` may already hold the imported ones.
    // The raw readings serve for the import's side because Accepted clears flags and never alters
    // a value.
    const ConstAnnualView old(before);
    for (size_t k = 0; k < differingDays; ++k) {
        const auto [day, low, high] = differing[k];
        outcome.disagreements.push_back(Disagreement(year, day, low, old.LowByte(day),
                                                     readings.days[day].low, high,
                                                     old.HighByte(day), readings.days[day].high));
    }

    // Only an existing file can end as Unchanged; a new year goes on to the write even if all its
    // bytes are missing.
    if (outcome.state == YearOutcome::State::Merged && after == before) {
        outcome.state = YearOutcome::State::Unchanged;
        return outcome;
    }
    // A dry run stops here with the counts and the state filled in as for a real one.
    if (plan.dryRun) return outcome;
    const int error = pc::ReplaceFile(path, after);
    if (error != pc::kDosOk) {
        outcome.state = YearOutcome::State::Failed;
        outcome.error = pc::DosErrorText(error);
    }
    return outcome;
}

}  // namespace zemro::hostcmd
