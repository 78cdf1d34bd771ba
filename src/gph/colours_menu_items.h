// The items of the colours menu and the colour role each of the first twelve edits.
#pragma once

#include <string>

namespace zemro {

// Index 0 is the title, 1..12 the roles, 13..16 the help lines.
inline constexpr int kColoursMenuTitle = 0;
inline constexpr int kFirstRoleItem = 1;
inline constexpr int kLastRoleItem = 12;
inline constexpr int kLastColoursMenuText = 16;

struct ColoursMenuEntry {
    std::string text;  // CP437, up to 32 characters
    bool separator;    // a line is drawn under the item
};

// The entries of the menu, from a constant list that ends with an empty text.
const ColoursMenuEntry& ColoursMenuText(int index);

// The palette attribute of the role of item 1..12.
int RoleAttribute(int item);

}  // namespace zemro
