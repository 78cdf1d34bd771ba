// The globe's 3-D view: each screen pixel of the disc is turned back into a point of the
// sphere and shaded by the light falling on it, once; a frame then only looks up what
// ground the turn brings under each pixel.
#include "globe_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "globe_shading.h"
#include "pc/machine/graphics.h"
#include "world_map.h"

namespace globus {
namespace {

// Longitude in steps of 1/8 degree; the land mask is one degree a cell.
constexpr int kStepsPerDegree = 8;
constexpr int kTurn = 360 * kStepsPerDegree;
constexpr int kMeridianSteps = static_cast<int>(kGridStep) * kStepsPerDegree;
constexpr int kMaskRows = 180, kMaskColumns = 360;

// Small deterministic generator for the star field.
uint32_t NextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

}  // namespace

void SetGlobePalette() {
    for (int attribute = 0; attribute < 16; ++attribute)
        pc::SetPalette(attribute, kPalette[attribute]);
}

void DrawBackdrop(const GlobeGeometry& globe) {
    pc::ClearGraphics(kSpace);
    const double rx = globe.radiusX, ry = RadiusY(globe);
    const auto distance = [&](int x, int y) {
        const double nx = (x + 0.5 - globe.centreX) / rx, ny = (y + 0.5 - globe.centreY) / ry;
        return std::sqrt(nx * nx + ny * ny);
    };
    uint32_t seed = 1992;
    for (int i = 0; i < 160; ++i) {
        const int x = static_cast<int>(NextRandom(seed) % 640);
        const int y = static_cast<int>(NextRandom(seed) % 280);
        if (distance(x, y) > 1.12) pc::PSet(x, y, kStar);
    }
    for (int y = globe.centreY - RadiusY(globe) - 8; y <= globe.centreY + RadiusY(globe) + 8; ++y) {
        for (int x = globe.centreX - globe.radiusX - 12; x <= globe.centreX + globe.radiusX + 12;
             ++x) {
            const double d = distance(x, y);
            if (d > 1.0 && d <= 1.025) pc::PSet(x, y, kHalo);
        }
    }
}

GlobeView::GlobeView(const GlobeGeometry& globe) {
    const double rx = globe.radiusX, ry = RadiusY(globe);
    const ViewLight view = TheViewLight();
    const double cosTilt = view.cosTilt, sinTilt = view.sinTilt, lx = view.x, ly = view.y,
                 lz = view.z;

    land_.resize(kMaskRows * kMaskColumns);
    for (int row = 0; row < kMaskRows; ++row) {
        for (int column = 0; column < kMaskColumns; ++column) {
            land_[row * kMaskColumns + column] = IsLand(column - 180 + 0.5, 90 - row - 0.5);
        }
    }

    const int top = globe.centreY - static_cast<int>(ry) - 1;
    const int bottom = globe.centreY + static_cast<int>(ry) + 1;
    for (int y = top; y <= bottom; ++y) {
        const double ny = (globe.centreY - (y + 0.5)) / ry;
        DiscRow row{y, 0, pixels_.size(), 0};
        for (int x = globe.centreX - globe.radiusX - 1; x <= globe.centreX + globe.radiusX + 1;
             ++x) {
            const double nx = (x + 0.5 - globe.centreX) / rx;
            const double r2 = nx * nx + ny * ny;
            if (r2 > 1.0) continue;
            if (row.count++ == 0) row.x = x;  // a disc row has no gaps
            const double nz = std::sqrt(1.0 - r2);

            // View space back to the globe: undo the tilt about the x axis, then read
            // latitude from the axis and longitude around it.
            const double gy = ny * cosTilt + nz * sinTilt;
            const double gz = -ny * sinTilt + nz * cosTilt;
            const double latitude = std::asin(std::clamp(gy, -1.0, 1.0)) * kDegrees;
            const double longitude = std::atan2(nx, gz) * kDegrees;  // with longitude 0 in front
            const double light = std::max(0.0, nx * lx + ny * ly + nz * lz);

            DiscPixel pixel;
            const long step = std::lround(std::floor((longitude + 180.0) * kStepsPerDegree));
            pixel.longitude = static_cast<uint16_t>(((step % kTurn) + kTurn) % kTurn);
            pixel.maskRow = static_cast<uint8_t>(
                std::clamp(static_cast<int>(90.0 - latitude), 0, kMaskRows - 1));
            const double toParallel =
                std::abs(latitude - kGridStep * std::round(latitude / kGridStep));
            pixel.onParallel = std::abs(latitude) < 89 && toParallel < kGridHalfWidth;
            // On a meridian when the distance to it, shrunk by cos(latitude), is under the
            // half width: that many longitude steps either side.
            const double reach =
                kGridHalfWidth * kStepsPerDegree / std::max(std::cos(latitude / kDegrees), 1e-9);
            pixel.meridianReach = static_cast<uint8_t>(std::min(255.0, std::ceil(reach)));
            pixel.ocean = static_cast<uint8_t>(kOcean[ShadeStep(light, 4, x, y)]);
            pixel.ground = static_cast<uint8_t>(std::abs(latitude) > kIceLatitude
                                                    ? kIce[ShadeStep(light, 3, x, y)]
                                                    : kLand[ShadeStep(light, 4, x, y)]);
            pixel.grid = static_cast<uint8_t>(light > 0.2 ? kGridLit : kGridDark);
            pixels_.push_back(pixel);
        }
        if (row.count > 0) rows_.push_back(row);
    }
}

void GlobeView::Draw(double centreLongitude) const {
    if (!std::isfinite(centreLongitude)) centreLongitude = 0;
    const long turned = std::lround(centreLongitude * kStepsPerDegree) % kTurn;
    const int offset = static_cast<int>((turned + kTurn) % kTurn);
    std::vector<uint8_t> attributes;
    for (const DiscRow& row : rows_) {
        attributes.resize(row.count);
        for (size_t i = 0; i < row.count; ++i)
            attributes[i] = Attribute(pixels_[row.first + i], offset);
        pc::PSetRow(row.x, row.y, attributes);
    }
}

// The attribute of a pixel with the globe turned by `offset` longitude steps.
uint8_t GlobeView::Attribute(const DiscPixel& pixel, int offset) const {
    int step = pixel.longitude + offset;
    if (step >= kTurn) step -= kTurn;
    const int fromMeridian = step % kMeridianSteps;
    const int toMeridian = std::min(fromMeridian, kMeridianSteps - fromMeridian);
    if (pixel.onParallel || toMeridian < pixel.meridianReach) return pixel.grid;
    return land_[pixel.maskRow * kMaskColumns + step / kStepsPerDegree] ? pixel.ground
                                                                        : pixel.ocean;
}

}  // namespace globus
