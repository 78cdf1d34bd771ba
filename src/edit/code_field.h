// The in-place field for codes of letters and digits (locality codes, directory names).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zemro {

// Edits text in place at (row, column) in a field as wide as the template. Letters are
// taken in capitals; only A..Z and 0..9 are accepted, and a text may not begin with a
// digit. cursorColumn is the screen column of the cursor, kept within the field.
// Enter ends the field; Esc ends it and clears RunFlag. done is -1 on return.
void CodeField(int row, int column, int& cursorColumn, std::string& text, std::string_view templ,
               int16_t& done);

}  // namespace zemro
