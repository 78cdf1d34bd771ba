#include "core/database_check.h"

#include <cstddef>

#include "core/database_file.h"

namespace zemro {

namespace {

constexpr std::size_t kPaletteOffset = kDatabaseHeaderOffset + 32;
constexpr int kLowestCountByte = 128;            // no lows, no highs
constexpr int kHighestCountByte = 128 + 63;      // 7 and 7

// Passes a text of at most `limit` characters and its byte 0; what is wrong otherwise.
std::string PassLine(const std::vector<uint8_t>& bytes, std::size_t& at, std::size_t limit,
                     const char* name) {
    for (std::size_t length = 0;; ++length, ++at) {
        if (at >= bytes.size()) return "the file is too short";
        if (bytes[at] == 0) {
            ++at;
            return {};
        }
        if (length == limit) return std::string("the ") + name + " is too long";
    }
}

}  // namespace

std::string DatabaseLayoutFault(const std::vector<uint8_t>& bytes) {
    if (bytes.size() <= static_cast<std::size_t>(kDatabaseYearCountOffset)) {
        return "the file is too short";
    }
    for (std::size_t at = 0; at < static_cast<std::size_t>(kDatabaseStatisticsBytes); at += 4) {
        if (bytes[at] < kLowestCountByte || bytes[at] > kHighestCountByte) {
            return "byte " + std::to_string(at + 1) + " is no count of values";
        }
    }
    for (std::size_t i = 0; i < 16; ++i) {
        const uint8_t byte = bytes[kPaletteOffset + i];
        if (byte < 48 || byte >= 48 + 64) return "the palette holds no EGA colour";
    }
    const int count = bytes[kDatabaseYearCountOffset] - 48;
    if (count < 0 || count > kDatabaseMaxYears) return "the year count is out of range";
    std::size_t at = static_cast<std::size_t>(kDatabaseYearCountOffset) + 1 + count;
    std::string fault = PassLine(bytes, at, kCaptionLength, "caption");
    if (fault.empty()) fault = PassLine(bytes, at, kCreditLineLength, "credit line");
    if (fault.empty() && at != bytes.size()) fault = "the file is longer than a database";
    return fault;
}

}  // namespace zemro
