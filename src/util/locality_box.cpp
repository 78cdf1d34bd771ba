/*
 * Shows the locality code in a fixed-width box; the label is printed before the colour changes, so
 * it keeps the caller's colour.
 */
#include "util/locality_box.h"

#include <string>

#include "core/settings.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"

namespace zemro {

void ShowLocalityBox(int row, int colour) {
    DrawBox(row - 1, 27, row + 1, 54, 1);
    pc::Locate(row, 30);
    pc::Print("Current locality: ");
    if (colour >= 0) pc::Color(colour);
    pc::Print(Settings.Locality.Padded());
}

}  // namespace zemro
