// GLOBUS3D, the closing demonstration: a lit globe turning on the EGA screen.
#pragma once

#include <string>

// Runs the demonstration for the seconds given by "/Tn" in the command tail (8 when
// absent), or until a key is pressed, then gives back the text screen as it was.
// Returns 0, or 1 when the adapter cannot show EGA graphics.
int Globus3dMain(const std::string& tail);
