/*
 * Reads numbers and dates strictly: blanks around the text are trimmed, and whatever remains must
 * be used up by the value, apart from a time after a date.
 */
#include "hostcmd/text_numbers.h"

#include <charconv>
#include <cmath>

namespace zemro::hostcmd {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

bool ParseWholeNumber(std::string_view text, int& value) {
    text = Trimmed(text);
    // std::from_chars takes a minus sign but no plus, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error code catches overflow, the end position trailing text as in
    // "12x".
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDecimal(std::string_view text, float& value) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // An exponent is refused, since fixed format stops before the "e" of "1e3"; "inf" and "nan" do
    // parse and are dropped by the finite test.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool ParseDateText(std::string_view text, int& year, int& month, int& day) {
    text = Trimmed(text);
    // The time is cut off unread.
    const size_t stop = text.find_first_of("T ");
    const std::string_view date = text.substr(0, stop);
    if (date.size() == 10 && date[4] == '-' && date[7] == '-')
        return ParseDigits(date.substr(0, 4), year) && ParseDigits(date.substr(5, 2), month) &&
               ParseDigits(date.substr(8, 2), day);
    if (date.size() == 8)
        return ParseDigits(date.substr(0, 4), year) && ParseDigits(date.substr(4, 2), month) &&
               ParseDigits(date.substr(6, 2), day);
    return false;
}

}  // namespace zemro::hostcmd
