// The right-justified number text of the in-place fields and tables.
#pragma once

#include <string>

namespace zemro {

// A text of width characters (at least 1) with the number's digits at its right end;
// blanks for a negative number, and for zero unless showZero. A number with more digits
// than the width is given whole rather than cut to a wrong number.
std::string RightJustify(long number, int width, bool showZero);

}  // namespace zemro
