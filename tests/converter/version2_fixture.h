// Test-side writers of version-2 files: yearly files of 16-bit values and databases of
// 16-byte statistics cells, a signature, years and the caption and credit line.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace zemro::testing {

inline void PutInteger(std::vector<uint8_t>& bytes, int16_t value) {
    const auto v = static_cast<uint16_t>(value);
    bytes.push_back(static_cast<uint8_t>(v & 0xff));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
}

inline void PutReal(std::vector<uint8_t>& bytes, float value) {
    const uint32_t v = std::bit_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A yearly file of `days` days: day d has low d % 50 and high d % 50 + 40.
inline std::vector<uint8_t> OldYear(int days) {
    std::vector<uint8_t> bytes;
    for (int d = 1; d <= days; ++d) {
        PutInteger(bytes, static_cast<int16_t>(d % 50));
        PutInteger(bytes, static_cast<int16_t>(d % 50 + 40));
    }
    return bytes;
}

struct OldCell {
    int16_t lowCount = 3;
    int16_t highCount = 2;
    float low = 51.2f;
    float high = 96.0f;
    float median = 73.6f;
};

// A database whose every cell is `cell`, with the signature, the years, an unused
// integer and then `tail` (the caption and credit line).
inline std::vector<uint8_t> OldBase(const std::vector<int16_t>& years, const OldCell& cell = {},
                                    const std::string& tail = std::string("OLD CAPTION\0CREDIT\0",
                                                                          19)) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 4 * 366; ++i) {
        PutInteger(bytes, cell.lowCount);
        PutInteger(bytes, cell.highCount);
        PutReal(bytes, cell.low);
        PutReal(bytes, cell.high);
        PutReal(bytes, cell.median);
    }
    const std::string signature = "ZEMRO 2.0 BASE  ";
    bytes.insert(bytes.end(), signature.begin(), signature.end());
    PutInteger(bytes, static_cast<int16_t>(years.size()));
    for (int16_t year : years) PutInteger(bytes, year);
    PutInteger(bytes, 0x4242);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

}  // namespace zemro::testing
