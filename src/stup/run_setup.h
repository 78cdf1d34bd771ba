// The setup procedure, started by the command line SETUP: it looks for an earlier
// installation, asks where the program and data files shall live and installs them.
#pragma once

#include <string>

namespace zemro {

// The whole procedure; RunFlag tells at each step whether to go on. Ends on a cleared
// grey-on-black screen with the cursor hidden.
void RunSetup();

// The full name of the first ZEMRO.BAT in a root directory of drives F, E, D, C, B, A (a
// drive that does not answer is skipped), "" when there is none. version becomes 200,
// 210, 211 or 30 from the first of its lines whose first eight characters hold the
// program name of that version (ZM200EGA, ZM210EGA, ZM211EGA, ZM2D30), else 0.
std::string FindInvocationFile(int& version);

}  // namespace zemro
