// What the histograph shows: highs and lows or medians, smoothed or raw, and the
// smoothing key that chose the moving average.
#pragma once

#include <cstdint>

namespace zemro {

enum DisplayModes : int16_t { HiLoSmoothed, MedianSmoothed, MedianRaw, HiLoRaw };

extern DisplayModes DisplayMode;
// The last smoothing key: 1 (unsmoothed), 3, 5 or 7 (the days of the moving average).
extern int16_t SmoothingKey;

// The key of the call made when the graph opens.
inline constexpr int kInitialDisplayMode = 0;

// Applies a smoothing key. kInitialDisplayMode starts a graph: HiLoSmoothed with key 3
// and no key pressed yet. Then a key pressed twice in a row switches between highs and
// lows and medians; key 1 after another key makes the mode raw, 3, 5 or 7 after another
// key makes it smoothed (keeping highs and lows or medians). Other keys change nothing.
void SetDisplayMode(int key);

// The HistoricalTable level drawn: 0 for key 1, 1..3 for keys 3, 5, 7.
int SmoothingLevel();

bool MedianMode();  // MedianSmoothed or MedianRaw

}  // namespace zemro
