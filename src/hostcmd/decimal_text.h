// Numbers as the exports write them: a fixed number of decimals at most, trailing
// zeros dropped ("31.875", "-40", "0.6").
#pragma once

#include <string>

namespace zemro::hostcmd {

std::string DecimalText(double value, int decimals);

}  // namespace zemro::hostcmd
