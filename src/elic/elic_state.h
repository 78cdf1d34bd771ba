// The localities', pickers' and data-entry screen's part of the program's state: back to
// a fresh start.
#pragma once

namespace zemro {

// The locality list, the picker's list, the file name handed on, the database's years
// and the entry screen's records as at a fresh start.
void ResetElicState();

}  // namespace zemro
