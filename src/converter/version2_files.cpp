// Converting version-2 yearly files and databases.
#include "converter/version2_files.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

#include "core/annual_file.h"
#include "core/database_file.h"

namespace zemro {

namespace {

// The 16 EGA palette values of converted databases, two decimal digits each. (New
// graphs of the main program differ in entry 11.)
constexpr std::string_view kConverterPalette = "08204338445554473962390000000000";
constexpr std::size_t kSignatureBytes = 16;
constexpr int kSlotsPerMark = 10;
constexpr int kValuesPerMark = 20;

// Little-endian reading of an old file, never past its end.
struct OldReader {
    std::span<const uint8_t> bytes;
    std::size_t at = 0;

    std::size_t Left() const { return bytes.size() - at; }

    int16_t Integer() {
        const auto value = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
        at += 2;
        return static_cast<int16_t>(value);
    }

    float Real() {
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | bytes[at + i];
        at += 4;
        return std::bit_cast<float>(value);
    }
};

// One text of the old file's tail up to its byte 0 (passed) or the file's end, at most
// `limit` characters of it, then a byte 0.
void AppendOldLine(OldReader& reader, std::size_t limit, std::vector<uint8_t>& out) {
    for (std::size_t length = 0; reader.Left() > 0;) {
        const uint8_t byte = reader.bytes[reader.at++];
        if (byte == 0) break;
        if (length++ < limit) out.push_back(byte);
    }
    out.push_back(0);
}

void Call(const std::function<void()>& f) {
    if (f) f();
}

void Call(const std::function<void(int)>& f, int level) {
    if (f) f(level);
}

}  // namespace

ConvertedYear ConvertOldYear(std::span<const uint8_t> old,
                             const std::function<void()>& everyTwenty) {
    ConvertedYear result;
    OldReader reader{old};
    result.bytes.reserve(old.size() / 2);
    for (int count = 1; reader.Left() >= 2; ++count) {
        const int16_t t = reader.Integer();
        uint8_t byte = kAnnualMissingByte;
        if (!EncodeAnnualTemperature(t, byte)) {
            byte = kAnnualMissingByte;
            ++result.storedMissing;
        }
        result.bytes.push_back(byte);
        if (count % kValuesPerMark == 0) Call(everyTwenty);
    }
    return result;
}

ConvertedBase ConvertOldBase(std::span<const uint8_t> old, const BaseProgress& progress) {
    ConvertedBase result;
    std::vector<uint8_t>& out = result.bytes;
    if (old.size() < kOldStatisticsBytes) return result;
    out.reserve(kDatabaseYearCountOffset + old.size() - kOldStatisticsBytes);
    OldReader reader{old};

    for (int level = 0; level < 4; ++level) {
        Call(progress.levelBegins, level);
        for (int slot = 1; slot <= 366; ++slot) {
            const int lowCount = reader.Integer();
            const int highCount = reader.Integer();
            out.push_back(EncodeCountByte(lowCount, highCount));
            for (int value = 0; value < 3; ++value)
                out.push_back(EncodeDatabaseValue(reader.Real()));
            if (slot % kSlotsPerMark == 0) Call(progress.tenSlots);
        }
        Call(progress.levelEnds, level);
    }

    const std::size_t signature = std::min(kSignatureBytes, reader.Left());
    out.insert(out.end(), old.begin() + reader.at, old.begin() + reader.at + signature);
    out.insert(out.end(), kSignatureBytes - signature, ' ');
    reader.at += signature;

    DatabaseOptions options;
    options.scaleFahrenheit = -1;
    options.coloursMenuItem = 1;
    const std::array<uint8_t, 16> block = EncodeDatabaseOptions(options);
    out.insert(out.end(), block.begin(), block.end());

    for (std::size_t i = 0; i < kConverterPalette.size(); i += 2) {
        const int value = (kConverterPalette[i] - '0') * 10 + (kConverterPalette[i + 1] - '0');
        out.push_back(EncodePaletteByte(value));
    }

    std::vector<int16_t> years;
    const int count = reader.Left() >= 2 ? reader.Integer() : 0;
    int storable = 0;
    for (int i = 0; i < count && reader.Left() >= 2; ++i) {
        years.push_back(reader.Integer());
        if (years.back() >= 1795 && years.back() <= 2050) ++storable;
    }
    AppendDatabaseYears(out, years);
    result.droppedYears = std::max(storable - kDatabaseMaxYears, 0);

    reader.at += std::min<std::size_t>(2, reader.Left());  // the unused integer
    // The caption and credit line, each up to its byte 0 or the end of the file, cut to
    // their lengths and always ended by a byte 0, so that every reader takes the file.
    AppendOldLine(reader, kCaptionLength, out);
    AppendOldLine(reader, kCreditLineLength, out);
    return result;
}

}  // namespace zemro
