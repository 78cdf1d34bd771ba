// The site's pictures: the histograph of a database as SVG, with a year over it.
#pragma once

#include <string>

#include "site/html_page.h"
#include "site/site_inputs.h"

namespace zemro::site {

// The histograph of `database` (with `year` drawn over it when not null) in the scales of
// the site's units, as an SVG document.
std::string HistographSvg(const SiteLocality& locality, const SiteDatabase& database, const SiteYear* year,
                          bool fahrenheit, bool celsius);

}  // namespace zemro::site
