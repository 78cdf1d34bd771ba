// Numbers and dates as station records write them.
#pragma once

#include <string_view>

namespace zemro::hostcmd {

// A whole number with an optional sign, blanks around it allowed; nothing else.
bool ParseWholeNumber(std::string_view text, int& value);

// A decimal number ("12", "-3.25", "+0.5"), blanks around it allowed; nothing else.
bool ParseDecimal(std::string_view text, float& value);

// Digits only, at least one, at most nine.
inline bool ParseDigits(std::string_view text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// YYYY-MM-DD or YYYYMMDD, optionally followed by a time after "T" or a blank
// ("2020-01-31T00:00"). Only the form is checked, not that the date exists.
bool ParseDateText(std::string_view text, int& year, int& month, int& day);

}  // namespace zemro::hostcmd
