// The comparison over years: for each month a table of every year's extremes, averages
// and degree-days, tallied as the program's own monthly comparison tallies them.
#include "core/calendar.h"
#include "core/month_tally.h"
#include "site/site_pages.h"

namespace zemro::site {
namespace {

// Builds one web page for a locality, with twelve tables that each set the same month of every
// year side by side. ComparisonPage tallies the annual files first, then goes through the months
// and has YearRow turn one year's tally into a row. The tallies stand in the same order as the
// locality's years, and that shared index is what ties a row's link to its figures.
std::string YearRow(const SiteYear& year, const ComparisonMonth& month, const UnitPages& pages,
                    int cutoff) {
    const TemperatureUnit unit = pages.unit;
    std::string row = "<tr><th scope=\"row\"><a href=\"" + YearPageName(year.year, pages) + "\">" +
                      std::to_string(year.year) + "</a></th>";
    // An extreme needs just one reading, whatever the cutoff; with none the cell stays blank.
    row += Cell(month.HighCount > 0 ? WholeDegrees(month.ExtremeHigh, unit) : "");
    row += Cell(month.LowCount > 0 ? WholeDegrees(month.ExtremeLow, unit) : "");
    const bool highShown = month.HighCount >= cutoff, lowShown = month.LowCount >= cutoff;
    row += Cell(highShown ? TenthDegrees(month.HighAverage, unit) : "");
    row += Cell(lowShown ? TenthDegrees(month.LowAverage, unit) : "");
    // Degree-days rest on each day's mean, so both counts must reach the cutoff. With a cutoff of
    // 20, 25 highs and 18 lows, the average high is shown while the average low and both
    // degree-day cells are blank. The blank cells keep the row in line with the headings.
    if (highShown && lowShown)
        row += Cell(std::to_string(month.CoolingDegreeDays)) +
               Cell(std::to_string(month.HeatingDegreeDays));
    else row += Cell("") + Cell("");
    return row + "</tr>\n";
}

}  // namespace

std::string ComparisonPage(const SiteLocality& locality, const UnitPages& pages, int cutoff) {
    UnitPages other = pages;
    // With the suffix exchanged, the copy yields the name of this same page in the other unit, for
    // the switch to link to.
    other.suffix = pages.otherSuffix;
    std::string page = PageStart(locality.code + ": the months compared over the years", "../",
                                 {{"All localities", "../index.html"},
                                  {locality.code, LocalityPageName(pages)},
                                  {"Comparison", ""}});
    page += UnitSwitch(ComparisonPageName(other), pages);
    page += "<p>Averages and degree-days are shown for a month with at least " +
            std::to_string(cutoff) + " day" + (cutoff == 1 ? "" : "s") +
            " of lows and of highs (the cutoff). Degree-days are counted against 65 °F "
            "from each day's mean rounded to a whole degree.</p>\n";
    std::vector<ComparisonYear> tallies(locality.years.size());
    // One pass over a file fills all its months, so tallying here avoids doing it twelve times.
    for (size_t i = 0; i < locality.years.size(); ++i)
        TallyAnnualFile(locality.years[i].bytes, tallies[i]);
    // Months is indexed by month number, from 1.
    for (int m = 1; m <= 12; ++m) {
        page +=
            "<table>\n<caption>" + MonthName(m) + ", " + HtmlUnitSign(pages.unit) +
            "</caption>\n<thead><tr><th scope=\"col\" rowspan=\"2\">Year</th>"
            "<th scope=\"colgroup\" colspan=\"2\">Extreme</th><th scope=\"colgroup\" "
            "colspan=\"2\">Average</th>"
            "<th scope=\"colgroup\" colspan=\"2\">Degree-days</th></tr>\n<tr><th scope=\"col\">"
            "High</th>"
            "<th scope=\"col\">Low</th><th scope=\"col\">High</th><th scope=\"col\">Low</th>"
            "<th scope=\"col\">Cooling</th><th scope=\"col\">Heating</th></tr></thead>\n<tbody>\n";
        for (size_t i = 0; i < locality.years.size(); ++i)
            page += YearRow(locality.years[i], tallies[i].Months[m], pages, cutoff);
        page += "</tbody>\n</table>\n";
    }
    return page + PageEnd();
}

}  // namespace zemro::site
