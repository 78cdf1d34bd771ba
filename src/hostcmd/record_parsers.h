// Parsers of the lines of each form of daily records (see daily_formats.h). Each takes
// one line at a time; a line it cannot read is refused with a reason and adds nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hostcmd/daily_formats.h"
#include "hostcmd/daily_records.h"

namespace zemro::hostcmd {

class RecordParser {
public:
    virtual ~RecordParser() = default;
    // False with `why` for a malformed line.
    virtual bool Parse(std::string_view line, std::string& why) = 0;
    virtual const char* Name() const = 0;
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

// Whether a header names a date, a low and a high column by the usual names.
bool HeaderNamesColumns(const std::vector<std::string>& header);

}  // namespace zemro::hostcmd
