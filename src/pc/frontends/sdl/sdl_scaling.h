// Where the window shows the monitor picture, and through which intermediate size.
#pragma once

#include "pc/host/host_options.h"

namespace pc::sdl {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

struct ScaleLayout {
    int factorX = 1, factorY = 1;           // whole multiples of the source, by nearest scaling
    int middleWidth = 0, middleHeight = 0;  // the source times the factors
    Rect destination;  // in the window; the middle image is scaled linearly to it
    bool operator==(const ScaleLayout&) const = default;
};

// Sharp: the source is scaled by nearest to the largest whole multiple (per axis) that fits
// the largest centred 4:3 rectangle of the window, then linearly to that rectangle, so every
// source pixel is the same size to within one output pixel. Integer: the whole multiples
// closest to 4:3 that fit the window, centred, with no linear step; a window smaller than the
// source gets the sharp layout, as no whole multiple fits.
ScaleLayout ComputeScaleLayout(int windowWidth, int windowHeight, int sourceWidth, int sourceHeight,
                               WindowScale scale);

}  // namespace pc::sdl
