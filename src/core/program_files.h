// Names of the program's own files and the reserved locality.
#pragma once

#include <string_view>

namespace zemro {

// In ProgramDirectory.
inline constexpr std::string_view InitializationFile = "ZEMRO2D.INI";
// The options, colours, caption and credit line new graphs start with, in the format
// of a built-up database of the reserved locality.
inline constexpr std::string_view PreferencesFile = "USERPREF.ZMS";
// The annual file that supplies the preferences sample graph's current year.
inline constexpr std::string_view PreferencesYearFile = "USER1992.ZMS";

// The locality code reserved for the program's parameters.
inline constexpr std::string_view ReservedLocality = "USER";

}  // namespace zemro
