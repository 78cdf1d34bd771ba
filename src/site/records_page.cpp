// The records of each day of the year over the locality's annual files.
#include "core/calendar.h"
#include "core/day_records.h"
#include "site/site_pages.h"

namespace zemro::site {
namespace {

// Gives two cells, the value and its year, to fill the two columns under one heading. Year 0
// stands for a day without a record; it still gets two empty cells, or the rest of the row would
// shift left.
std::string RecordCell(const DayRecord& record, TemperatureUnit unit) {
    if (record.year == 0) return "<td class=\"n\"></td><td class=\"n\"></td>";
    return "<td class=\"n\">" + WholeDegrees(record.value, unit) + "</td><td class=\"n\">" +
           std::to_string(record.year) + "</td>";
}

}  // namespace

std::string RecordsPage(const SiteLocality& locality, const UnitPages& pages) {
    // Used only to name the records page of the other unit for the switch.
    UnitPages other = pages;
    other.suffix = pages.otherSuffix;
    std::string page = PageStart(locality.code + ": records of each day", "../",
                                 {{"All localities", "../index.html"},
                                  {locality.code, LocalityPageName(pages)},
                                  {"Records", ""}});
    page += UnitSwitch(RecordsPageName(other), pages);
    page += "<p>From the " + std::to_string(locality.years.size()) + " annual file" +
            (locality.years.size() == 1 ? "" : "s") + " present";
    // The range is left out for a locality without annual files, where front and back may not be
    // called. It relies on the years being in ascending order.
    if (!locality.years.empty())
        page += ", " + std::to_string(locality.years.front().year) + " to " +
                std::to_string(locality.years.back().year);
    page +=
        ". When several years share a record, the latest of them is given.</p>\n<div "
        "class=\"months\">\n";
    // Each month in the order of a leap year; February 29 is day slot 366.
    int slot = 1;
    for (int m = 1; m <= 12; ++m) {
        // The same unit heading stands over the value column of the four pairs.
        const std::string degrees = "<th scope=\"col\">" + HtmlUnitSign(pages.unit) + "</th>";
        page += "<table>\n<caption>" + MonthName(m) + ", " + HtmlUnitSign(pages.unit) +
                "</caption>\n<thead><tr><th scope=\"col\" rowspan=\"2\">Day</th>"
                "<th scope=\"colgroup\" colspan=\"2\">Record high</th><th scope=\"colgroup\" "
                "colspan=\"2\">Record low</th>"
                "<th scope=\"colgroup\" colspan=\"2\">Highest low</th><th scope=\"colgroup\" "
                "colspan=\"2\">Lowest high</th>"
                "</tr>\n<tr>" +
                degrees + "<th scope=\"col\">Year</th>" + degrees + "<th scope=\"col\">Year</th>" +
                degrees + "<th scope=\"col\">Year</th>" + degrees +
                "<th scope=\"col\">Year</th></tr></thead>\n<tbody>\n";
        // February has 29 rows whatever years are present.
        const int days = MonthTable[m].days + (m == 2 ? 1 : 0);
        for (int d = 1; d <= days; ++d) {
            // February 29 takes its own slot and leaves the running count alone. So February 28 is
            // slot 59, March 1 is slot 60 and December 31 is slot 365, as in a year without a leap
            // day.
            const int daySlot = m == 2 && d == 29 ? kLeapDaySlot : slot++;
            const DayRecords& records = locality.records[daySlot];
            // The order of the four pairs must match the headings above: record high, record low,
            // highest low, lowest high.
            page += "<tr><th scope=\"row\">" + std::to_string(d) + "</th>" +
                    RecordCell(records.highestHigh, pages.unit) +
                    RecordCell(records.lowestLow, pages.unit) +
                    RecordCell(records.highestLow, pages.unit) +
                    RecordCell(records.lowestHigh, pages.unit) + "</tr>\n";
        }
        page += "</tbody>\n</table>\n";
    }
    return page + "</div>\n" + PageEnd();
}

}  // namespace zemro::site
