// The file behind the data-entry screen: loading it into the day table with the cell
// colours and the starting cell, and saving the whole year back.
//
// A save never writes over the year in place: the whole file is written anew and
// replaces the old one at once, so a crash or a full disk in the middle of a save leaves
// the year as it was. The file is closed for the replacement and opened again after it,
// so it stays open while the screen shows it.
#include <algorithm>
#include <string>
#include <vector>

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "elic/entry_tables.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro {

namespace {

// WriteYear's result for a file opened for reading only (above the DOS error numbers).
constexpr int kReadOnlyYear = kUnstorableTemperature + 1;

int16_t LoadedColour(int16_t value) {
    if (value == NonTemperature) return kCellMissing;
    if (value < EntryLowLimit || value > EntryHighLimit) return kCellOutOfRange;
    return kCellUnchanged;
}

// After the last day with a value, or January 1 when there is none or it is the
// year's last day.
EntryCell StartingCell() {
    int last = 0;
    for (int day = 1; day <= YearLength; ++day) {
        if (EntryDays[day].Low != NonTemperature || EntryDays[day].High != NonTemperature)
            last = day;
    }
    const int start = last == 0 || last == YearLength ? 1 : last + 1;
    return {static_cast<int16_t>(start), kLowColumn};
}

// A file longer than its year keeps the bytes past the year: the day pairs are written
// over its start in place, as the era's program saved every year, instead of copying a
// file that may be of any length.
int WriteYearInPlace() {
    AnnualDayTable days{};
    for (int day = 1; day <= YearLength; ++day)
        days[day] = {EntryDays[day].Low, EntryDays[day].High};
    int badDay = 0;
    return SaveAnnualFile(EntryState.handle, days, badDay);
}

// The file as it stands (at most its year's length) with the year's day pairs written
// over it.
int BuildYearBytes(int64_t length, std::vector<uint8_t>& bytes) {
    bytes.assign(static_cast<std::size_t>(length), 0);
    std::size_t got = 0;
    int error = pc::SeekFile(EntryState.handle, 0);
    if (error == pc::kDosOk)
        error = pc::ReadFile(EntryState.handle, bytes.data(), bytes.size(), got);
    if (error != pc::kDosOk) return error;
    bytes.resize(std::max(got, AnnualSize(YearLength)));
    const AnnualView view(bytes);
    for (int day = 1; day <= YearLength; ++day) {
        if (!view.SetDay(day, {EntryDays[day].Low, EntryDays[day].High}))
            return kUnstorableTemperature;
    }
    return pc::kDosOk;
}

int WriteYear() {
    if (EntryState.readOnly) return kReadOnlyYear;
    // A file that could not be opened again after an earlier save is tried once more.
    if (EntryState.handle == 0) {
        if (const int error = OpenAnnualFile(EntryState.path, EntryState.handle)) {
            EntryState.handle = 0;
            return error;
        }
    }
    const int64_t length = pc::FileLength(EntryState.handle);
    if (length < 0) return pc::kBadFileNumber;
    if (length > 2 * static_cast<int64_t>(YearLength)) return WriteYearInPlace();
    std::vector<uint8_t> bytes;
    if (const int error = BuildYearBytes(length, bytes)) return error;
    CloseEntryFile();
    const int error = pc::ReplaceFile(EntryState.path, bytes);
    if (OpenAnnualFile(EntryState.path, EntryState.handle) != pc::kDosOk) EntryState.handle = 0;
    return error;
}

std::string SaveErrorText(int error) {
    if (error == kReadOnlyYear) return "the file is read-only";
    return error == kUnstorableTemperature ? "a value cannot be stored" : pc::DosErrorText(error);
}

}  // namespace

std::string FileNameOf(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\:");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

bool LoadEntryFile() {
    const std::string& path = EntryState.path;
    int16_t weekday = 1;
    if (!EntryState.assembling) {
        weekday = SetYearCalendar();
    } else {
        YearLength = 365;
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        pc::Cls();
        ShowEntryTitle();
    }
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    ShowMessage(pc::CursorRow() + 2, "Loading tables.");

    // The caller has found or created the file; a file that has gone is not made anew.
    AnnualDayTable pairs{};
    int pairsRead = 0;
    int error = pc::FileExists(path) ? OpenAnnualFile(path, EntryState.handle, EntryState.readOnly)
                                     : pc::kFileNotFound;
    if (error == pc::kDosOk) {
        EntryState.fileLength = pc::FileLength(EntryState.handle);
        error = LoadAnnualFile(EntryState.handle, pairs, pairsRead);
    }
    ShowMessage(0, "");
    if (error != pc::kDosOk) {
        CloseEntryFile();
        ShowNotice("Cannot access " + FileNameOf(path) + ": " + pc::DosErrorText(error) + ".");
        return false;
    }

    EntryDays.fill(EntryDay{});
    for (int day = 1; day <= YearLength; ++day) {
        EntryDay& entry = EntryDays[day];
        entry.Weekday = weekday;
        weekday = static_cast<int16_t>(weekday % 7 + 1);
        entry.Low = pairs[day].low;
        entry.High = pairs[day].high;
        entry.LowColour = LoadedColour(entry.Low);
        entry.HighColour = LoadedColour(entry.High);
    }
    for (int month = 1; month <= 12; ++month) {
        PlaceMonthDays(month);
        ComputeMonthSummary(month);
    }
    EntryState.cursor = StartingCell();
    EntryState.revisions = 0;
    SavedDays = EntryDays;
    return true;
}

bool SaveRevisions(std::string_view ending) {
    if (const int error = WriteYear()) {
        ShowNotice("NOTICE:- Revisions not saved: " + SaveErrorText(error) + ".");
        return false;
    }
    SavedDays = EntryDays;
    EntryState.revisions = 0;
    // Tells the builder of normals that they were saved.
    if (EntryState.assembling) RunFlag = -1;
    ConfirmOnQuestionRow("Revisions have been saved.  Press any key to " + std::string(ending));
    return true;
}

void CloseEntryFile() {
    if (EntryState.handle != 0) pc::CloseFile(EntryState.handle);
    EntryState.handle = 0;
}

}  // namespace zemro
