/*
 * Judges a database by its layout, testing lengths before the bytes they cover so that no index
 * runs past the span. ReadCheckedDatabase loads a limited start of the file and hands it over with
 * the file's length, which lets an overlong file be refused.
 */
#include "core/database_check.h"

#include <cstddef>

#include "pc/dos/dos.h"

namespace zemro {

namespace {

constexpr int kLowestCountByte = 128;        // no lows, no highs
constexpr int kHighestCountByte = 128 + 63;  // 7 and 7

constexpr const char* kTooShort = "the file is too short for a database of this program";

// What is wrong at a byte (counted from 1), in the user's words.
std::string DamagedAt(std::size_t at, const std::string& what) {
    return "the file is damaged at byte " + std::to_string(at + 1) + ": " + what;
}

}  // namespace

std::string DatabaseLayoutFault(std::span<const uint8_t> bytes, int64_t fileLength) {
    if (fileLength > kLongestDatabase) return "the file is longer than a database of this program";
    if (bytes.size() <= static_cast<std::size_t>(kDatabaseYearCountOffset)) return kTooShort;
    // Steps from count byte to count byte; the three value bytes between them may hold anything.
    for (std::size_t at = 0; at < static_cast<std::size_t>(kDatabaseStatisticsBytes); at += 4) {
        if (bytes[at] < kLowestCountByte || bytes[at] > kHighestCountByte) {
            return DamagedAt(at, "not a database of this program");
        }
    }
    const int count = bytes[kDatabaseYearCountOffset] - 48;
    if (count < 0 || count > kDatabaseMaxYears) {
        return DamagedAt(kDatabaseYearCountOffset, "its number of years is not valid");
    }
    // A count byte of 53 means 5 years, so at least 5904 + 1 + 5 = 5910 bytes are needed.
    if (bytes.size() < static_cast<std::size_t>(kDatabaseYearCountOffset) + 1 + count)
        return kTooShort;
    return {};
}

int ReadCheckedDatabase(std::string_view path, std::vector<uint8_t>& bytes, std::string& fault) {
    fault.clear();
    int64_t length = 0;
    const int error = pc::ReadFileStart(path, kLongestDatabase, bytes, length);
    // After a read error fault stays empty, so callers must test the error number first.
    if (error == pc::kDosOk) fault = DatabaseLayoutFault(bytes, length);
    return error;
}

}  // namespace zemro
