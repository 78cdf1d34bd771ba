// CSV files of one day per line with a date, a low and a high column: found by the
// usual names in a header, or named on the command line.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/temperature.h"
#include "hostcmd/csv_fields.h"
#include "hostcmd/record_parsers.h"
#include "hostcmd/text_numbers.h"

namespace zemro::hostcmd {
namespace {

// Column names of the common services' daily exports, compared in lower case.
constexpr std::array kDateNames = {"date", "time"};
constexpr std::array kLowNames = {"tmin", "temp_min", "min", "low"};
constexpr std::array kHighNames = {"tmax", "temp_max", "max", "high"};

// The order of `names` decides, not that of the header: with the columns "min,tmin" the low is
// found in "tmin". Only the header text is folded to lower case, so the names in the tables must
// be lower case already. The result is -1 when none matches.
template <size_t N>
int FindByNames(const std::vector<std::string>& header, const std::array<const char*, N>& names) {
    for (const char* name : names) {
        for (size_t i = 0; i < header.size(); ++i)
            if (LowerCase(header[i]) == name) return static_cast<int>(i);
    }
    return -1;
}

// Reads one day per line and adds up to two records for it, the low and the high. The line is
// checked in full before anything is added, so a refused line leaves the records untouched. The
// records are held by reference and must outlive the parser.
class ColumnParser : public RecordParser {
public:
    // `header`: the file's header, or empty when its first line is data.
    ColumnParser(std::array<int, 3> columns, TemperatureUnit unit, DailyRecords& records,
                 bool named, const std::vector<std::string>& header)
        : columns_(columns), unit_(unit), records_(records), named_(named) {
        if (header.empty()) return;
        // The index is not checked here: a header may be passed only if all three columns lie
        // within it, which MakeColumnParser sees to.
        for (const int column : columns) parts_.used.push_back(header[column]);
        for (size_t i = 0; i < header.size(); ++i)
            if (std::find(columns.begin(), columns.end(), static_cast<int>(i)) == columns.end() &&
                !header[i].empty())
                parts_.ignored.push_back(header[i]);
    }
    const char* Name() const override {
        return named_ ? "CSV with named columns" : "CSV with a date, low and high header";
    }
    ReadParts Parts() const override { return parts_; }

