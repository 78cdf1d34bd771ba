#include "core/database_check.h"

#include <cstddef>

#include "pc/dos.h"

namespace zemro {

namespace {

constexpr int kLowestCountByte = 128;        // no lows, no highs
constexpr int kHighestCountByte = 128 + 63;  // 7 and 7

}  // namespace

std::string DatabaseLayoutFault(std::span<const uint8_t> bytes, int64_t fileLength) {
    if (fileLength > kLongestDatabase) return "the file is longer than a database";
    if (bytes.size() <= static_cast<std::size_t>(kDatabaseYearCountOffset)) {
        return "the file is too short";
    }
    for (std::size_t at = 0; at < static_cast<std::size_t>(kDatabaseStatisticsBytes); at += 4) {
        if (bytes[at] < kLowestCountByte || bytes[at] > kHighestCountByte) {
            return "byte " + std::to_string(at + 1) + " is no count of values";
        }
    }
    const int count = bytes[kDatabaseYearCountOffset] - 48;
    if (count < 0 || count > kDatabaseMaxYears) return "the year count is out of range";
    if (bytes.size() < static_cast<std::size_t>(kDatabaseYearCountOffset) + 1 + count) {
        return "the file ends inside its year list";
    }
    return {};
}

int ReadCheckedDatabase(std::string_view path, std::vector<uint8_t>& bytes, std::string& fault) {
    fault.clear();
    int64_t length = 0;
    const int error = pc::ReadFileStart(path, kLongestDatabase, bytes, length);
    if (error == pc::kDosOk) fault = DatabaseLayoutFault(bytes, length);
    return error;
}

}  // namespace zemro
