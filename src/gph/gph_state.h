// The graph screen's part of the program's state: back to a fresh start.
#pragma once

namespace zemro {

// The graph's tables, pictures, scales, footer and screen record as at a fresh start.
void ResetGphState();

}  // namespace zemro
