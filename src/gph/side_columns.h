// The columns beside the frame: the BASIS list of the database's years on the right and
// the on-graph menu's column on the left.
#pragma once

namespace zemro {

// With BasisOff set, writes "BASIS" and the basis years (BasisYears from entry 1) one
// per text row down the right-hand column, ending with "& etc" when the rest would run
// below the frame; with BasisOff 0, clears the column. Then flips BasisOff.
void ToggleBasis();

// Clears the menu column left of the frame.
void ClearMenuColumn();

}  // namespace zemro
