/*
 * Moves a year's daily low and high temperatures between annual files and tables in memory, with
 * the byte layout left to the annual views. The handle functions serve a file kept open: open,
 * load, then save the whole table back, sized by the shared YearLength, which must already match
 * the year. The path functions read a file in one go and judge a leap year by its length instead.
 * Tables are filled with missing pairs first, so a short or failed read leaves no stale days.
 */
#include "core/annual_file.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/calendar.h"
#include "core/temperature.h"
#include "pc/dos/dos.h"

namespace zemro {

namespace {

constexpr DayPair kMissingPair{NonTemperature, NonTemperature};

}  // namespace

int CreateAnnualFile(std::string_view path) {
    // Never over a year already recorded.
    if (pc::FileExists(path)) return pc::kFileAlreadyExists;
    // Must run before YearLength is used, as the size of the new file depends on it.
    SetYearCalendar();
    const std::vector<uint8_t> bytes(AnnualSize(YearLength), kAnnualMissingByte);
    return pc::ReplaceFile(path, bytes);
}

bool AnnualLengthFitsYear(int64_t fileBytes, int year) {
    return fileBytes == static_cast<int64_t>(AnnualSize(YearLengthOf(year)));
}

int OpenAnnualFile(std::string_view path, int& handle) {
    return pc::OpenFile(path, pc::OpenMode::Binary, handle);
}

int OpenAnnualFile(std::string_view path, int& handle, bool& readOnly) {
    readOnly = false;
    const int error = OpenAnnualFile(path, handle);
    // Only a refusal of access leads to the second, read-only attempt; if that fails too, the
    // caller gets the first error.
    if (error != pc::kPermissionDenied && error != pc::kPathFileAccessError) return error;
    if (pc::OpenFile(path, pc::OpenMode::Input, handle) != pc::kDosOk) return error;
    readOnly = true;
    return pc::kDosOk;
}

int LoadAnnualFile(int handle, AnnualDayTable& days, int& pairsRead) {
    days.fill(kMissingPair);
    pairsRead = 0;
    int error = pc::SeekFile(handle, 0);
    if (error != pc::kDosOk) return error;
    std::vector<uint8_t> bytes(AnnualSize(YearLength));
    std::size_t got = 0;
    error = pc::ReadFile(handle, bytes.data(), bytes.size(), got);
    if (error != pc::kDosOk) return error;
    // Only the bytes really read are viewed, and an odd last byte forms no pair: 101 bytes give 50
    // days.
    const ConstAnnualView view(std::span<const uint8_t>(bytes).first(got));
    pairsRead = view.Days();
    for (int day = 1; day <= pairsRead; ++day) days[day] = view.Day(day);
    return pc::kDosOk;
}

int SaveAnnualFile(int handle, const AnnualDayTable& days, int& badDay) {
    badDay = 0;
    std::vector<uint8_t> bytes(AnnualSize(YearLength));
    const AnnualView view(bytes);
    for (int day = 1; day <= YearLength; ++day) {
        // All days are encoded in memory before the file is touched, so a bad value on day 200
        // leaves the file as it was.
        if (!view.SetDay(day, days[day])) {
            badDay = day;
            return kUnstorableTemperature;
        }
    }
    int error = pc::SeekFile(handle, 0);
    if (error == pc::kDosOk) error = pc::WriteFile(handle, bytes.data(), bytes.size());
    if (error == pc::kDosOk) error = pc::FlushFile(handle);
    return error;
}

int ReadAnnualBySlots(std::string_view path, AnnualDayTable& slots,
                      const std::function<void(int day)>& perDay, int64_t* fileBytes) {
    slots.fill(kMissingPair);
    std::vector<uint8_t> bytes;
    int64_t fileLength = 0;
    const int error = pc::ReadFileStart(path, kLeapAnnualSize, bytes, fileLength);
    if (error != pc::kDosOk) return error;
    if (fileBytes) *fileBytes = fileLength;
    // Leap-ness is decided by the length of the file, not by its year.
    const ConstAnnualView view(bytes);
    const int length = fileLength == kLeapAnnualSize ? 366 : 365;
    // Both limits matter: a 1000-byte file yields 732 bytes, or 366 pairs, but counts as 365 days;
    // a 100-byte file stops at day 50.
    const int days = std::min(length, view.Days());
    for (int day = 1; day <= days; ++day) {
        slots[DaySlot(day, length)] = view.Day(day);
        if (perDay) perDay(day);
    }
    return pc::kDosOk;
}

int ReadAnnualByMonths(std::string_view path, AnnualMonthTable& months, int& daysRead) {
    for (auto& month : months) month.fill(kMissingPair);
    daysRead = 0;
    std::vector<uint8_t> bytes;
    int64_t fileLength = 0;
    const int error = pc::ReadFileStart(path, kLeapAnnualSize, bytes, fileLength);
    if (error != pc::kDosOk) return error;
    const ConstAnnualView view(bytes);
    const bool leap = fileLength == kLeapAnnualSize;
    for (int month = 1; month <= 12; ++month) {
        const int length = MonthTable[month].days + (month == 2 && leap ? 1 : 0);
        for (int day = 1; day <= length; ++day) {
            // daysRead is also the running day of the year. With 50 pairs, January takes 31 and
            // February 19, and the read ends at February 20.
            if (daysRead >= view.Days()) return pc::kDosOk;
            months[month][day] = view.Day(++daysRead);
        }
    }
    return pc::kDosOk;
}

bool AnnualFileEmpty(std::string_view path) {
    std::vector<uint8_t> bytes;
    int64_t length = 0;
    if (pc::ReadFileStart(path, kLeapAnnualSize, bytes, length) != pc::kDosOk) return false;
    // A file longer than any year is no annual file, so no empty one.
    if (length > kLeapAnnualSize) return false;
    // A file of zero bytes also passes, since all_of is true for an empty range.
    return std::all_of(bytes.begin(), bytes.end(),
                       [](uint8_t b) { return b == kAnnualMissingByte; });
}

}  // namespace zemro
