// The two key pictures that hints and menus share.
#pragma once

#include <string>

namespace zemro {

// Down, right, left and up arrows, each followed by a blank.
inline const std::string ArrowKeysHint = "\x19 \x1A \x1B \x18 ";
// The picture of the Enter key followed by a blank.
inline const std::string EnterKeyHint = "\x11\xCD\xBC ";

}  // namespace zemro
