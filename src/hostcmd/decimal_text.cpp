/*
 * Rounds with snprintf, then trims the text: "-40.000" ends as "-40", and "-0.0" as "0".
 */
#include "hostcmd/decimal_text.h"

#include <cstdio>

namespace zemro::hostcmd {

std::string DecimalText(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    // Without a point the zeros count: "100" must not become "1".
    if (result.find('.') != std::string::npos) {
        while (result.back() == '0') result.pop_back();
        if (result.back() == '.') result.pop_back();
    }
    if (result == "-0") result = "0";
    return result;
}

}  // namespace zemro::hostcmd
