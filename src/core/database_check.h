// Whether a file's bytes can be read as a built-up database: the one check every reader
// makes before it goes on, so that they all refuse and accept the same files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/database_file.h"

namespace zemro {

// Statistics, signature, options, palette, the most years, caption and credit line with
// their bytes 0: no database is longer.
inline constexpr int64_t kLongestDatabase =
    kDatabaseYearCountOffset + 1 + kDatabaseMaxYears + kCaptionLength + 1 + kCreditLineLength + 1;

// Empty when the bytes of a file of fileLength bytes can be read as a database; otherwise
// what is wrong, in the user's words ("the file is damaged at byte 1: not a database of
// this program"). Refused is what cannot be located:
// a file longer than any database, one that ends before its year count, a count byte
// outside 128..191, a year count past 207 or past the end of the file. Accepted is what
// a reader reads on: a palette byte that is no EGA colour (the entry keeps its colour),
// a caption or credit line without its byte 0 (read to the end of the file), longer
// lines (cut to their length), bytes after the credit line.
std::string DatabaseLayoutFault(std::span<const uint8_t> bytes, int64_t fileLength);

// Reads a database file (never more than the longest database) and checks it. A DOS
// error number when it cannot be read; otherwise 0, with fault empty when the bytes can
// be decoded and the words of what is wrong when not.
int ReadCheckedDatabase(std::string_view path, std::vector<uint8_t>& bytes, std::string& fault);

}  // namespace zemro
