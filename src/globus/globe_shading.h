// The globe's colours, light and shading, shared by its view and by the benchmark that
// draws the same frame pixel by pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "globe_view.h"

namespace globus {

// Attributes 0..15 and their EGA colours (bits r g b R G B = 0x20 .. 0x01).
// Ocean, land and ice each run from the night side to full light.
inline constexpr int kSpace = 0;
inline constexpr int kOcean[] = {1, 2, 3, 4};
inline constexpr int kLand[] = {5, 6, 7, 8};
inline constexpr int kIce[] = {9, 10, 11};
inline constexpr int kGridLit = 12;
inline constexpr int kGridDark = 13;
inline constexpr int kHalo = 14;
inline constexpr int kStar = 15;  // also the title
inline constexpr uint8_t kPalette[16] = {
    0x00,                    // space: black
    0x08, 0x01, 0x09, 0x0B,  // ocean: navy, blue, bright blue, sky blue
    0x10, 0x02, 0x12, 0x3A,  // land: dark green, green, bright green, pale green
    0x38, 0x07, 0x3F,        // ice: dark grey, grey, white
    0x1B,                    // grid on the day side: cyan
    0x11,                    // grid on the night side: dull blue
    0x19,                    // atmosphere: light blue
    0x3F,                    // stars and title: white
};

// Polar land above this latitude is drawn as ice.
inline constexpr double kIceLatitude = 66;
// The axis leans toward the viewer by this much, showing the northern half better.
inline constexpr double kTiltDegrees = 23.5;
// Parallels and meridians every 30 degrees, this many degrees wide.
inline constexpr double kGridStep = 30, kGridHalfWidth = 0.55;
// Sunlight from the upper left, a little in front of the globe (view space: x right,
// y up, z toward the viewer), so the right edge lies in the night; normalised where used.
inline constexpr double kLight[3] = {-0.75, 0.35, 0.5};

// Rows per column of the same length on a 640x350 screen shown at 4:3.
inline constexpr double kPixelAspect = (350.0 / 640.0) * (4.0 / 3.0);

// 4x4 ordered-dither thresholds 0..15, for shading between the few colour steps.
inline constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

inline constexpr double kDegrees = 180.0 / std::numbers::pi;

// The tilt's cosine and sine, and the light as a unit vector.
struct ViewLight {
    double cosTilt, sinTilt;
    double x, y, z;
};
inline ViewLight TheViewLight() {
    const double tilt = kTiltDegrees / kDegrees;
    const double length = std::hypot(kLight[0], kLight[1], kLight[2]);
    return {std::cos(tilt), std::sin(tilt), kLight[0] / length, kLight[1] / length,
            kLight[2] / length};
}

inline int RadiusY(const GlobeGeometry& globe) {
    return static_cast<int>(std::lround(globe.radiusX * kPixelAspect));
}

// A shade step 0..steps-1 for light intensity 0..1, dithered at pixel (x, y).
inline int ShadeStep(double light, int steps, int x, int y) {
    const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
    const int step = static_cast<int>(std::floor(light * (steps - 1) + threshold));
    return std::clamp(step, 0, steps - 1);
}

}  // namespace globus
