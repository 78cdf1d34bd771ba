// The closing globe: one frame drawn from the tables against the same frame worked out
// pixel by pixel with trigonometry and a mask lookup, as drawing did before the tables.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "globus/globe_view.h"
#include "globus/world_map.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"

namespace {

// Attributes 0..15 and their EGA colours (bits r g b R G B = 0x20 .. 0x01).
// Ocean, land and ice each run from the night side to full light.
[[maybe_unused]] constexpr int kSpace = 0;
constexpr int kOcean[] = {1, 2, 3, 4};
constexpr int kLand[] = {5, 6, 7, 8};
constexpr int kIce[] = {9, 10, 11};
constexpr int kGridLit = 12;
constexpr int kGridDark = 13;
[[maybe_unused]] constexpr int kHalo = 14;
[[maybe_unused]] constexpr int kStar = 15;  // also the title
[[maybe_unused]] constexpr uint8_t kPalette[16] = {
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
constexpr double kIceLatitude = 66;
// The axis leans toward the viewer by this much, showing the northern half better.
constexpr double kTiltDegrees = 23.5;
// Parallels and meridians every 30 degrees, this many degrees wide.
constexpr double kGridStep = 30, kGridHalfWidth = 0.55;
// Sunlight from the upper left, a little in front of the globe (view space: x right,
// y up, z toward the viewer), so the right edge lies in the night; normalised where used.
constexpr double kLight[3] = {-0.75, 0.35, 0.5};

// Rows per column of the same length on a 640x350 screen shown at 4:3.
constexpr double kPixelAspect = (350.0 / 640.0) * (4.0 / 3.0);

// 4x4 ordered-dither thresholds 0..15, for shading between the few colour steps.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

constexpr double kDegrees = 180.0 / std::numbers::pi;

int RadiusY(const globus::GlobeGeometry& globe) {
    return static_cast<int>(std::lround(globe.radiusX * kPixelAspect));
}

// A shade step 0..steps-1 for light intensity 0..1, dithered at pixel (x, y).
int ShadeStep(double light, int steps, int x, int y) {
    const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
    const int step = static_cast<int>(std::floor(light * (steps - 1) + threshold));
    return std::clamp(step, 0, steps - 1);
}

bool OnGrid(double longitude, double latitude) {
    const double toParallel = std::abs(latitude - kGridStep * std::round(latitude / kGridStep));
    if (std::abs(latitude) < 89 && toParallel < kGridHalfWidth) return true;
    const double toMeridian = std::abs(longitude - kGridStep * std::round(longitude / kGridStep));
    return toMeridian * std::cos(latitude / kDegrees) < kGridHalfWidth;
}

void DrawGlobeDirect(const globus::GlobeGeometry& globe, double centreLongitude) {
    const double rx = globe.radiusX, ry = RadiusY(globe);
    const double tilt = kTiltDegrees / kDegrees;
    const double cosTilt = std::cos(tilt), sinTilt = std::sin(tilt);
    const double lightLength = std::hypot(kLight[0], kLight[1], kLight[2]);
    const double lx = kLight[0] / lightLength, ly = kLight[1] / lightLength,
                 lz = kLight[2] / lightLength;

    const int top = globe.centreY - static_cast<int>(ry) - 1;
    const int bottom = globe.centreY + static_cast<int>(ry) + 1;
    for (int y = top; y <= bottom; ++y) {
        const double ny = (globe.centreY - (y + 0.5)) / ry;
        for (int x = globe.centreX - globe.radiusX - 1; x <= globe.centreX + globe.radiusX + 1; ++x) {
            const double nx = (x + 0.5 - globe.centreX) / rx;
            const double r2 = nx * nx + ny * ny;
            if (r2 > 1.0) continue;
            const double nz = std::sqrt(1.0 - r2);

            // View space back to the globe: undo the tilt about the x axis, then read
            // latitude from the axis and longitude around it.
            const double gy = ny * cosTilt + nz * sinTilt;
            const double gz = -ny * sinTilt + nz * cosTilt;
            const double latitude = std::asin(std::clamp(gy, -1.0, 1.0)) * kDegrees;
            const double longitude = std::atan2(nx, gz) * kDegrees + centreLongitude;

            const double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
            int attribute;
            if (OnGrid(longitude, latitude)) {
                attribute = light > 0.2 ? kGridLit : kGridDark;
            } else if (!globus::IsLand(longitude, latitude)) {
                attribute = kOcean[ShadeStep(light, 4, x, y)];
            } else if (std::abs(latitude) > kIceLatitude) {
                attribute = kIce[ShadeStep(light, 3, x, y)];
            } else {
                attribute = kLand[ShadeStep(light, 4, x, y)];
            }
            pc::PSet(x, y, attribute);
        }
    }
}


void BM_GlobeFrameDirect(benchmark::State& state) {
    pc::ResetMachine();
    pc::SetScreenMode(pc::kModeEga640x350);
    const globus::GlobeGeometry globe;
    double longitude = 20;
    for (auto _ : state) DrawGlobeDirect(globe, longitude -= 2);
}
BENCHMARK(BM_GlobeFrameDirect)->Unit(benchmark::kMicrosecond);

void BM_GlobeFrameFromTables(benchmark::State& state) {
    pc::ResetMachine();
    pc::SetScreenMode(pc::kModeEga640x350);
    const globus::GlobeView view(globus::GlobeGeometry{});
    double longitude = 20;
    for (auto _ : state) view.Draw(longitude -= 2);
}
BENCHMARK(BM_GlobeFrameFromTables)->Unit(benchmark::kMicrosecond);

void BM_GlobeTables(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(globus::GlobeView(globus::GlobeGeometry{}));
}
BENCHMARK(BM_GlobeTables)->Unit(benchmark::kMicrosecond);

}  // namespace
