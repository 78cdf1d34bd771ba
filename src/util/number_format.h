// The formatted-output patterns of printed and filed numbers and texts.
//
//   #       a digit position; digits are right-aligned, a minus sign takes one position
//   .       inside a run of "#" (or before one): the decimal point, followed by as many
//           rounded decimals as "#" follow it
//   &       a whole string
//   \  \    a backslash, n blanks and a backslash: a string cut or padded to n + 2
//   other   copied as it stands
//
// A number too wide for its field is printed whole after "%". Values fill the fields in
// order; when they run out, the output stops at the next field; when fields run out
// first, the pattern starts again.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zemro {

// A number or a string to fill one field. A float keeps its single precision: it is
// read as its seven significant digits, as single-precision values were printed.
struct FormatValue {
    enum class Kind { Number, Text } kind;
    double number = 0;
    int significantDigits = 15;
    std::string text;

    template <std::integral T>
    FormatValue(T value) : kind(Kind::Number), number(static_cast<double>(value)) {}
    FormatValue(float value) : kind(Kind::Number), number(value), significantDigits(7) {}
    FormatValue(double value) : kind(Kind::Number), number(value) {}
    FormatValue(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatValue(const char* value) : kind(Kind::Text), text(value) {}
    FormatValue(const std::string& value) : kind(Kind::Text), text(value) {}
};

std::string FormatValues(std::string_view pattern, std::initializer_list<FormatValue> values);

template <typename... Values>
std::string FormatUsing(std::string_view pattern, const Values&... values) {
    return FormatValues(pattern, {FormatValue(values)...});
}

}  // namespace zemro
