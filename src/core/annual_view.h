// The bytes of an annual file <code><year>.ZMS, the one place that knows their layout.
//
// No header: for day d = 1..N of the year (N = 365 or 366), byte 2d-1 (counting from 1)
// is the low and byte 2d the high, each 156 - t for t in whole degrees F (-98..156);
// byte 255 is a missing value. So the file is 730 or 732 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/temperature.h"

namespace zemro {

struct DayPair {
    int16_t low;
    int16_t high;
    bool operator==(const DayPair&) const = default;
};

inline constexpr int16_t kAnnualLowest = -98;
inline constexpr int16_t kAnnualHighest = 156;
inline constexpr uint8_t kAnnualMissingByte = 255;
inline constexpr int kCommonAnnualSize = 730;
inline constexpr int kLeapAnnualSize = 732;

// The size of an annual file of `days` days.
constexpr std::size_t AnnualSize(int days) { return 2 * static_cast<std::size_t>(days); }

// True for the size of a common or a leap year's file.
constexpr bool IsAnnualSize(std::size_t bytes) {
    return bytes == kCommonAnnualSize || bytes == kLeapAnnualSize;
}

// The byte of one temperature; false when the file cannot hold it.
inline bool EncodeAnnualTemperature(int16_t t, uint8_t& byte) {
    if (t == NonTemperature) {
        byte = kAnnualMissingByte;
        return true;
    }
    if (t < kAnnualLowest || t > kAnnualHighest) return false;
    byte = static_cast<uint8_t>(156 - t);
    return true;
}
inline int16_t DecodeAnnualTemperature(uint8_t byte) { return static_cast<int16_t>(156 - byte); }

// A view of an annual file's bytes, read-only over const bytes. Days are numbered from 1;
// a day past Days() is not there to ask for.
template <typename Byte>
class BasicAnnualView {
public:
    explicit BasicAnnualView(std::span<Byte> bytes) : bytes_(bytes) {}

    // The whole day pairs the bytes hold, and whether they are a whole leap year's file
    // (732 bytes; a reader of a file's start decides by the file's length instead).
    int Days() const { return static_cast<int>(bytes_.size() / 2); }
    bool Leap() const { return bytes_.size() == kLeapAnnualSize; }

    Byte& LowByte(int day) const { return bytes_[2 * static_cast<std::size_t>(day) - 2]; }
    Byte& HighByte(int day) const { return bytes_[2 * static_cast<std::size_t>(day) - 1]; }

    DayPair Day(int day) const {
        return {DecodeAnnualTemperature(LowByte(day)), DecodeAnnualTemperature(HighByte(day))};
    }

    // Stores a day's pair; false, with nothing changed, when the file cannot hold either.
    bool SetDay(int day, DayPair pair) const requires(!std::is_const_v<Byte>) {
        uint8_t low = 0, high = 0;
        if (!EncodeAnnualTemperature(pair.low, low) || !EncodeAnnualTemperature(pair.high, high))
            return false;
        LowByte(day) = low;
        HighByte(day) = high;
        return true;
    }

private:
    std::span<Byte> bytes_;
};

using AnnualView = BasicAnnualView<uint8_t>;
using ConstAnnualView = BasicAnnualView<const uint8_t>;

}  // namespace zemro
