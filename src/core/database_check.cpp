#include "core/database_check.h"

#include <cstddef>

#include "core/database_file.h"

namespace zemro {

namespace {

constexpr std::size_t kPaletteOffset = kDatabaseHeaderOffset + 32;
constexpr int kLowestCountByte = 128;            // no lows, no highs
constexpr int kHighestCountByte = 128 + 63;      // 7 and 7

constexpr const char* kTooShort = "the file is too short for a database of this program";

// What is wrong at a byte (counted from 1), in the user's words.
std::string DamagedAt(std::size_t at, const std::string& what) {
    return "the file is damaged at byte " + std::to_string(at + 1) + ": " + what;
}

// Passes a text of at most `limit` characters and its byte 0; what is wrong otherwise.
std::string PassLine(const std::vector<uint8_t>& bytes, std::size_t& at, std::size_t limit,
                     const char* name) {
    for (std::size_t length = 0;; ++length, ++at) {
        if (at >= bytes.size()) return kTooShort;
        if (bytes[at] == 0) {
            ++at;
            return {};
        }
        if (length == limit) return DamagedAt(at, std::string("its ") + name + " is too long");
    }
}

}  // namespace

std::string DatabaseLayoutFault(const std::vector<uint8_t>& bytes) {
    if (bytes.size() <= static_cast<std::size_t>(kDatabaseYearCountOffset)) return kTooShort;
    for (std::size_t at = 0; at < static_cast<std::size_t>(kDatabaseStatisticsBytes); at += 4) {
        if (bytes[at] < kLowestCountByte || bytes[at] > kHighestCountByte) {
            return DamagedAt(at, "not a database of this program");
        }
    }
    for (std::size_t at = kPaletteOffset; at < kPaletteOffset + 16; ++at) {
        if (bytes[at] < 48 || bytes[at] >= 48 + 64) return DamagedAt(at, "its colours are not valid");
    }
    const int count = bytes[kDatabaseYearCountOffset] - 48;
    if (count < 0 || count > kDatabaseMaxYears) {
        return DamagedAt(kDatabaseYearCountOffset, "its number of years is not valid");
    }
    std::size_t at = static_cast<std::size_t>(kDatabaseYearCountOffset) + 1 + count;
    std::string fault = PassLine(bytes, at, kCaptionLength, "caption");
    if (fault.empty()) fault = PassLine(bytes, at, kCreditLineLength, "credit line");
    if (fault.empty() && at != bytes.size()) fault = "the file is longer than a database of this program";
    return fault;
}

}  // namespace zemro
