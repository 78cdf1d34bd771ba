#include "util/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zemro {

namespace {

// A number as decimal digits: integer digits, fraction digits and sign.
struct DecimalText {
    bool negative = false;
    std::string whole;     // at least "0"
    std::string fraction;  // exactly the decimals asked for
};

// Rounds to `decimals` decimals. A number that becomes whole is rounded to the nearest
// integer with halves to the even neighbour, the program's rule for whole numbers; with
// decimals, halves go away from zero, as the era's formatted output rounded them. The
// rounding works on the number's decimal digits (seven significant ones for a
// single-precision value), so 2.25 gives 2.3 and 45.35 gives 45.4.
DecimalText ToDecimal(double value, int significantDigits, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, value);
    const std::string text = buffer;
    DecimalText result;
    result.negative = text[0] == '-';
    const std::size_t start = result.negative ? 1 : 0;
    const std::size_t ePos = text.find('e');
    std::string mantissa;
    for (std::size_t i = start; i < ePos; ++i) {
        if (text[i] != '.') mantissa += text[i];
    }
    const int exponent = std::atoi(text.c_str() + ePos + 1);

    // All digits, with the decimal point after `pointAt` of them.
    std::string digits = mantissa;
    int pointAt = exponent + 1;
    if (pointAt <= 0) {
        digits = std::string(-pointAt + 1, '0') + digits;
        pointAt = 1;
    }
    if (static_cast<int>(digits.size()) < pointAt + decimals + 1) {
        digits.append(pointAt + decimals + 1 - digits.size(), '0');
    }

    const int keep = pointAt + decimals;
    const char first = digits[keep];
    const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    bool up;
    if (decimals > 0) {
        up = first >= '5';
    } else {
        const bool lastOdd = (digits[keep - 1] - '0') % 2 == 1;
        up = first > '5' || (first == '5' && (restNonZero || lastOdd));
    }
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            ++pointAt;
        }
    }
    result.whole = digits.substr(0, pointAt);
    result.fraction = digits.substr(pointAt);
    const std::size_t nonZero = result.whole.find_first_not_of('0');
    result.whole = nonZero == std::string::npos ? "0" : result.whole.substr(nonZero);
    if (result.whole == "0" && result.fraction.find_first_not_of('0') == std::string::npos) {
        result.negative = false;  // no "-0"
    }
    return result;
}

// A number in a field of `wholePositions` digit positions before the point and
// `decimals` after it (a point shown when hasPoint).
std::string FormatNumber(const FormatValue& value, int wholePositions, bool hasPoint,
                         int decimals) {
    if (!std::isfinite(value.number)) return "%" + std::to_string(value.number);
    const DecimalText number = ToDecimal(value.number, value.significantDigits, decimals);
    const std::string sign = number.negative ? "-" : "";
    const std::string tail = hasPoint ? "." + number.fraction : "";
    std::string whole = sign + number.whole;
    // A field with no room for the leading zero drops it (".50", "-.5").
    if (static_cast<int>(whole.size()) > wholePositions && number.whole == "0" && hasPoint) {
        whole = sign;
    }
    if (static_cast<int>(whole.size()) > wholePositions) {
        return "%" + sign + number.whole + tail;
    }
    return std::string(wholePositions - whole.size(), ' ') + whole + tail;
}

// The text of a value for a string field; a number gives its plain digits.
std::string TextOf(const FormatValue& value) {
    if (value.kind == FormatValue::Kind::Text) return value.text;
    const DecimalText number = ToDecimal(value.number, value.significantDigits, 6);
    std::string text = (number.negative ? "-" : "") + number.whole;
    std::string fraction = number.fraction;
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

// The length of a "\  \" field starting at pattern[at], or 0 when none starts there.
std::size_t BackslashFieldLength(std::string_view pattern, std::size_t at) {
    std::size_t end = at + 1;
    while (end < pattern.size() && pattern[end] == ' ') ++end;
    return end < pattern.size() && pattern[end] == '\\' ? end - at + 1 : 0;
}

bool NumberFieldStarts(std::string_view pattern, std::size_t at) {
    return pattern[at] == '#' ||
           (pattern[at] == '.' && at + 1 < pattern.size() && pattern[at + 1] == '#');
}

bool HasField(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '&' || NumberFieldStarts(pattern, i) ||
            (pattern[i] == '\\' && BackslashFieldLength(pattern, i) > 0)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string FormatValues(std::string_view pattern, std::initializer_list<FormatValue> values) {
    std::string out;
    const FormatValue* next = values.begin();
    const bool hasField = HasField(pattern);
    do {
        for (std::size_t i = 0; i < pattern.size();) {
            const char c = pattern[i];
            if (c == '&') {
                if (next == values.end()) return out;
                out += TextOf(*next++);
                ++i;
            } else if (c == '\\' && BackslashFieldLength(pattern, i) > 0) {
                if (next == values.end()) return out;
                const std::size_t width = BackslashFieldLength(pattern, i);
                std::string text = TextOf(*next++);
                text.resize(width, ' ');
                out += text;
                i += width;
            } else if (NumberFieldStarts(pattern, i)) {
                if (next == values.end()) return out;
                int wholePositions = 0, decimals = 0;
                bool hasPoint = false;
                while (i < pattern.size() && pattern[i] == '#') ++wholePositions, ++i;
                if (i + 1 < pattern.size() && pattern[i] == '.' && pattern[i + 1] == '#') {
                    hasPoint = true;
                    ++i;
                    while (i < pattern.size() && pattern[i] == '#') ++decimals, ++i;
                }
                const FormatValue& value = *next++;
                if (value.kind == FormatValue::Kind::Number) {
                    out += FormatNumber(value, wholePositions, hasPoint, decimals);
                } else {
                    const std::size_t width = wholePositions + (hasPoint ? 1 + decimals : 0);
                    if (value.text.size() < width) out.append(width - value.text.size(), ' ');
                    out += value.text;
                }
            } else {
                out += c;
                ++i;
            }
        }
    } while (hasField && next != values.end());
    return out;
}

}  // namespace zemro
