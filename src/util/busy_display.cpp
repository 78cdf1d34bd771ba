/*
 * Shows progress by changing one character cell each time the caller reports a step; it runs no
 * timer of its own.
 */
#include "util/busy_display.h"

#include <cstdint>

#include "pc/machine/text_screen.h"
#include "util/screen_colours.h"

namespace zemro {

BusyDisplay::BusyDisplay() : row_(pc::CursorRow() + 1) {
    if (row_ > pc::TextRows()) return;
    const int keepRow = pc::CursorRow(), keepColumn = pc::CursorColumn();
    // The words start at column 35, so their three blanks are columns 42 to 44 and the mark stands
    // in the middle one.
    pc::Locate(row_, 35);
    pc::Print("LOOKING   BUSY");
    pc::Locate(keepRow, keepColumn);
}

void BusyDisplay::Step() {
    ++ticks_;
    if (row_ > pc::TextRows()) return;
    const int colour =
        ticks_ % 7 == 0 ? ScreenColours.BackgroundColour : (ticks_ % 2 == 1 ? 10 : 12);
    const uint8_t ch = ticks_ % 2 == 1 ? 1 : 2;
    pc::PokeCell(row_, 43, ch, static_cast<uint8_t>(pc::BackgroundColour() * 16 + (colour & 15)));
}

}  // namespace zemro
