// The continents as rough outlines, filled once into a one-degree land mask.
#include "world_map.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <span>

namespace globus {
namespace {

// A corner of an outline: longitude (east positive) and latitude, in degrees.
struct Corner {
    // Corners sit on whole degrees, apart from one latitude of 58.5, while FillMask samples at
    // half degrees. A corner therefore seldom falls on a sampled latitude, and Inside copes when
    // one does.
    float lon, lat;
};

// Outlines traced coarsely by hand, each a closed polygon in the longitude/latitude
// plane (the last corner joins the first). None crosses the 180th meridian.
constexpr Corner kNorthAmerica[] = {
    {-166, 68}, {-156, 71}, {-140, 70}, {-128, 70}, {-115, 68}, {-95, 69},  {-85, 70},  {-82, 66},
    {-95, 62},  {-93, 58},  {-82, 55},  {-78, 62},  {-65, 60},  {-56, 52},  {-60, 46},  {-67, 44},
    {-70, 41},  {-76, 37},  {-81, 31},  {-80, 25},  {-83, 29},  {-89, 30},  {-97, 27},  {-97, 22},
    {-92, 18},  {-87, 21},  {-88, 16},  {-83, 10},  {-78, 8},   {-80, 7},   {-86, 12},  {-92, 15},
    {-105, 20}, {-110, 24}, {-112, 31}, {-118, 34}, {-124, 40}, {-124, 48}, {-130, 54}, {-140, 60},
    {-152, 58}, {-158, 56}, {-165, 60},
};
constexpr Corner kArcticIslands[] = {
    {-125, 72}, {-110, 76}, {-95, 80}, {-70, 83}, {-62, 82}, {-80, 76}, {-90, 72},
};
constexpr Corner kGreenland[] = {
    {-44, 60}, {-22, 70}, {-18, 76}, {-20, 82}, {-40, 83},
    {-60, 82}, {-72, 78}, {-58, 75}, {-52, 68},
};
// The corner (-78, 8) also stands in kNorthAmerica, which is where the two outlines meet. Move it
// in both or in neither.
constexpr Corner kSouthAmerica[] = {
    {-78, 8},   {-72, 12},  {-62, 10},  {-52, 4},   {-35, -5},  {-35, -9},  {-40, -22},
    {-48, -26}, {-58, -35}, {-63, -40}, {-66, -46}, {-68, -52}, {-72, -54}, {-75, -48},
    {-73, -38}, {-71, -30}, {-70, -18}, {-76, -14}, {-81, -6},  {-80, 0},   {-77, 4},
};
constexpr Corner kEurasia[] = {
    {-10, 36}, {-9, 43},  {-1, 44},  {-1, 46},  {-5, 48},  {2, 51},   {8, 54},   {10, 57},
    {5, 58},   {5, 62},   {14, 68},  {25, 71},  {30, 70},  {40, 67},  {44, 68},  {60, 70},
    {70, 73},  {80, 73},  {100, 78}, {113, 74}, {130, 71}, {140, 72}, {160, 70}, {179, 68},
    {179, 65}, {163, 60}, {156, 51}, {143, 59}, {135, 55}, {141, 48}, {131, 43}, {129, 35},
    {126, 37}, {122, 40}, {118, 39}, {122, 31}, {120, 26}, {114, 22}, {108, 21}, {106, 17},
    {109, 12}, {105, 9},  {101, 13}, {100, 7},  {104, 1},  {98, 8},   {98, 16},  {94, 17},
    {92, 22},  {88, 22},  {80, 15},  {77, 8},   {73, 18},  {72, 21},  {67, 25},  {58, 25},
    {56, 27},  {50, 30},  {48, 30},  {51, 24},  {56, 24},  {59, 22},  {52, 16},  {44, 12},
    {43, 17},  {39, 22},  {34, 28},  {35, 33},  {36, 36},  {27, 37},  {23, 36},  {20, 40},
    {13, 45},  {16, 40},  {8, 44},   {3, 43},   {-1, 37},  {-6, 36},
};
// The corner (34, 28) is shared with kEurasia and joins the two outlines there.
constexpr Corner kAfrica[] = {
    {-17, 21}, {-17, 15}, {-12, 8},  {-8, 4},   {5, 5},    {9, 4},    {9, -1},   {12, -6},
    {14, -12}, {12, -17}, {15, -27}, {18, -35}, {25, -34}, {32, -28}, {35, -24}, {40, -15},
    {40, -10}, {39, -5},  {42, 0},   {51, 11},  {43, 12},  {38, 18},  {34, 28},  {32, 31},
    {20, 32},  {11, 33},  {10, 37},  {-1, 36},  {-6, 35},  {-10, 30},
};
constexpr Corner kAustralia[] = {
    {114, -22}, {122, -18}, {130, -12}, {137, -12}, {136, -15}, {142, -11}, {146, -19}, {153, -25},
    {151, -34}, {146, -39}, {140, -38}, {135, -35}, {131, -31}, {124, -34}, {115, -34},
};
// The outline runs along both map edges and the pole, because Inside works on a flat map and does
// not wrap round at 180 degrees.
constexpr Corner kAntarctica[] = {
    {-180, -90}, {180, -90}, {180, -72},  {160, -70},  {120, -66},
    {80, -67},   {40, -69},  {0, -70},    {-40, -76},  {-58, -64},
    {-65, -68},  {-80, -73}, {-120, -74}, {-160, -78}, {-180, -78},
};
constexpr Corner kGreatBritain[] = {
    {-5, 50}, {1, 51}, {2, 53}, {-2, 56}, {-3, 58.5}, {-6, 58}, {-5, 55}, {-3, 54}, {-4, 52},
};
constexpr Corner kIreland[] = {{-10, 52}, {-6, 52}, {-6, 55}, {-8, 55}, {-10, 54}};
constexpr Corner kIceland[] = {{-24, 64}, {-14, 64}, {-16, 66}, {-22, 66}};
constexpr Corner kJapan[] = {
    {130, 31}, {135, 34}, {140, 35}, {142, 40}, {141, 45},
    {145, 44}, {140, 41}, {136, 37}, {131, 34},
};
constexpr Corner kMadagascar[] = {{44, -25}, {47, -25}, {50, -15}, {49, -12}, {44, -16}};
constexpr Corner kSumatra[] = {{95, 5}, {98, 4}, {106, -6}, {101, -3}};
constexpr Corner kBorneo[] = {{109, 1}, {117, 7}, {119, 0}, {116, -4}, {110, -3}};
constexpr Corner kNewGuinea[] = {{131, -1}, {141, -3}, {150, -10}, {142, -9}, {138, -8}};
constexpr Corner kNewZealand[] = {
    {172, -34}, {178, -38}, {174, -41}, {168, -46}, {166, -45}, {172, -40},
};

// FillMask reads the outlines through this list alone, so a new one has no effect until it is
// added here.
constexpr std::span<const Corner> kOutlines[] = {
    kNorthAmerica, kArcticIslands, kGreenland,    kSouthAmerica, kEurasia,    kAfrica,
    kAustralia,    kAntarctica,    kGreatBritain, kIreland,      kIceland,    kJapan,
    kMadagascar,   kSumatra,       kBorneo,       kNewGuinea,    kNewZealand,
};

constexpr int kColumns = 360, kRows = 180;  // one-degree cells; row 0 at the north pole
using Mask = std::array<std::bitset<kColumns>, kRows>;

// Even-odd rule: a point is inside when a ray to the east crosses the outline an odd
// number of times.
bool Inside(std::span<const Corner> outline, double lon, double lat) {
    // For Iceland at latitude 64.5 the slanting sides are crossed at longitudes -23.5 and -14.5.
    // From -20.5 only the second lies to the east, so one flip gives inside; from -30.5 both do,
    // and two flips give outside.
    bool inside = false;
    // j trails i by one corner and starts at the last, so the closing edge is tested first.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Corner& a = outline[i];
        const Corner& b = outline[j];
        // An end exactly at lat counts as not above it, so a ray through a corner is not counted
        // twice where the outline passes on upwards. Level edges are skipped too, which keeps the
        // division below from dividing by zero.
        if ((a.lat > lat) == (b.lat > lat)) continue;
        const double crossLon = a.lon + (lat - a.lat) * (b.lon - a.lon) / (b.lat - a.lat);
        if (lon < crossLon) inside = !inside;
    }
    return inside;
}

// Tests the centre of each cell, so land that misses the centre leaves the cell as sea.
Mask FillMask() {
    // The bitsets start with all bits clear, so only land needs writing.
    Mask mask;
    for (int row = 0; row < kRows; ++row) {
        const double lat = 89.5 - row;
        for (int column = 0; column < kColumns; ++column) {
            const double lon = -179.5 + column;
            // Each outline is tested on its own and one hit is enough. Counting crossings over all
            // outlines together would turn an overlap of two into sea.
            for (const auto& outline : kOutlines) {
                if (Inside(outline, lon, lat)) {
                    mask[row][column] = true;
                    break;
                }
            }
        }
    }
    return mask;
}

}  // namespace

// The first call fills the whole mask and later calls only look it up.
bool IsLand(double longitude, double latitude) {
    static const Mask mask = FillMask();
    // This must come before the casts below, since converting a NaN or an infinity to int is
    // undefined.
    if (!std::isfinite(longitude) || !std::isfinite(latitude)) return false;
    // Wraps the longitude into -180 up to but not including 180: 190 becomes -170, and 180 becomes
    // -180, the first column.
    const double lon = longitude - 360.0 * std::floor((longitude + 180.0) / 360.0);
    // Rounding can still bring the sum to 360, one past the last column, hence the clamp.
    const int column = std::clamp(static_cast<int>(lon + 180.0), 0, kColumns - 1);
    // Latitude 45.3 gives 44.7 and so row 44, whose centre is 45.5. The south pole gives 180 and
    // is clamped to row 179.
    const int row = std::clamp(static_cast<int>(90.0 - latitude), 0, kRows - 1);
    return mask[row][column];
}

}  // namespace globus
