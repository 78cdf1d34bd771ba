// The yes-or-no question.
#pragma once

#include <cstdint>

namespace zemro {

// The caller has just printed the question; the answer is read at the cursor. Returns -1
// for Y and 0 for N. Plain Esc answers 0 and sets escFlag to 27 when escFlag was non-zero
// on entry; otherwise Esc is echoed like any other key and the question goes on.
int AskYesNo(int16_t& escFlag);

}  // namespace zemro
