// Centring of texts on the 80-column screen.
#pragma once

#include <string>
#include <string_view>

namespace zemro {

// The text preceded by 41 - LEN\2 blanks, so that printed from column 1 it stands
// centred (starting at column 42 - LEN\2). No blanks for a text too long for that.
std::string CentreText(std::string_view text);

// The text centred on the printed line: preceded by 40 - LEN\2 blanks, none for a text
// too long for that.
std::string CentrePrintedText(std::string_view text);

// The column a text of this length starts at when centred: 41 - LEN\2.
int CentreColumn(int length);

}  // namespace zemro
