// The closing globe: one frame drawn from the tables against the same frame worked out
// pixel by pixel with trigonometry and a mask lookup, as drawing did before the tables.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "globus/globe_shading.h"
#include "globus/globe_view.h"
#include "globus/world_map.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"

namespace {

using namespace globus;

// Both distances are taken to the nearest multiple of kGridStep, so negative longitudes and those
// beyond 180 degrees need no wrapping first. Parallels are left out from 89 degrees to the pole.
bool OnGrid(double longitude, double latitude) {
    const double toParallel = std::abs(latitude - kGridStep * std::round(latitude / kGridStep));
    if (std::abs(latitude) < 89 && toParallel < kGridHalfWidth) return true;
    const double toMeridian = std::abs(longitude - kGridStep * std::round(longitude / kGridStep));
    // A degree of longitude shrinks with the cosine of the latitude; scaling by it keeps meridians
    // about equally wide on the sphere instead of thinning towards the poles.
    return toMeridian * std::cos(latitude / kDegrees) < kGridHalfWidth;
}

// Works backwards from each pixel centre: to a point on the unit sphere facing the viewer, then to
// latitude and longitude, then to a colour.
void DrawGlobeDirect(const globus::GlobeGeometry& globe, double centreLongitude) {
    const double rx = globe.radiusX, ry = RadiusY(globe);
    const ViewLight view = TheViewLight();
    const double cosTilt = view.cosTilt, sinTilt = view.sinTilt, lx = view.x, ly = view.y,
                 lz = view.z;

    // The cast drops the fraction of ry, so one spare row at each end makes sure the rim is
    // covered; the r2 test discards what lies outside.
    const int top = globe.centreY - static_cast<int>(ry) - 1;
    const int bottom = globe.centreY + static_cast<int>(ry) + 1;
    for (int y = top; y <= bottom; ++y) {
        // Screen rows grow downwards while ny grows upwards, hence the subtraction from the
        // centre.
        const double ny = (globe.centreY - (y + 0.5)) / ry;
        for (int x = globe.centreX - globe.radiusX - 1; x <= globe.centreX + globe.radiusX + 1;
             ++x) {
            const double nx = (x + 0.5 - globe.centreX) / rx;
            // Dividing by separate radii turns the ellipse on screen into a unit circle. Skipping
            // r2 above 1 leaves the background untouched and keeps the square root below real.
            const double r2 = nx * nx + ny * ny;
            if (r2 > 1.0) continue;
            const double nz = std::sqrt(1.0 - r2);

            // View space back to the globe: undo the tilt about the x axis, then read
            // latitude from the axis and longitude around it.
            const double gy = ny * cosTilt + nz * sinTilt;
            const double gz = -ny * sinTilt + nz * cosTilt;
            // At the disc's centre nx and ny are 0 and nz is 1, so gy is sinTilt and the latitude
            // equals the tilt. The clamp stops a rounding error just past 1 from making asin
            // return NaN.
            const double latitude = std::asin(std::clamp(gy, -1.0, 1.0)) * kDegrees;
            const double longitude = std::atan2(nx, gz) * kDegrees + centreLongitude;

            // A negative dot product means the surface faces away from the light, and counts as no
            // light.
            const double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
            int attribute;
            if (OnGrid(longitude, latitude)) {
                attribute = light > 0.2 ? kGridLit : kGridDark;
            } else if (!globus::IsLand(longitude, latitude)) {
                // Sea is settled before the ice test, so only land beyond kIceLatitude gets ice
                // colours.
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
    // The step is applied before the call, so the first frame is centred on 18 and each iteration
    // draws a different one.
    for (auto _ : state) DrawGlobeDirect(globe, longitude -= 2);
}
BENCHMARK(BM_GlobeFrameDirect)->Unit(benchmark::kMicrosecond);

void BM_GlobeFrameFromTables(benchmark::State& state) {
    pc::ResetMachine();
    pc::SetScreenMode(pc::kModeEga640x350);
    // Built outside the loop, so the frame time excludes making the tables; BM_GlobeTables
    // measures that.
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
