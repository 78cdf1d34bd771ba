// A coarse land mask of the world, made from continent outlines.
#pragma once

namespace globus {

// True when the point (degrees; longitude -180..180 east, latitude -90..90 north) is
// land. Resolution one degree.
bool IsLand(double longitude, double latitude);

}  // namespace globus
