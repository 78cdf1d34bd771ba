/*
 * Turns smoothing keys into the display mode and smoothing key, remembering the key before so that
 * a repeat can be told from a change.
 */
#include "gph/display_mode.h"

namespace zemro {

DisplayModes DisplayMode = HiLoSmoothed;
int16_t SmoothingKey = 3;

namespace {

// The key pressed last since the graph opened; 0 before the first.
int g_previousKey = 0;

}  // namespace

void SetDisplayMode(int key) {
    if (key == kInitialDisplayMode) {
        DisplayMode = HiLoSmoothed;
        SmoothingKey = 3;
        g_previousKey = 0;
        return;
    }
    // Returns before the key is remembered, so another key between two equal ones does not break
    // the repeat.
    if (key != 1 && key != 3 && key != 5 && key != 7) return;

    // From the opening state, 3 keeps HiLoSmoothed, a second 3 gives MedianSmoothed, then 1 gives
    // MedianRaw and 1 again HiLoRaw.
    const bool again = key == g_previousKey;
    if (key == 1) {
        if (again) DisplayMode = DisplayMode == HiLoRaw ? MedianRaw : HiLoRaw;
        else if (DisplayMode == HiLoSmoothed) DisplayMode = HiLoRaw;
        else if (DisplayMode == MedianSmoothed) DisplayMode = MedianRaw;
    } else {
        if (again) DisplayMode = DisplayMode == HiLoSmoothed ? MedianSmoothed : HiLoSmoothed;
        else if (DisplayMode == HiLoRaw) DisplayMode = HiLoSmoothed;
        else if (DisplayMode == MedianRaw) DisplayMode = MedianSmoothed;
    }
    SmoothingKey = static_cast<int16_t>(key);
    g_previousKey = key;
}

int SmoothingLevel() { return SmoothingKey == 1 ? 0 : (SmoothingKey - 1) / 2; }

bool MedianMode() { return DisplayMode == MedianSmoothed || DisplayMode == MedianRaw; }

}  // namespace zemro