    bool Parse(std::string_view line, std::string& why) override {
        // A line of nothing but blanks and commas, such as ",,,", is accepted without adding a
        // record, so it is not counted as malformed.
        if (line.find_first_not_of(" \t,") == std::string_view::npos) return true;
        if (!SplitCsvLine(line, fields_)) {
            why = "a quoted field is not closed";
            return false;
        }
        // The rightmost chosen column sets the least width: columns 0, 4 and 3 need five fields.
        // This check guards the indexing below, and surplus fields are ignored.
        const int needed = std::max({columns_[0], columns_[1], columns_[2]}) + 1;
        if (static_cast<int>(fields_.size()) < needed) {
            why = "only " + std::to_string(fields_.size()) + " columns";
            return false;
        }
        int year = 0, month = 0, day = 0;
        const std::string& date = fields_[columns_[0]];
        if (!ParseDateText(date, year, month, day)) {
            why = "the date '" + date + "' is not YYYY-MM-DD or YYYYMMDD";
            return false;
        }
        const int dayOfYear = DayOfYear(year, month, day);
        // DayOfYear answers 0 for a date that does not exist, so a well-formed text such as
        // 2021-02-30 is stopped here.
        if (dayOfYear == 0) {
            why = "no such date " + date + " (or a year before 1583)";
            return false;
        }
        float values[2] = {0, 0};
        bool present[2] = {false, false};
        for (int k = 0; k < 2; ++k) {
            const std::string& text = fields_[columns_[1 + k]];
            // A missing value is no error: the other one is still stored, and a line with both
            // missing passes without adding anything.
            if (MissingText(text)) continue;
            if (!ParseDecimal(text, values[k])) {
                why = std::string(k == 0 ? "the low '" : "the high '") + text + "' is not a number";
                return false;
            }
            present[k] = true;
        }
        // Storing waits for a second loop so that an unreadable high cannot leave its day's low
        // behind from a line reported as skipped.
        for (int k = 0; k < 2; ++k) {
            if (!present[k]) continue;
            const int16_t stored = StoredTemperature(values[k], unit_);
            records_.Add(year, dayOfYear, k == 1, stored);
        }
        return true;
    }

private:
    std::array<int, 3> columns_;  // 0-based: date, low, high
    TemperatureUnit unit_;
    DailyRecords& records_;
    bool named_;
    ReadParts parts_;
    std::vector<std::string> fields_;
};

}  // namespace

// Expects text without surrounding blanks, which SplitCsvLine has already removed. Case does not
// matter, so "NaN" and "NULL" count as missing too.
bool MissingText(std::string_view text) {
    const std::string lower = LowerCase(text);
    return lower.empty() || lower == "na" || lower == "nan" || lower == "null";
}

// A choice made of digits is taken as a number even if a header column bears that name: "3" gives
// index 2, and "0" gives -1. A number beyond the header's width is let through, since the caller
// deals with that. `byNumber` also tells the caller which error message fits.
int ChosenColumn(const std::string& choice, const std::vector<std::string>& header,
                 bool& byNumber) {
    int number = 0;
    if (ParseDigits(choice, number)) {
        byNumber = true;
        return number >= 1 ? number - 1 : -1;
    }
    byNumber = false;
    const std::string lower = LowerCase(choice);
    for (size_t i = 0; i < header.size(); ++i)
        if (LowerCase(header[i]) == lower) return static_cast<int>(i);
    return -1;
}

// Uses the same lookups as MakeColumnParser does without chosen columns, so a header accepted here
// will have its three columns found there.
bool HeaderNamesColumns(const std::vector<std::string>& header) {
    return FindByNames(header, kDateNames) >= 0 && FindByNames(header, kLowNames) >= 0 &&
           FindByNames(header, kHighNames) >= 0;
}

std::unique_ptr<RecordParser> MakeColumnParser(const std::vector<std::string>& header,
                                               const std::optional<ColumnChoice>& columns,
                                               TemperatureUnit unit, DailyRecords& records,
                                               bool& headerIsData, std::string& error) {
    headerIsData = false;
    if (!columns) {
        const std::array<int, 3> found = {FindByNames(header, kDateNames),
                                          FindByNames(header, kLowNames),
                                          FindByNames(header, kHighNames)};
        if (found[0] < 0 || found[1] < 0 || found[2] < 0) {
            error = "the header names no date, low and high columns (use --columns)";
            return nullptr;
        }
        return std::make_unique<ColumnParser>(found, unit, records, false, header);
    }
    const std::string* choices[3] = {&columns->date, &columns->low, &columns->high};
    std::array<int, 3> chosen{};
    bool allNumbers = true;
    for (int k = 0; k < 3; ++k) {
        bool byNumber = false;
        chosen[k] = ChosenColumn(*choices[k], header, byNumber);
        // One choice by name is enough to prove that the first line is a header, since the name
        // was found in it. Only when all three are numbers does the question stay open.
        allNumbers = allNumbers && byNumber;
        if (chosen[k] < 0) {
            error = byNumber ? "column numbers count from 1"
                             : "no column '" + *choices[k] + "' in the header";
            return nullptr;
        }
    }
    if (allNumbers) {
        // A file without a header starts with data; one with a header has no date there.
        int year = 0, month = 0, day = 0;
        // With columns 1,2,3 a first line "2020-01-31,5,9" is data, while "day,low,high" is a
        // header. If the date column lies beyond the first line, that line is treated as a header.
        headerIsData = chosen[0] < static_cast<int>(header.size()) &&
                       ParseDateText(header[chosen[0]], year, month, day);
    }
    // The names are passed on only when the first line is a header wide enough for every chosen
    // column. Otherwise the parser gets an empty header and reports no column names.
    const bool named = !headerIsData && *std::max_element(chosen.begin(), chosen.end()) <
                                            static_cast<int>(header.size());
    return std::make_unique<ColumnParser>(chosen, unit, records, true,
                                          named ? header : std::vector<std::string>{});
}

}  // namespace zemro::hostcmd
