/*
 * Composes the title sentences from the display mode and smoothing key as they stand at the call,
 * so a title has to be fetched again after either changes.
 */
#include "gph/title_texts.h"

#include "gph/display_mode.h"

namespace zemro {

std::string HistoricalTitle() {
    // This makes a single character, so the key must be 0 to 9.
    const std::string key(1, static_cast<char>('0' + SmoothingKey));
    switch (DisplayMode) {
        case HiLoSmoothed: return "Historical highs and lows (" + key + "-day moving average).";
        case MedianSmoothed:
            return "Historical median temperatures (" + key + "-day moving average).";
        case MedianRaw: return "Historical median temperatures (unsmoothed).";
        case HiLoRaw: break;
    }
    return "Historical highs and lows (unsmoothed).";
}

std::string OverlayTitle(std::string_view yearText) {
    return std::string(yearText) +
           (MedianMode() ? " ranges in temperature." : " high and low temperatures.");
}

}  // namespace zemro
