// A year's daily lows and highs as a six-page printout and as a text file, made from the
// day table and month summary that the data-entry screen holds in memory.
#pragma once

#include <string_view>

#include "core/entry_records.h"

namespace zemro {

// Prints the year of the annual file at `path` (its last twelve characters are the file
// name, e.g. MNOQ1992.ZMS) on the printer of Settings after asking the user. The file's
// year becomes the working year. Leaves the screen for the caller to redraw.
void PrintYear(const EntryDayTable& days, const MonthSummaryTable& summary, std::string_view path);

// Writes the same year as a text file DataDirectory + code + year + ".ZMF" (degrees F)
// or ".ZMC" (degrees C) after asking the user, asking again before replacing one.
void FileYear(const EntryDayTable& days, const MonthSummaryTable& summary, std::string_view path);

}  // namespace zemro
