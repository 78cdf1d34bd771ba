// Centred one-line messages, with a memory of the last one so it can be erased.
#pragma once

#include <string_view>

namespace zemro {

// Row, start column, length and colours of the last text shown by ShowMessage; row 0
// means none.
struct MessageMemoryRecord {
    int row = 0;
    int column = 0;
    int length = 0;
    int foreground = 7;
    int background = 0;
};
extern MessageMemoryRecord MessageMemory;

// Row not 0: shows the text (CP437, 1..80 characters) centred on the row (a negative row
// means the same row) in the current colours, sets column to the column after it,
// remembers it and returns its start column. The last usable row is 25, or -column when
// column is negative on entry (the 43-row views). A text that does not fit is not shown:
// 0 is returned and the memory forgotten without erasing.
// Row 0: blanks the remembered text at its place in the colours it was shown in, forgets
// it and returns its start column (0 when nothing was remembered).
int ShowMessage(int row, std::string_view text, int& column);

// The same without the column result.
int ShowMessage(int row, std::string_view text);

}  // namespace zemro
