// PLACEHOLDER until the vector histograph lands: a frame naming what the picture will
// show, so the pages, their links and the incremental rebuild can be built and tested.
#include "site/histograph_svg.h"

namespace zemro::site {

std::string HistographSvg(const SiteLocality& locality, const SiteDatabase& database, const SiteYear* year,
                          bool fahrenheit, bool celsius) {
    const std::string what = "Histograph of " + database.file + (year ? " with " + std::to_string(year->year) : "") +
                             " (" + (fahrenheit ? "F" : "") + (celsius ? "C" : "") + ")";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"960\" height=\"600\" viewBox=\"0 0 960 600\">\n"
           "<title>" + Html(what) + "</title>\n<rect x=\"0.5\" y=\"0.5\" width=\"959\" height=\"599\" fill=\"#fff\" "
           "stroke=\"#888\"/>\n<text x=\"480\" y=\"300\" text-anchor=\"middle\">" + Html(locality.code + ": " + what) +
           "</text>\n</svg>\n";
}

}  // namespace zemro::site
