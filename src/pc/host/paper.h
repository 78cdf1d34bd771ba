// The paper of the printer's PDF output and where the printer's cells stand on it.
#pragma once

#include <string_view>

namespace pc {

enum class Paper { Letter, A4 };

inline constexpr double kPdfPointsPerInch = 72;

// Where the printer's cells stand on a page, in points from its top left corner: column c
// of line l starts at margin + c * column, line l's top is top + l * linePitch.
struct PdfGeometry {
    double width = 612;  // US Letter, 8.5 x 11 inches
    double height = 792;
    double margin = 18;   // on each side: the 80 columns get 8 inches on US Letter
    double column = 7.2;  // 10 characters an inch on US Letter
    double top = 0;       // the 66 lines centred on the page's height
    double linePitch = kPdfPointsPerInch / 6;
};
PdfGeometry GeometryOf(Paper paper);

// "letter" or "a4".
bool ParsePaper(std::string_view text, Paper& paper);

}  // namespace pc
