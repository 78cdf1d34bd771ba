// Core's part of the program's state: back to a fresh start.
#pragma once

namespace zemro {

// Settings, the shared state, the database and day-sum tables, the working year and
// the database write's progress mark as at a fresh start.
void ResetCoreState();

}  // namespace zemro
