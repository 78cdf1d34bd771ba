// Reading a built-up database file: statistics, header, year list.
#include <algorithm>
#include <string>

#include "core/byte_reader.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/keyboard.h"

namespace zemro {

namespace {

// Enough for the longest header (48 + 1 + 207 + 46 + 58 bytes) with room to spare; a
// longer tail is garbage and not read.
constexpr std::size_t kHeaderReadLimit = 4096;
constexpr int kSlotsPerTrapCheck = 61;

// Lets the trap handlers of keys already pressed run (Esc clears RunFlag) and tells
// whether to go on. The front end is not polled here: a key it would hand over now
// would only be thrown away by the next key read.
bool StillRunning() {
    pc::ServeTrapKeys();
    return RunFlag != 0;
}

// One reading step of the header: the caller's progress, then whether to go on.
class HeaderSteps {
public:
    explicit HeaderSteps(const ProgressStep& step) : step_(step) {}
    bool Step() {
        if (step_) step_();
        return StillRunning();
    }

private:
    const ProgressStep& step_;
};

int16_t Flag(uint8_t byte, int bit) { return (byte >> bit) & 1 ? -1 : 0; }

// Reads a line up to its byte 0, keeping at most `limit` characters. Steps the busy
// display every 8 characters. False when the file ended first or the user withdrew;
// `ended` tells which.
bool ReadLine(ByteReader& reader, std::size_t limit, HeaderSteps& busy, std::string& line,
              bool& ended) {
    line.clear();
    ended = false;
    uint8_t byte = 0;
    for (std::size_t count = 1;; ++count) {
        if (!reader.Next(byte)) {
            ended = true;
            return false;
        }
        if (byte == 0) return true;
        if (line.size() < limit) line += static_cast<char>(byte);
        if (count % 8 == 0 && !busy.Step()) return false;
    }
}

}  // namespace

DatabaseRead DecodeDatabaseStatistics(std::span<const uint8_t> bytes, int progressStep,
                                      const ProgressStep& mark) {
    const std::size_t held = std::min<std::size_t>(bytes.size(), kDatabaseStatisticsBytes);
    int slotsRead = 0;
    int nextMark = progressStep;  // the slot count at which mark is next called
    for (int level = 0; level < kSmoothingLevels; ++level) {
        for (int slot = 1; slot <= 366; ++slot) {
            const std::size_t at = 4 * static_cast<std::size_t>(slotsRead);
            HistoricalEntry& e = HistoricalTable[level][slot];
            if (at + 4 <= held) {
                e.lowCount = bytes[at] & 7;
                e.highCount = (bytes[at] >> 3) & 7;
                e.low = DecodeDatabaseValue(bytes[at + 1]);
                e.high = DecodeDatabaseValue(bytes[at + 2]);
                e.median = DecodeDatabaseValue(bytes[at + 3]);
            } else {
                e = HistoricalEntry{};
            }
            ++slotsRead;
            if (mark && progressStep > 0 && slotsRead == nextMark) {
                mark();
                nextMark += progressStep;
            }
            if (slotsRead % kSlotsPerTrapCheck == 0 && !StillRunning()) {
                return DatabaseRead::Withdrawn;
            }
        }
    }
    return held < kDatabaseStatisticsBytes ? DatabaseRead::Short : DatabaseRead::Complete;
}

DatabaseRead ReadDatabaseStatistics(int handle, int progressStep, const ProgressStep& mark) {
    std::vector<uint8_t> bytes(kDatabaseStatisticsBytes);
    std::size_t got = 0;
    if (pc::ReadFile(handle, bytes.data(), bytes.size(), got) != pc::kDosOk) {
        return DatabaseRead::Unreadable;
    }
    bytes.resize(got);
    return DecodeDatabaseStatistics(bytes, progressStep, mark);
}

DatabaseRead DecodeDatabaseHeader(std::span<const uint8_t> bytes, int workingYear, int16_t& scaleF,
                                  int16_t& scaleC, const ProgressStep& busyStep) {
    HeaderSteps busy(busyStep);
    ByteReader reader{bytes};
    uint8_t byte = 0;

    for (int i = 0; i < 16; ++i) {  // the signature
        if (!reader.Next(byte)) return DatabaseRead::Short;
    }

    SettingsRecord& s = Settings;
    if (!reader.Next(byte)) return DatabaseRead::Short;
    s.ColourScheme = byte & 3;
    scaleF = Flag(byte, 2);
    scaleC = Flag(byte, 3);
    s.Line65Off = Flag(byte, 4);
    s.DegreeDaysOff = Flag(byte, 5);
    s.HistoricalOff = Flag(byte, 6);
    s.CaptionOff = Flag(byte, 7);
    if (!reader.Next(byte)) return DatabaseRead::Short;
    s.FootnoteOff = Flag(byte, 0);
    s.BasisOff = Flag(byte, 1);
    if (!reader.Next(byte)) return DatabaseRead::Short;
    ColoursMenuItem = static_cast<int16_t>(byte - 48);
    for (int i = 3; i < 16; ++i) {  // filler
        if (!reader.Next(byte)) return DatabaseRead::Short;
    }

    for (int16_t& colour : GraphPalette) {
        if (!reader.Next(byte)) return DatabaseRead::Short;
        // A byte that is no EGA colour leaves the entry as it was.
        if (byte >= 48 && byte < 48 + 64) colour = static_cast<int16_t>(byte - 48);
    }

    if (!reader.Next(byte)) return DatabaseRead::Short;
    const int count = std::max(0, byte - 48);
    if (workingYear != 0) {
        BasisYears = {};
        BasisYears.years.reserve(static_cast<std::size_t>(count) + 1);
        BasisYears.texts.reserve(static_cast<std::size_t>(count) + 1);
        BasisYears.years.push_back(static_cast<int16_t>(workingYear));
        BasisYears.texts.push_back(std::to_string(workingYear));
    }
    for (int i = 1; i <= count; ++i) {
        if (!reader.Next(byte)) return DatabaseRead::Short;
        if (workingYear != 0) {
            BasisYears.years.push_back(static_cast<int16_t>(byte + 1795));
            BasisYears.texts.push_back(std::to_string(byte + 1795));
        }
        if (i % 10 == 0 && !busy.Step()) return DatabaseRead::Withdrawn;
    }

    // A line without its byte 0 is read to the end of the file; a credit line after it
    // is then empty.
    std::string line;
    bool ended = false;
    const bool captionWhole = ReadLine(reader, kCaptionLength, busy, line, ended);
    if (!captionWhole && !ended) return DatabaseRead::Withdrawn;
    s.Caption = line;
    const bool creditWhole = captionWhole && ReadLine(reader, kCreditLineLength, busy, line, ended);
    if (captionWhole && !creditWhole && !ended) return DatabaseRead::Withdrawn;
    s.CreditLine = captionWhole ? line : std::string();
    return creditWhole ? DatabaseRead::Complete : DatabaseRead::Short;
}

DatabaseRead ReadDatabaseHeader(int handle, int workingYear, int16_t& scaleF, int16_t& scaleC,
                                const ProgressStep& busyStep) {
    std::vector<uint8_t> bytes(kHeaderReadLimit);
    std::size_t got = 0;
    const int error = pc::ReadFile(handle, bytes.data(), bytes.size(), got);
    pc::CloseFile(handle);
    if (error != pc::kDosOk) return DatabaseRead::Unreadable;
    bytes.resize(got);
    return DecodeDatabaseHeader(bytes, workingYear, scaleF, scaleC, busyStep);
}

DatabaseRead ReadDatabaseYearList(std::string_view path, std::vector<int16_t>& years) {
    years.clear();
    int handle = 0;
    if (pc::OpenFile(path, pc::OpenMode::Input, handle) != pc::kDosOk) {
        return DatabaseRead::Unreadable;
    }
    std::vector<uint8_t> bytes(1 + 255);
    std::size_t got = 0;
    int error = pc::SeekFile(handle, kDatabaseYearCountOffset);
    if (error == pc::kDosOk) error = pc::ReadFile(handle, bytes.data(), bytes.size(), got);
    pc::CloseFile(handle);
    if (error != pc::kDosOk) return DatabaseRead::Unreadable;
    if (got == 0) return DatabaseRead::Short;
    const std::size_t count = static_cast<std::size_t>(std::max(0, bytes[0] - 48));
    for (std::size_t i = 1; i <= count && i < got; ++i) {
        years.push_back(static_cast<int16_t>(bytes[i] + 1795));
    }
    return years.size() < count ? DatabaseRead::Short : DatabaseRead::Complete;
}

}  // namespace zemro
