// Parsers of the lines of each form of daily records (see daily_formats.h). Each takes
// one line at a time; a line it cannot read is refused with a reason and adds nothing.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hostcmd/daily_formats.h"
#include "hostcmd/daily_records.h"

namespace zemro::hostcmd {

// What of a file the import read and what it passed over, for the summary: the header's
// columns of a CSV, the elements of the GHCN forms (none for a CSV without a header).
struct ReadParts {
    const char* kind = "columns";
    std::vector<std::string> used, ignored;
};

class RecordParser {
public:
    virtual ~RecordParser() = default;
    // False with `why` for a malformed line.
    virtual bool Parse(std::string_view line, std::string& why) = 0;
    virtual const char* Name() const = 0;
    // The parts of the lines parsed so far.
    virtual ReadParts Parts() const = 0;
};

// The elements of GHCN lines other than TMIN and TMAX, each noted once in the order seen.
class OtherElements {
public:
    void Note(std::string_view element) {
        if (element == last_) return;
        last_ = element;
        if (std::find(seen_.begin(), seen_.end(), element) == seen_.end())
            seen_.emplace_back(element);
    }
    const std::vector<std::string>& Seen() const { return seen_; }

private:
    std::string last_;
    std::vector<std::string> seen_;
};

// Whether a first line looks like each GHCN form.
bool LooksLikeDlyLine(std::string_view line);
bool LooksLikeGhcnCsvLine(std::string_view line);

std::unique_ptr<RecordParser> MakeDlyParser(DailyRecords& records);
std::unique_ptr<RecordParser> MakeGhcnCsvParser(DailyRecords& records);

// The header or column form. `header` holds the fields of the first line. With no
// `columns` the names of the header choose them; otherwise the columns named there (by
// name in the header, or by number, in which case a first line whose date does not read
// is taken as a header). nullptr with `error` when the columns cannot be found; a
// parser whose first line is data reads it through Parse as well.
std::unique_ptr<RecordParser> MakeColumnParser(const std::vector<std::string>& header,
                                               const std::optional<ColumnChoice>& columns,
                                               TemperatureUnit unit, DailyRecords& records,
                                               bool& headerIsData, std::string& error);

// A column given on the command line: a 1-based number (byNumber), or a name in the
// header, in any case; its 0-based index, or -1 when there is no such column.
int ChosenColumn(const std::string& choice, const std::vector<std::string>& header, bool& byNumber);

// Whether a field stands for a missing value: empty, NA, NaN or null, in any case.
bool MissingText(std::string_view text);

// Whether a header names a date, a low and a high column by the usual names.
bool HeaderNamesColumns(const std::vector<std::string>& header);

}  // namespace zemro::hostcmd
