// The two key pictures that hints and menus share.
#pragma once

#include <string>

#include "pc/machine/cp437.h"

namespace zemro {

// Down, right, left and up arrows, each followed by a blank.
inline const std::string ArrowKeysHint = pc::Utf8ToCp437("↓ → ← ↑ ");
// The picture of the Enter key followed by a blank.
inline const std::string EnterKeyHint = pc::Utf8ToCp437("◄═╝ ");

}  // namespace zemro
