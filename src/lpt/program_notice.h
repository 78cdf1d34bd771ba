// The lines by which printouts and text files name the program.
#pragma once

#include <string_view>

namespace zemro {

// Centred under the title on the first page of a printout.
inline constexpr std::string_view ProgramNoticeLine =
    "ZEMRO weather histograph facility, version 3.0, revision 1";

// The first line of a text file.
inline constexpr std::string_view ProgramVersionLine = "ZEMRO version 3.0, revision 1";

}  // namespace zemro
