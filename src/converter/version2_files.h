// The data files of version 2 and their conversion to the present formats.
//
// Old yearly file <code><year>.WEA: 16-bit little-endian signed values, low and high of
// each day in turn, whole degrees F, -99 missing; 1460 bytes (365 days) or 1464 (366).
//
// Old database <code>BASE.DAT, byte offsets from 0:
//       0..23423  statistics: for smoothing level 0..3, for day slot 1..366, 16 bytes:
//                 low count, high count (16-bit integers), low, high, median (4-byte
//                 reals, already PlotValues)
//   23424..23439  signature text
//   23440..23441  year count n (16-bit integer), then n years (16-bit integers)
//   next 2 bytes  not used
//   the rest      caption and credit line, each ended by a byte 0
// All integers little-endian; the reals are IEEE single precision, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace zemro {

inline constexpr std::size_t kOldYearBytes = 1460;
inline constexpr std::size_t kOldLeapYearBytes = 1464;
inline constexpr std::size_t kOldStatisticsBytes = 23424;
// Statistics, signature, a count and the most years a 16-bit count can give, the unused
// integer, caption and credit line with their bytes 0: no old database is longer.
inline constexpr std::size_t kLongestOldBase =
    kOldStatisticsBytes + 16 + 2 + 2 * 32767 + 2 + 46 + 58;

// A yearly file converted to an annual file.
struct ConvertedYear {
    std::vector<uint8_t> bytes;
    int storedMissing = 0;  // values the annual file cannot hold, stored as missing
};

// One byte per value: 156 - t, or 255 for -99 and for a value outside -98..156 (those
// are counted). everyTwenty is called after every 20 values. The caller checks the
// length first; an odd last byte is ignored.
ConvertedYear ConvertOldYear(std::span<const uint8_t> old,
                             const std::function<void()>& everyTwenty = {});

// The progress of a database conversion.
struct BaseProgress {
    std::function<void(int level)> levelBegins;  // smoothing level 0..3
    std::function<void()> tenSlots;              // after every 10 day slots
    std::function<void(int level)> levelEnds;
};

// A database converted to a built-up database.
struct ConvertedBase {
    std::vector<uint8_t> bytes;
    int droppedYears = 0;  // years from 1795 to 2050 beyond the most a database holds
};

// A database of at least kOldStatisticsBytes bytes converted to a built-up database:
// the statistics as count and value bytes, the signature, the options block (colour
// scheme 0, the Fahrenheit scale, everything shown, colours-menu item 1), the
// converter's palette, the years from 1795 to 2050 (the first kDatabaseMaxYears of
// them), then the caption and credit line of the old file, each cut to its length (45,
// 57) and ended by a byte 0 also when the old file ends first. A signature cut short by
// the file's end is padded with blanks; a year count larger than the file holds stops at
// its end.
ConvertedBase ConvertOldBase(std::span<const uint8_t> old, const BaseProgress& progress = {});

}  // namespace zemro
