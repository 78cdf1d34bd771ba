/*
 * Reads a CSV of daily normals into a table with one slot for each day of a common year. The first
 * usable line goes to ChooseLayout, which settles the columns and units; the rows after it go to
 * ReadRow, which either fills a day or says why it cannot. Trouble before a layout is known ends
 * the reading, while a bad row after it is counted, reported and skipped. ReadNormalsFile keeps
 * the line number of each day's row, by which a second row for the day is found.
 */
#include "hostcmd/normals_file.h"

#include <algorithm>

#include "core/temperature.h"
#include "hostcmd/csv_fields.h"
#include "hostcmd/daily_records.h"
#include "hostcmd/line_reader.h"
#include "hostcmd/record_parsers.h"
#include "hostcmd/text_numbers.h"

namespace zemro::hostcmd {
namespace {

// NOAA's daily normals: the columns by their header names, in lower case.
constexpr const char* kNoaaDate = "date";
constexpr const char* kNoaaLow = "dly-tmin-normal";
constexpr const char* kNoaaHigh = "dly-tmax-normal";
// NOAA's special values: missing, or not computed for want of data.
constexpr int kNoaaSpecials[] = {-9999, -8888, -7777, -6666, -5555};
// The days of a common year are numbered by this one.
constexpr int kCommonYear = 2001;

// `name` must be in lower case, as only the header's side is converted. The first match wins; -1
// means no such column.
int FindColumn(const std::vector<std::string>& header, const char* name) {
    for (size_t i = 0; i < header.size(); ++i)
        if (LowerCase(header[i]) == name) return static_cast<int>(i);
    return -1;
}

// "MM-DD" (or "M-D"), or a whole date whose year is passed over.
bool ParseMonthDay(std::string_view text, int& month, int& day) {
    // The numbers are not checked against the calendar here: 02-30 can be split into month and
    // day, and it is DayOfYear in ReadRow that turns it down.
    int year = 0;
    if (ParseDateText(text, year, month, day)) return true;
    const size_t dash = text.find('-');
    return dash != std::string_view::npos && ParseDigits(text.substr(0, dash), month) &&
           ParseDigits(text.substr(dash + 1), day);
}

// A special value counts only as a whole number: -9999 and -9999.0 are missing, but -9999.5, which
// the cast also cuts to -9999, is not.
bool MissingNormal(std::string_view text) {
    if (MissingText(text)) return true;
    float value = 0;
    return ParseDecimal(text, value) &&
           std::find(std::begin(kNoaaSpecials), std::end(kNoaaSpecials), static_cast<int>(value)) !=
               std::end(kNoaaSpecials) &&
           value == static_cast<int>(value);
}

// What ReadRow needs to know about the file. The units are always set once ChooseLayout has
// returned true.
struct Layout {
    std::array<int, 3> columns{};  // date, low, high, 0-based
    std::optional<TemperatureUnit> units;
    bool headerIsData = false;
};

// The layout the first line starts; false with outcome and error set.
bool ChooseLayout(const std::vector<std::string>& first, const ReadOptions& options,
                  NormalsTable& table, Layout& layout, ReadOutcome& outcome, std::string& error) {
    layout.units = options.units;
    if (options.columns) {
        const std::string* choices[3] = {&options.columns->date, &options.columns->low,
                                         &options.columns->high};
        bool allNumbers = true;
        for (int k = 0; k < 3; ++k) {
            bool byNumber = false;
            // A negative column means that the choice cannot be used; `byNumber` tells which of
            // the two messages fits.
            layout.columns[k] = ChosenColumn(*choices[k], first, byNumber);
            allNumbers = allNumbers && byNumber;
            if (layout.columns[k] < 0) {
                outcome = ReadOutcome::Failed;
                error = byNumber ? "column numbers count from 1"
                                 : "no column '" + *choices[k] + "' in the header";
                return false;
            }
        }
        int month = 0, day = 0;
        // Only columns chosen by number can do without a header. With --columns=1,2,3 a first line
        // of "01-01,20,35" is a day's row, while "DAY,LO,HI" has no date in its first field and is
        // a header.
        layout.headerIsData = allNumbers && layout.columns[0] < static_cast<int>(first.size()) &&
                              ParseMonthDay(first[layout.columns[0]], month, day);
        table.format = "normals CSV with named columns";
    } else {
        layout.columns = {FindColumn(first, kNoaaDate), FindColumn(first, kNoaaLow),
                          FindColumn(first, kNoaaHigh)};
        if (layout.columns[0] < 0 || layout.columns[1] < 0 || layout.columns[2] < 0) {
            outcome = ReadOutcome::UnknownFormat;
            error =
                "not NOAA daily normals (DATE, DLY-TMIN-NORMAL and DLY-TMAX-NORMAL columns); name "
                "the "
                "columns of another layout with --columns=DATE,LOW,HIGH";
            return false;
        }
        // An explicit --units wins even for this layout.
        if (!layout.units) layout.units = TemperatureUnit::Fahrenheit;
        table.format = "NOAA daily normals";
    }
    // Reached without units only when the columns were named by the user, since the other layout
    // has its default by now.
    if (!layout.units) {
        outcome = ReadOutcome::NeedsUnits;
        error = "normals of this layout do not say their units: give --units=C or --units=F";
        return false;
    }
    if (!layout.headerIsData) {
        table.used = {first[layout.columns[0]], first[layout.columns[1]], first[layout.columns[2]]};
        for (size_t i = 0; i < first.size(); ++i) {
            const bool used = std::find(layout.columns.begin(), layout.columns.end(),
                                        static_cast<int>(i)) != layout.columns.end();
            // Header fields without a name are not listed, as there would be nothing to show.
            if (!used && !first[i].empty()) table.ignored.push_back(first[i]);
        }
    }
    return true;
}

// One row into the table; false with `why` for a bad row.
bool ReadRow(const std::vector<std::string>& fields, const Layout& layout,
             std::array<int64_t, 366>& lineOf, int64_t line, NormalsTable& table,
             std::string& why) {
    // The rightmost column in use decides: with columns 0, 3 and 5 a row needs six fields. This
    // guards the indexing below; further fields do no harm.
    const int needed = *std::max_element(layout.columns.begin(), layout.columns.end()) + 1;
    if (static_cast<int>(fields.size()) < needed) {
        why = "only " + std::to_string(fields.size()) + " columns";
        return false;
    }
    const std::string& date = fields[layout.columns[0]];
    int month = 0, day = 0;
    if (!ParseMonthDay(date, month, day)) {
        why = "the date '" + date + "' is not MM-DD";
        return false;
    }
    // Must come before DayOfYear, for which 2001 has no such day and the row would count as bad.
    // The row's values are not looked at and it is not added to `rows`.
    if (month == 2 && day == 29) {
        table.leapDay = true;
        return true;
    }
    const int dayOfYear = DayOfYear(kCommonYear, month, day);
    if (dayOfYear == 0) {
        why = "no such day " + date;
        return false;
    }
    // Lines count from 1, so 0 means that no row has been taken for the day. A row refused further
    // down leaves the 0 in place, and a later row may still fill the day.
    if (lineOf[dayOfYear] != 0) {
        why = "a second row for " + date + " (the first is line " +
              std::to_string(lineOf[dayOfYear]) + ")";
        return false;
    }
    int16_t values[2] = {NonTemperature, NonTemperature};
    for (int k = 0; k < 2; ++k) {
        const std::string& text = fields[layout.columns[1 + k]];
        // The value stays NonTemperature and the row is still good, so a day may have just a low
        // or just a high.
        if (MissingNormal(text)) continue;
        float typed = 0;
        if (!ParseDecimal(text, typed)) {
            why = std::string(k == 0 ? "the low '" : "the high '") + text + "' is not a number";
            return false;
        }
        // Converted before the limits are tested, since these are in degrees F: 70 in a Celsius
        // file is 158 and is refused, though the number itself looks small enough.
        values[k] = StoredTemperature(typed, *layout.units);
        if (values[k] < kAnnualLowest || values[k] > kAnnualHighest) {
            why = std::string(k == 0 ? "the low " : "the high ") + text +
                  " cannot be typed in (-98 to 156 degrees F)";
            return false;
        }
    }
    // Nothing is stored until both values have passed, so a bad high never leaves its low behind.
    lineOf[dayOfYear] = line;
    table.days[dayOfYear] = {values[0], values[1]};
    ++table.rows;
    return true;
}

}  // namespace

ReadOutcome ReadNormalsFile(const std::string& path, const ReadOptions& options,
                            NormalsTable& table, std::ostream& warnings, std::string& error) {
    // Whatever the caller's table held is dropped, and days without a row stay NonTemperature.
    table = {};
    table.days.fill({NonTemperature, NonTemperature});
    LineReader reader;
    if (!reader.Open(path, error)) return ReadOutcome::Failed;
    std::optional<Layout> layout;
    std::array<int64_t, 366> lineOf{};
    std::vector<std::string> fields;
    std::string_view line;
    std::string why;
    // A branch that sets `why` falls through to the handling of bad lines at the end of the loop;
    // a good or empty line leaves by `continue`.
    while (reader.Next(line)) {
        if (reader.LineTooLong()) {
            why = "a line of more than " + std::to_string(kLongestLine) + " bytes";
        } else if (line.find_first_not_of(" \t,") == std::string_view::npos) {
            // Blank lines and rows of bare commas are not bad rows, and they may stand before the
            // header.
            continue;
        } else if (!SplitCsvLine(line, fields)) {
            why = "a quoted field is not closed";
        } else if (!layout) {
            Layout chosen;
            ReadOutcome outcome = ReadOutcome::Read;
            if (!ChooseLayout(fields, options, table, chosen, outcome, error)) {
                error = path + ": " + error;
                return outcome;
            }
            layout = chosen;
            // A header is finished with here; a first line that is data goes on to ReadRow like
            // any other row.
            if (!layout->headerIsData) continue;
            if (ReadRow(fields, *layout, lineOf, reader.LineNumber(), table, why)) continue;
        } else if (ReadRow(fields, *layout, lineOf, reader.LineNumber(), table, why)) {
            continue;
        }
        // Without a layout there is no telling what the columns are, so an unreadable first line
        // condemns the whole file.
        if (!layout) {
            error = path + ": not a CSV of daily normals (" + why + " on line " +
                    std::to_string(reader.LineNumber()) + ")";
            return ReadOutcome::UnknownFormat;
        }
        ++table.badRows;
        warnings << path << ':' << reader.LineNumber() << ": " << why << ", skipped\n";
    }
    // Counts every line read, the header, blank and bad ones included.
    table.lines = reader.LineNumber();
    // Next returns false both at the end and on an error, so the two are told apart here. A file
    // that broke off is Failed even if rows were already taken from it.
    if (!reader.Error().empty()) {
        error = path + ": " + reader.Error();
        return ReadOutcome::Failed;
    }
    // A file of nothing but blank lines ends here too.
    if (!layout) {
        error = path + ": the file is empty";
        return ReadOutcome::UnknownFormat;
    }
    return ReadOutcome::Read;
}

}  // namespace zemro::hostcmd
