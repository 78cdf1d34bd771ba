#include "util/screen_colours.h"

#include "core/shared_state.h"

namespace zemro {

namespace {

// Member values in declaration order: background, text, message, prompt, alert, bright,
// hint, hot letter, bar, bar text, field.
constexpr ScreenColourSet kColourSet{1, 11, 10, 14, 12, 15, 7, 14, 3, 0, 4};
constexpr ScreenColourSet kMonochromeSet{0, 7, 7, 15, 15, 15, 7, 15, 7, 0, 0};

}  // namespace

ScreenColourSet ScreenColours;

void SetScreenColours() { ScreenColours = Monochrome ? kMonochromeSet : kColourSet; }

}  // namespace zemro
