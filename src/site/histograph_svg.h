// The site's pictures: the histograph of a database as SVG, with a year over it, drawn
// by the vector histograph of zemro-plot (hostcmd/vector_plot.h).
#pragma once

#include <string>

#include "site/site_inputs.h"

namespace zemro::site {

// The histograph of `database` (with `year` drawn over it when not null) in the scales
// the site shows, as an SVG document. False with a one-line `error` when it cannot be
// drawn.
// The locality's years already read stand in for their files.
bool HistographSvg(const SiteLocality& locality, const SiteDatabase& database, const SiteYear* year,
                   bool fahrenheit, bool celsius, std::string& svg, std::string& error);

}  // namespace zemro::site
