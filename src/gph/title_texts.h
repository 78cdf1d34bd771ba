// The title line under the plot, and the caption and credit line as the graph shows
// them (CP437 texts).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/fixed_text.h"

namespace zemro {

// The title of the historical series of DisplayMode, the SmoothingKey digit in the
// smoothed modes: "Historical highs and lows (3-day moving average)." and the like.
std::string HistoricalTitle();

// The title while the current-year overlay is shown: the year's four-character text
// and " ranges in temperature." in the median modes, " high and low temperatures."
// in the others.
std::string OverlayTitle(std::string_view yearText);

// A caption or credit line as drawn: without its trailing blanks, and empty when its
// first character is character 0.
template <std::size_t N>
std::string ShownLine(const FixedText<N>& text) {
    std::string shown = text.Trimmed();
    if (!shown.empty() && shown[0] == '\0') shown.clear();
    return shown;
}

}  // namespace zemro
