#include "sdl_scaling.h"

#include <algorithm>
#include <cmath>

namespace pc::sdl {
namespace {

// The largest 4:3 rectangle centred in a w x h window: where the monitor shows.
Rect MonitorRect(int w, int h) {
    Rect r;
    if (w * 3 > h * 4) {
        r.h = h;
        r.w = h * 4 / 3;
    } else {
        r.w = w;
        r.h = w * 3 / 4;
    }
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

ScaleLayout SharpLayout(int windowWidth, int windowHeight, int sourceWidth, int sourceHeight) {
    ScaleLayout layout;
    layout.destination = MonitorRect(windowWidth, windowHeight);
    layout.factorX = std::max(1, layout.destination.w / sourceWidth);
    layout.factorY = std::max(1, layout.destination.h / sourceHeight);
    layout.middleWidth = layout.factorX * sourceWidth;
    layout.middleHeight = layout.factorY * sourceHeight;
    return layout;
}

ScaleLayout IntegerLayout(int windowWidth, int windowHeight, int sourceWidth, int sourceHeight) {
    // A source pixel's height over its width when the source fills a 4:3 monitor.
    const double aspect = 3.0 * sourceWidth / (4.0 * sourceHeight);
    int factorX = windowWidth / sourceWidth, factorY = 1;
    for (; factorX >= 1; --factorX) {
        factorY = std::max(1, static_cast<int>(std::lround(factorX * aspect)));
        if (factorY * sourceHeight <= windowHeight) break;
    }
    if (factorX < 1) {  // even one column per pixel is too tall at 4:3: as tall as fits
        factorX = 1;
        factorY = windowHeight / sourceHeight;
    }
    ScaleLayout layout;
    layout.factorX = factorX;
    layout.factorY = factorY;
    layout.middleWidth = factorX * sourceWidth;
    layout.middleHeight = factorY * sourceHeight;
    layout.destination = {(windowWidth - layout.middleWidth) / 2,
                          (windowHeight - layout.middleHeight) / 2, layout.middleWidth,
                          layout.middleHeight};
    return layout;
}

}  // namespace

ScaleLayout ComputeScaleLayout(int windowWidth, int windowHeight, int sourceWidth, int sourceHeight,
                               WindowScale scale) {
    if (scale == WindowScale::Integer && windowWidth >= sourceWidth &&
        windowHeight >= sourceHeight) {
        return IntegerLayout(windowWidth, windowHeight, sourceWidth, sourceHeight);
    }
    return SharpLayout(windowWidth, windowHeight, sourceWidth, sourceHeight);
}

}  // namespace pc::sdl
