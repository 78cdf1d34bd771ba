/*
 * Builds the pieces of HTML the pages are put together from, as plain strings with no shared
 * state. PageStart leaves the main element open and PageEnd closes it, so a page is the first, its
 * own content, then the second. PageStart escapes the title and the trail itself, while Cell puts
 * its text in as it comes, so a caller must escape anything that is not a plain number. A missing
 * temperature becomes an empty string, which gives an empty cell.
 */
#include "site/html_page.h"

#include <cstdio>

#include "core/calendar.h"
#include "core/temperature.h"
#include "hostcmd/decimal_text.h"

namespace zemro::site {
namespace {

// One decimal, without a negative zero: -0.04 is printed as "-0.0" and comes back as "0.0".
std::string Tenths(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return std::string(text) == "-0.0" ? "0.0" : text;
}

}  // namespace

std::string Cell(const std::string& text) { return "<td class=\"n\">" + text + "</td>"; }

std::string MonthName(int month) {
    // The month indexes the table directly and counts from 1. A name of blanks only would give an
    // empty string, since npos + 1 is 0.
    std::string name(MonthTable[month].name);
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::string PageStart(const std::string& title, const std::string& root,
                      const std::vector<TrailLink>& trail) {
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
        MarkupText(title) + "</title>\n<link rel=\"stylesheet\" href=\"" + root +
        "style.css\">\n</head>\n<body>\n<header>\n<nav aria-label=\"Trail\">";
    for (size_t i = 0; i < trail.size(); ++i) {
        if (i > 0) page += " › ";
        // An entry without an address is the page being shown, so it is plain text and not a link.
        page += trail[i].href.empty() ? "<span>" + MarkupText(trail[i].text) + "</span>"
                                      : "<a href=\"" + MarkupText(trail[i].href) + "\">" +
                                            MarkupText(trail[i].text) + "</a>";
    }
    return page + "</nav>\n<h1>" + MarkupText(title) + "</h1>\n</header>\n<main>\n";
}

std::string PageEnd() {
    return "</main>\n<footer><p>Written by zemro-site from the weather histograph facility's "
           "files.</p></footer>\n"
           "</body>\n</html>\n";
}

std::string StyleSheet() {
    return "body { font-family: \"DejaVu Sans\", sans-serif; margin: 1.5em auto; max-width: 68em; "
           "padding: 0 1em;\n"
           "       color: #1a1a1a; background: #fff; line-height: 1.4; }\n"
           "nav { font-size: 0.9em; }\n"
           "h1 { font-size: 1.6em; margin: 0.3em 0 0.6em; }\n"
           "h2 { font-size: 1.25em; margin-top: 1.6em; }\n"
           "table { border-collapse: collapse; margin: 0.6em 0 1.2em; font-variant-numeric: "
           "tabular-nums; }\n"
           "caption { text-align: left; font-weight: bold; padding: 0.2em 0; }\n"
           "th, td { border: 1px solid #b8b8b8; padding: 0.15em 0.5em; }\n"
           "th { background: #eef1f5; font-weight: 600; }\n"
           "td.n { text-align: right; white-space: nowrap; }\n"
           "tr.total th, tr.total td { border-top: 2px solid #555; font-weight: 600; }\n"
           ".months { display: flex; flex-wrap: wrap; gap: 0 1.5em; }\n"
           ".months table { font-size: 0.85em; }\n"
           ".months td { text-align: right; }\n"
           "figure { margin: 1em 0; }\n"
           "figure img { max-width: 100%; height: auto; border: 1px solid #ccc; }\n"
           ".note { background: #fff4d6; border-left: 4px solid #d9a400; padding: 0.4em 0.8em; }\n"
           ".units { float: right; }\n"
           "footer { margin-top: 2em; font-size: 0.8em; color: #555; }\n";
}

std::string HtmlUnitSign(TemperatureUnit unit) {
    return unit == TemperatureUnit::Celsius ? "°C" : "°F";
}

std::string WholeDegrees(int stored, TemperatureUnit unit) {
    // The missing marker has to be caught before the conversion, which would take it for a
    // temperature.
    if (stored == NonTemperature) return "";
    if (unit == TemperatureUnit::Fahrenheit) return std::to_string(stored);
    return std::to_string(ShownTemperature(static_cast<int16_t>(stored), unit));
}

std::string TenthDegrees(std::optional<float> fahrenheit, TemperatureUnit unit) {
    if (!fahrenheit) return "";
    return Tenths(ShownDegrees(*fahrenheit, unit));
}

std::string DegreeDifference(std::optional<float> fahrenheit, TemperatureUnit unit) {
    if (!fahrenheit) return "";
    // A difference is only scaled, without the offset of 32 that a temperature needs: 9 degrees F
    // apart is 5.0 degrees C apart.
    const double value = unit == TemperatureUnit::Celsius ? *fahrenheit / 1.8 : *fahrenheit;
    const std::string text = Tenths(value);
    // The rounded text decides as well as the value: 0.04 prints as "0.0" and gets no plus.
    // Negative values bring their own minus.
    return value > 0 && text != "0.0" ? "+" + text : text;
}

std::string Threshold(int fahrenheit, TemperatureUnit unit) {
    if (unit == TemperatureUnit::Fahrenheit) return std::to_string(fahrenheit) + " °F";
    return hostcmd::DecimalText(ShownDegrees(static_cast<float>(fahrenheit), unit), 1) + " °C";
}

std::string ShortDate(int dayOfYear, int yearLength) {
    int day = dayOfYear;
    for (int m = 1; m <= 12; ++m) {
        // Takes whole months off until the day falls inside one. Day 60 less January is 29: in a
        // year of 365 days that is past February's 28 and becomes "Mar 1", in one of 366 it is
        // "Feb 29".
        const int days = MonthTable[m].days + (m == 2 && yearLength == 366 ? 1 : 0);
        if (day <= days) {
            std::string name = MonthAbbreviation(m);
            // Lowers the letters after the first; the arithmetic holds for capitals A to Z only.
            for (size_t i = 1; i < name.size(); ++i)
                name[i] = static_cast<char>(name[i] - 'A' + 'a');
            return name + " " + std::to_string(day);
        }
        day -= days;
    }
    // Reached when the day lies past the end of the year.
    return "";
}

}  // namespace zemro::site
