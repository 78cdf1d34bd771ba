// The invocation batch file ZEMRO.BAT that starts the program from the root directory.
#pragma once

#include <string>

namespace zemro {

// The text of ZEMRO.BAT (CRLF line ends) for a program drive letter and a program
// directory such as "C:\ZEMRO" (a trailing backslash is dropped).
std::string InvocationFileText(char programDrive, const std::string& programDirectory);

}  // namespace zemro
