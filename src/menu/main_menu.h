// The main menu: the hub every feature starts from and returns to.
#pragma once

#include "util/menu_engine.h"

namespace zemro {

// The main menu's definition.
const MenuDefinition& MainMenuDefinition();

// Runs the main menu until the user quits: -1 when "Quit." was chosen by Enter or its
// letter, 0 when it was chosen with Esc. defaultItem and mode carry over between calls.
int MainMenu(int& defaultItem, MenuMode& mode);

// The temporary exit to the DOS command processor, back on EXIT.
void AccessDos();

}  // namespace zemro
