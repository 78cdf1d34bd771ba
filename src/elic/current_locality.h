// The current-locality text the menus show.
#pragma once

#include <string>

namespace zemro {

// The current locality code for the menus; after the start-up check it may also be "?"
// (the current code has no files while exactly one other locality exists) or empty (no
// locality exists).
extern std::string CurrentLocalityText;

}  // namespace zemro
