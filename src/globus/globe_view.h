// The turning globe on the EGA screen: its geometry, colours, backdrop and frames.
#pragma once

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

// Draws the lit globe with the longitude `centreLongitude` (degrees) facing the viewer.
void DrawGlobe(const GlobeGeometry& globe, double centreLongitude);

}  // namespace globus
