/*
 * Prints one temperature converted to the user's data unit, with the sign in a column of its own:
 * a shown -5 in width 3 prints "-", two blanks and "5".
 */
#include "edit/show_temperature.h"

#include <cstdlib>
#include <string>

#include "core/temperature.h"
#include "edit/right_justify.h"
#include "pc/machine/text_screen.h"

namespace zemro {

int16_t ShowTemperature(int16_t value, int width) {
    const int16_t shown = ShownTemperature(value);
    if (shown == NonTemperature) {
        pc::Print(std::string(width > 0 ? width : 0, ' ') + "?");
        return NonTemperature;
    }
    pc::Print(shown < 0 ? "-" : " ");
    pc::Print(RightJustify(std::abs(static_cast<int>(shown)), width, true));
    return shown;
}

}  // namespace zemro
