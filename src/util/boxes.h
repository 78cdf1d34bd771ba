// Line-drawn boxes on the text screen.
#pragma once

namespace zemro {

// Draws a box from (top, left) to (bottom, right) and blanks its inside, in the current
// colours. Style 1 single line, 2 double; 3 and 4 the same with T pieces for top corners,
// so that the box hangs from a line above it. Hides the cursor.
void DrawBox(int top, int left, int bottom, int right, int style);

}  // namespace zemro
