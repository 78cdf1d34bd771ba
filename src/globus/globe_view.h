// The turning globe on the EGA screen: its geometry, colours, backdrop and frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace globus {

// Where the globe stands on the 640x350 screen. Its pixels are taller than wide (the
// screen is 4:3), so a round globe is fewer rows high than columns wide.
struct GlobeGeometry {
    int centreX = 320;
    int centreY = 158;
    int radiusX = 168;  // in pixel columns; the height in rows follows from the aspect
};

// Attribute colours: space black, ocean blues, land greens, polar ice, the grid, stars.
void SetGlobePalette();

// The parts that stay: stars and the thin atmosphere around the globe.
void DrawBackdrop(const GlobeGeometry& globe);

// The lit globe. Built once per geometry: the sphere point, light and dither of every
// pixel of the disc, and the land mask; drawing a frame is then a lookup per pixel with
// the turn as an offset in longitude.
class GlobeView {
public:
    explicit GlobeView(const GlobeGeometry& globe);

    // Draws the globe with the longitude `centreLongitude` (degrees) facing the viewer.
    void Draw(double centreLongitude) const;

private:
    struct DiscPixel {
        uint16_t longitude = 0;     // in 1/8 degree from -180, with longitude 0 facing
        uint8_t maskRow = 0;        // the land mask's row of its latitude
        uint8_t meridianReach = 0;  // longitude steps from a meridian still on its line
        bool onParallel = false;
        uint8_t ocean = 0, ground = 0, grid = 0;  // attributes: sea, land or ice, grid line
    };
    struct DiscRow {
        int y = 0, x = 0;             // the row and its first column
        size_t first = 0, count = 0;  // its pixels in pixels_
    };
    std::vector<DiscRow> rows_;
    std::vector<DiscPixel> pixels_;  // row by row, left to right
    std::vector<uint8_t> land_;
    uint8_t Attribute(const DiscPixel& pixel,
                      int offset) const;  // 180 rows from the north, 360 columns from -180
};

}  // namespace globus
