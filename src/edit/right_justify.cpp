/*
 * Builds number texts padded on the left with blanks: 7 in width 3 gives two blanks and "7", while
 * 1234 stays "1234".
 */
#include "edit/right_justify.h"

namespace zemro {

std::string RightJustify(long number, int width, bool showZero) {
    const std::size_t size = width < 1 ? 1 : static_cast<std::size_t>(width);
    if (number < 0 || (number == 0 && !showZero)) return std::string(size, ' ');
    std::string digits = std::to_string(number);
    if (digits.size() >= size) return digits;
    return std::string(size - digits.size(), ' ') + digits;
}

}  // namespace zemro
