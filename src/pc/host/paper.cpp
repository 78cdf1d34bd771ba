// The two papers, US Letter and A4.
#include "pc/host/paper.h"

#include "pc/host/printer_emulator.h"

namespace pc {

PdfGeometry GeometryOf(Paper paper) {
    PdfGeometry g;
    if (paper == Paper::A4) {
        g.width = 595.276;
        g.height = 841.890;
    }
    // With 80 columns and 66 lines, Letter gives 576 / 80 = 7.2 points a column and a top of 0; A4
    // gives about 6.99 and (841.89 - 792) / 2 = 24.945.
    g.column = (g.width - 2 * g.margin) / kPrinterColumns;
    g.top = (g.height - kPrinterPageLines * g.linePitch) / 2;
    return g;
}

bool ParsePaper(std::string_view text, Paper& paper) {
    if (text == "letter") {
        paper = Paper::Letter;
    } else if (text == "a4") {
        paper = Paper::A4;
    } else {
        return false;
    }
    return true;
}

}  // namespace pc
