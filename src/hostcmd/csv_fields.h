// Splitting a line of comma-separated values: fields may be quoted ("a, b" is one
// field, "" inside quotes is one quote); blanks around a field are not part of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemro::hostcmd {

// The fields of one line into `fields` (reused between calls). False for a quote that
// is never closed.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields);

// Lower-case ASCII copy, for matching column names.
std::string LowerCase(std::string_view text);

}  // namespace zemro::hostcmd
