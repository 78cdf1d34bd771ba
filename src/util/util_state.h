// The screen conventions' part of the program's state: back to a fresh start.
#pragma once

namespace zemro {

// The screen colours (after Settings), the message memory, the trap code, the key and
// general deadlines and the menu engine's shared values as at a fresh start.
void ResetUtilState();

}  // namespace zemro
