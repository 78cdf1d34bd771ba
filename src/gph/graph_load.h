// Loading the graph of an existing database: its current year's annual file into
// CurrentYearTable, then the database file into HistoricalTable, BasisYears, the graph
// options, palette, caption and credit line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/database_file.h"

namespace zemro {

// Reads the annual file by day slots into CurrentYearTable (February 29 of a 732-byte
// file to slot 366; a common year's slot 366 stays missing), printing character 1 at
// the cursor every progressStep days (0: none). A DOS error number or 0.
int ReadCurrentYear(std::string_view path, int progressStep = 0);

// The database alone: checked whole before any of it is taken (ReadCheckedDatabase), so
// that a file the text reports refuse is refused here too, with their words in `fault`
// (the DOS error's text, or what is wrong with the layout) and Unreadable. Otherwise the
// statistics (with progressMarks, a mark every 183 slots) and the header with
// currentYear as entry 0 of BasisYears; the database's scale flags come back in scaleF
// and scaleC. Complete also when a line lacks its byte 0 (read to the end of the file).
// Esc (RunFlag cleared) stops it: Withdrawn.
DatabaseRead LoadDatabaseFile(std::string_view databasePath, int16_t currentYear, int16_t& scaleF,
                              int16_t& scaleC, std::string& fault, bool progressMarks);

// The current year (a mark every 45 days), then the database as LoadDatabaseFile with its
// marks, its words in `fault` when given. A current year that cannot be read is
// Unreadable with `fault` empty.
DatabaseRead LoadDatabaseGraph(std::string_view databasePath, std::string_view yearPath,
                               int16_t currentYear, int16_t& scaleF, int16_t& scaleC,
                               std::string* fault = nullptr);

}  // namespace zemro
