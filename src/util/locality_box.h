// The box naming the current locality.
#pragma once

namespace zemro {

// A single-line box from (row - 1, 27) to (row + 1, 54) with "Current locality: " and the
// Locality code, the code in `colour` unless it is negative.
void ShowLocalityBox(int row, int colour);

}  // namespace zemro
