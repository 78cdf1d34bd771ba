// The invocation batch file ZEMRO.BAT that starts the program from the root directory.
#pragma once

#include <string>
#include <string_view>

namespace zemro {

// The text of ZEMRO.BAT (CRLF line ends) for a program drive letter and a program
// directory such as "C:\ZEMRO" (a trailing backslash is dropped).
std::string InvocationFileText(char programDrive, const std::string& programDirectory);

// The program directory, with its trailing backslash, that the text of a ZEMRO.BAT on
// `batchDrive` starts the program in: its "CD DIRECTORY" line (a directory without a
// drive is on the drive its "X:" line changes to, else on batchDrive), or the root of
// that drive when there is none.
std::string InvocationFileDirectory(std::string_view text, char batchDrive);

}  // namespace zemro
