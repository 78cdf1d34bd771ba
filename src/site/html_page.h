// The pieces every page of the web site shares: escaping, the page's frame (language,
// character set, the one style sheet, the trail of links back to the index), and
// temperatures written in the site's units.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/temperature.h"
#include "hostcmd/markup_text.h"

namespace zemro::site {

using hostcmd::MarkupText;

// A number cell of a table (right-aligned by the style sheet).
std::string Cell(const std::string& text);

// A month's name as the calendar tables hold it (1 = January), without their padding.
std::string MonthName(int month);

// A link of the trail at the top of a page: its text and address (empty for the page
// itself, the last).
struct TrailLink {
    std::string text, href;
};

// The page up to and including the opening of <main>: `root` is the way to the site's
// folder from the page ("" or "../"), `title` plain text.
std::string PageStart(const std::string& title, const std::string& root,
                      const std::vector<TrailLink>& trail);
// The rest of the page.
std::string PageEnd();

// The style sheet, style.css in the site's folder.
std::string StyleSheet();

// "°F" or "°C" in UTF-8, for the pages (core's UnitSign is CP437).
std::string HtmlUnitSign(TemperatureUnit unit);

// A stored whole-degree temperature (degrees F) in the unit, whole degrees; "" when
// missing.
std::string WholeDegrees(int stored, TemperatureUnit unit);
// A temperature in degrees F (an average) in the unit, one decimal; "" when none.
std::string TenthDegrees(std::optional<float> fahrenheit, TemperatureUnit unit);
// A difference of temperatures in F degrees in the unit, one decimal with its sign.
std::string DegreeDifference(std::optional<float> fahrenheit, TemperatureUnit unit);
// A threshold given in whole degrees F as the unit states it: "90 °F", "32.2 °C".
std::string Threshold(int fahrenheit, TemperatureUnit unit);

// "Jan 5" for a day of the year.
std::string ShortDate(int dayOfYear, int yearLength);

}  // namespace zemro::site
