// The built-up database file <code><nn>ZM.DBS: historical daily statistics of a locality
// with the options, palette, years, caption and credit line of its graph. The
// preferences file has the same layout.
//
// Layout, byte offsets from 0:
//      0..5855  statistics: for smoothing level 0..3, for day slot 1..366, 4 bytes:
//               count byte (128 + 8 * high count + low count), low, high, median
//   5856..5871  signature text, not read back
//   5872..5887  options: byte 0 bits 0-1 ColourScheme, bit 2 ScaleFahrenheit, bit 3
//               ScaleCelsius, bit 4 Line65Off, bit 5 DegreeDaysOff, bit 6 HistoricalOff,
//               bit 7 CaptionOff; byte 1 bit 0 FootnoteOff, bit 1 BasisOff; byte 2 the
//               colours-menu item + 48; bytes 3..15 filler 246
//   5888..5903  palette: EGA colour of attribute 0..15, each + 48
//   5904        year count n + 48
//   5905..      n years, each year - 1795
//   then        caption (up to 45 characters) and a byte 0, credit line (up to 57) and 0
// A value byte is a PlotValue rounded (halves to even) + 72 when that lies in -72..182,
// else 255 (missing).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_file_names.h"
#include "core/temperature.h"

namespace zemro {

inline constexpr int kDatabaseStatisticsBytes = 4 * 366 * 4;
inline constexpr int kDatabaseHeaderOffset = kDatabaseStatisticsBytes;  // signature
inline constexpr int kDatabaseYearCountOffset = kDatabaseHeaderOffset + 48;
inline constexpr int kDatabaseMaxYears = 207;  // the count must fit one byte
inline constexpr int kCaptionLength = 45;
inline constexpr int kCreditLineLength = 57;

// How far a reader got.
enum class DatabaseRead {
    Complete,    // the whole layout was there
    Short,       // the file ended early: what it held was read, the rest left as it was
    Withdrawn,   // RunFlag was cleared (Esc) while reading
    Unreadable,  // the file could not be opened or read
};

uint8_t EncodeDatabaseValue(float plotValue);
inline float DecodeDatabaseValue(uint8_t byte) {
    return byte == 255 ? static_cast<float>(NonTemperature) : static_cast<float>(byte - 72);
}
uint8_t EncodeCountByte(int lowCount, int highCount);
// A palette entry: the EGA colour (kept to 0..63) + 48.
uint8_t EncodePaletteByte(int colour);

// The graph options of the options block; a flag is set when non-zero.
struct DatabaseOptions {
    int16_t colourScheme = 0;  // 0..2
    int16_t scaleFahrenheit = 0;
    int16_t scaleCelsius = 0;
    int16_t line65Off = 0;
    int16_t degreeDaysOff = 0;
    int16_t historicalOff = 0;
    int16_t captionOff = 0;
    int16_t footnoteOff = 0;
    int16_t basisOff = 0;
    int16_t coloursMenuItem = 0;
};
std::array<uint8_t, 16> EncodeDatabaseOptions(const DatabaseOptions& options);

// Appends the year count and the year bytes: only years 1795..2050, at most
// kDatabaseMaxYears of them, in their order.
void AppendDatabaseYears(std::vector<uint8_t>& bytes, std::span<const int16_t> years);

// The caller's progress display of a long read or write, called at each of its steps.
using ProgressStep = std::function<void()>;

// Writes the whole file from HistoricalTable, the options fields of Settings,
// GraphPalette, ColoursMenuItem, BasisYears from entry 1 (years 1795..2050 only) and
// Settings' Caption and CreditLine. The file is replaced atomically: a failure leaves the
// old file whole. Calls mark after every 183 day slots written (eight times in all). A DOS
// error number or 0.
int WriteDatabase(std::string_view path, const ProgressStep& mark = {});

// Reads the statistics from the current position of the open file into HistoricalTable,
// calling mark every progressStep day slots (0: never). Slots past the end of a short
// file are missing. Stops when RunFlag is cleared (the Esc trap).
DatabaseRead ReadDatabaseStatistics(int handle, int progressStep, const ProgressStep& mark = {});
// The same from bytes already read: the statistics are the first kDatabaseStatisticsBytes.
DatabaseRead DecodeDatabaseStatistics(std::span<const uint8_t> bytes, int progressStep,
                                      const ProgressStep& mark = {});

// Reads what follows the statistics, the open file positioned at the signature: the
// options into Settings (the two scale bits into scaleF and scaleC instead), the palette,
// the years (with workingYear non-zero, BasisYears becomes the working year followed by
// the database's years; with 0 the years are skipped), then Caption and CreditLine,
// each up to its byte 0 and cut to its length, calling busyStep at each reading step.
// A line without its byte 0 is read to the end of the file (a credit line after it is
// empty) and the result is Short; other fields a short file does not hold are left as
// they were. Closes the file.
DatabaseRead ReadDatabaseHeader(int handle, int workingYear, int16_t& scaleF, int16_t& scaleC,
                                const ProgressStep& busyStep = {});
// The same from the bytes that follow the statistics, already read.
DatabaseRead DecodeDatabaseHeader(std::span<const uint8_t> bytes, int workingYear, int16_t& scaleF,
                                  int16_t& scaleC, const ProgressStep& busyStep = {});

// The years of a database straight from its year count and year bytes.
DatabaseRead ReadDatabaseYearList(std::string_view path, std::vector<int16_t>& years);

}  // namespace zemro
