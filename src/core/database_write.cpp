// Writing a built-up database file, and the byte codes of its values.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "pc/dos.h"
#include "pc/text_screen.h"

namespace zemro {

namespace {

constexpr std::string_view kSignature = "ZEMRO 3.0 ZM2D30";  // exactly 16 characters
constexpr uint8_t kFiller = 246;
constexpr int kSlotsPerMark = 183;

uint8_t Bit(int16_t flag, int bit) { return flag ? static_cast<uint8_t>(1 << bit) : 0; }

uint8_t AsCharacter(int value) {  // value + 48, kept to one byte
    return static_cast<uint8_t>(std::clamp(value, 0, 207) + 48);
}

void AppendLine(std::vector<uint8_t>& bytes, const std::string& text, std::size_t limit) {
    const std::string cut = text.substr(0, std::min(limit, text.size()));
    bytes.insert(bytes.end(), cut.begin(), cut.end());
    bytes.push_back(0);
}

}  // namespace

DatabaseMarkFunction DatabaseGraphicsMark = PrintTextMark;

void PrintTextMark(int) { pc::Print("\x01"); }

uint8_t EncodeDatabaseValue(float plotValue) {
    if (std::isnan(plotValue)) return 255;
    const int r = RoundHalfEven(plotValue);
    return r < -72 || r > 182 ? 255 : static_cast<uint8_t>(r + 72);
}

float DecodeDatabaseValue(uint8_t byte) {
    return byte == 255 ? static_cast<float>(NonTemperature) : static_cast<float>(byte - 72);
}

uint8_t EncodeCountByte(int lowCount, int highCount) {
    return static_cast<uint8_t>(128 + 8 * std::clamp(highCount, 0, 7) + std::clamp(lowCount, 0, 7));
}

int WriteDatabase(std::string_view path, int progressX) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kDatabaseYearCountOffset + 1 + kDatabaseMaxYears + 104);

    for (int level = 0; level < kSmoothingLevels; ++level) {
        for (int slot = 1; slot <= 366; ++slot) {
            const HistoricalEntry& e = HistoricalTable[level][slot];
            bytes.push_back(EncodeCountByte(e.lowCount, e.highCount));
            bytes.push_back(EncodeDatabaseValue(e.low));
            bytes.push_back(EncodeDatabaseValue(e.high));
            bytes.push_back(EncodeDatabaseValue(e.median));
            if (slot % kSlotsPerMark != 0) continue;
            if (progressX >= 0) {
                DatabaseGraphicsMark(progressX);
                progressX += 8;
            } else {
                PrintTextMark(progressX);
            }
        }
    }

    bytes.insert(bytes.end(), kSignature.begin(), kSignature.end());

    const SettingsRecord& s = Settings;
    bytes.push_back(static_cast<uint8_t>((s.ColourScheme & 3) | Bit(s.ScaleFahrenheit, 2) |
                                         Bit(s.ScaleCelsius, 3) | Bit(s.Line65Off, 4) |
                                         Bit(s.DegreeDaysOff, 5) | Bit(s.HistoricalOff, 6) |
                                         Bit(s.CaptionOff, 7)));
    bytes.push_back(static_cast<uint8_t>(Bit(s.FootnoteOff, 0) | Bit(s.BasisOff, 1)));
    bytes.push_back(AsCharacter(ColoursMenuItem));
    bytes.insert(bytes.end(), 13, kFiller);

    for (int16_t colour : GraphPalette) bytes.push_back(AsCharacter(std::clamp<int>(colour, 0, 63)));

    std::vector<uint8_t> years;
    for (std::size_t i = 1; i < BasisYears.years.size(); ++i) {
        const int year = BasisYears.years[i];
        if (year < 1795 || year > 2050) continue;
        if (static_cast<int>(years.size()) == kDatabaseMaxYears) break;
        years.push_back(static_cast<uint8_t>(year - 1795));
    }
    bytes.push_back(AsCharacter(static_cast<int>(years.size())));
    bytes.insert(bytes.end(), years.begin(), years.end());

    AppendLine(bytes, s.Caption.Trimmed(), kCaptionLength);
    AppendLine(bytes, s.CreditLine.Trimmed(), kCreditLineLength);

    return pc::ReplaceFile(path, bytes);
}

}  // namespace zemro
