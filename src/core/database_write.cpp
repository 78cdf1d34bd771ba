// Writing a built-up database file, and the byte codes of its values.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"

namespace zemro {

namespace {

constexpr std::string_view kSignature = "ZEMRO 3.0 ZM2D30";  // exactly 16 characters
constexpr uint8_t kFiller = 246;
// Half of the 366 slots, so marks fall at slots 183 and 366: two per level, eight per file.
constexpr int kSlotsPerMark = 183;

uint8_t Bit(int16_t flag, int bit) { return flag ? static_cast<uint8_t>(1 << bit) : 0; }

// 207 is the largest value that fits, since 207 + 48 = 255; negative values are written as 48.
uint8_t AsCharacter(int value) {  // value + 48, kept to one byte
    return static_cast<uint8_t>(std::clamp(value, 0, 207) + 48);
}

// The closing zero byte comes on top of limit, so a text takes at most limit + 1 bytes.
void AppendLine(std::vector<uint8_t>& bytes, const std::string& text, std::size_t limit) {
    const std::string cut = text.substr(0, std::min(limit, text.size()));
    bytes.insert(bytes.end(), cut.begin(), cut.end());
    bytes.push_back(0);
}

}  // namespace

// Maps -72..182 to 0..254 and keeps 255 for missing. The tables' -99 needs no test of its own, as
// it falls below -72. For example, 32 degrees F is PlotValue 51.2, rounds to 51 and is stored as
// 123. NaN is caught first because it has no integer to round to.
uint8_t EncodeDatabaseValue(float plotValue) {
    if (std::isnan(plotValue)) return 255;
    const int r = RoundHalfEven(plotValue);
    return r < -72 || r > 182 ? 255 : static_cast<uint8_t>(r + 72);
}

// Three bits for each count under a top bit that is always set: high 5 and low 3 give 128 + 40 + 3
// = 171.
uint8_t EncodeCountByte(int lowCount, int highCount) {
    return static_cast<uint8_t>(128 + 8 * std::clamp(highCount, 0, 7) + std::clamp(lowCount, 0, 7));
}

uint8_t EncodePaletteByte(int colour) { return AsCharacter(std::clamp(colour, 0, 63)); }

std::array<uint8_t, 16> EncodeDatabaseOptions(const DatabaseOptions& o) {
    std::array<uint8_t, 16> block;
    // Bytes 3 to 15 carry no option and keep this filler.
    block.fill(kFiller);
    block[0] = static_cast<uint8_t>((o.colourScheme & 3) | Bit(o.scaleFahrenheit, 2) |
                                    Bit(o.scaleCelsius, 3) | Bit(o.line65Off, 4) |
                                    Bit(o.degreeDaysOff, 5) | Bit(o.historicalOff, 6) |
                                    Bit(o.captionOff, 7));
    block[1] = static_cast<uint8_t>(Bit(o.footnoteOff, 0) | Bit(o.basisOff, 1));
    block[2] = AsCharacter(o.coloursMenuItem);
    return block;
}

// The count byte goes before the years but is known only after filtering, so the years are
// gathered in kept first. A year outside 1795..2050 would not fit one byte as an offset; it is
// skipped and does not use up a place. 1990 is stored as 195.
void AppendDatabaseYears(std::vector<uint8_t>& bytes, std::span<const int16_t> years) {
    std::vector<uint8_t> kept;
    for (const int year : years) {
        if (year < 1795 || year > 2050) continue;
        if (static_cast<int>(kept.size()) == kDatabaseMaxYears) break;
        kept.push_back(static_cast<uint8_t>(year - 1795));
    }
    bytes.push_back(AsCharacter(static_cast<int>(kept.size())));
    bytes.insert(bytes.end(), kept.begin(), kept.end());
}

// Builds the whole file in memory and hands it over in one ReplaceFile call, whose result is
// returned. The order of the appends is the file's layout.
int WriteDatabase(std::string_view path, const ProgressStep& mark) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kDatabaseYearCountOffset + 1 + kDatabaseMaxYears + 104);

    for (int level = 0; level < kSmoothingLevels; ++level) {
        for (int slot = 1; slot <= 366; ++slot) {
            const HistoricalEntry& e = HistoricalTable[level][slot];
            bytes.push_back(EncodeCountByte(e.lowCount, e.highCount));
            bytes.push_back(EncodeDatabaseValue(e.low));
            bytes.push_back(EncodeDatabaseValue(e.high));
            bytes.push_back(EncodeDatabaseValue(e.median));
            if (slot % kSlotsPerMark == 0 && mark) mark();
        }
    }

    bytes.insert(bytes.end(), kSignature.begin(), kSignature.end());

    const SettingsRecord& s = Settings;
    const std::array<uint8_t, 16> options = EncodeDatabaseOptions(
        {s.ColourScheme, s.ScaleFahrenheit, s.ScaleCelsius, s.Line65Off, s.DegreeDaysOff,
         s.HistoricalOff, s.CaptionOff, s.FootnoteOff, s.BasisOff, ColoursMenuItem});
    bytes.insert(bytes.end(), options.begin(), options.end());

    for (int16_t colour : GraphPalette) bytes.push_back(EncodePaletteByte(colour));

    const std::span<const int16_t> years(BasisYears.years);
    // Entry 0, the current year, is not written. The empty test is needed because subspan(1) of an
    // empty span is undefined.
    AppendDatabaseYears(bytes, years.empty() ? years : years.subspan(1));

    AppendLine(bytes, s.Caption.Trimmed(), kCaptionLength);
    AppendLine(bytes, s.CreditLine.Trimmed(), kCreditLineLength);

    return pc::ReplaceFile(path, bytes);
}

}  // namespace zemro
