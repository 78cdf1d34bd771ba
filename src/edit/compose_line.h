// Composing the histograph caption or credit line on a screen of its own.
#pragma once

#include <cstdint>

namespace zemro {

// which 0: the Caption of Settings ("title", 45 characters); 1: the CreditLine
// ("credit line", 57 characters). Returns -1 when the line was changed and kept, else 0.
int16_t ComposeLine(int which);

}  // namespace zemro
