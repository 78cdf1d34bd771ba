// A year's page: its climatological summary, its histograph over the locality's newest
// database, and its calendar of lows and highs month by month.
#include "core/calendar.h"
#include "core/year_summary.h"
#include "site/site_pages.h"

namespace zemro::site {
namespace {

std::string Count(int n) { return Cell(std::to_string(n)); }

// Day 0 marks a period without such an extreme and gives an empty cell. The year's length is
// needed for the date: day 60 is February 29 in a leap year and March 1 in a common one.
std::string ExtremeCell(const SummaryExtreme& extreme, int yearLength, TemperatureUnit unit) {
    if (extreme.day == 0) return Cell("");
    return Cell(WholeDegrees(extreme.value, unit) + " (" + ShortDate(extreme.day, yearLength) +
                ")");
}

// The row head and the 13 cells must stay in the order of the column heads in SummaryTable. The
// last cell counts the days lacking a low or a high: 31 days of which 29 have both give 2. `name`
// goes into the markup as it is.
std::string SummaryRow(const std::string& name, const SummaryPeriod& period, int yearLength,
                       TemperatureUnit unit, bool total) {
    return std::string(total ? "<tr class=\"total\">" : "<tr>") + "<th scope=\"row\">" + name +
           "</th>" + Cell(TenthDegrees(period.meanHigh, unit)) +
           Cell(TenthDegrees(period.meanLow, unit)) + Cell(TenthDegrees(period.mean, unit)) +
           Cell(DegreeDifference(period.departure, unit)) + Count(period.heatingDegreeDays) +
           Count(period.coolingDegreeDays) + ExtremeCell(period.highest, yearLength, unit) +
           ExtremeCell(period.lowest, yearLength, unit) + Count(period.hotDays) +
           Count(period.freezingHighDays) + Count(period.freezingLowDays) +
           Count(period.zeroLowDays) + Count(period.days - period.bothCount) + "</tr>\n";
}

// `normals` only chooses the sentence below the table. The departures are already in the summary,
// so the caller must pass the database the summary was made with, or null if there was none.
std::string SummaryTable(const YearSummary& summary, int yearLength, const SiteDatabase* normals,
                         TemperatureUnit unit) {
    const std::string sign = HtmlUnitSign(unit);
    // The unit changes how the thresholds in the heads are written but not the counts under them,
    // which come ready from the summary.
    std::string table =
        "<table>\n<caption>Climatological summary of " + std::to_string(summary.year) + ", " +
        sign +
        "</caption>\n<thead><tr><th scope=\"col\">Month</th><th scope=\"col\">Mean high</th>"
        "<th scope=\"col\">Mean low</th><th scope=\"col\">Mean</th>"
        "<th scope=\"col\">Departure from normal</th>"
        "<th scope=\"col\">Heating degree-days</th><th scope=\"col\">Cooling degree-days</th>"
        "<th scope=\"col\">Highest (date)</th><th scope=\"col\">Lowest (date)</th>"
        "<th scope=\"col\">High ≥ " +
        Threshold(kHotHigh, unit) +
        "</th>"
        "<th scope=\"col\">High ≤ " +
        Threshold(kFreezing, unit) +
        "</th>"
        "<th scope=\"col\">Low ≤ " +
        Threshold(kFreezing, unit) +
        "</th>"
        "<th scope=\"col\">Low ≤ " +
        Threshold(kZeroLow, unit) +
        "</th>"
        "<th scope=\"col\">Missing days</th></tr></thead>\n<tbody>\n";
    // The months are counted from 1, in the summary as in MonthName.
    for (int m = 1; m <= 12; ++m)
        table += SummaryRow(MonthName(m), summary.months[m], yearLength, unit, false);
    table += "</tbody>\n<tfoot>\n" + SummaryRow("Year", summary.whole, yearLength, unit, true) +
             "</tfoot>\n</table>\n";
    table +=
        "<p>The mean is the average of the daily means (low + high) / 2 of the days with both. ";
    table += normals ? "The normal is the unsmoothed daily median of database " +
                           MarkupText(normals->file) + " for the same days. "
                     : std::string("There is no database, so no normal. ");
    table +=
        "Degree-days are counted against 65 °F from each day's mean rounded to a whole degree. "
        "When several "
        "days share an extreme, the latest is given. A missing day lacks its low or its high.</p>"
        "\n";
    return table;
}

// `firstDay` is the day of the year on which the month begins, but `weekdayOfFirst` is the weekday
// of January 1, not of the month's first day. `period` is the same month's part of the summary and
// supplies the averages and degree-days at the foot.
std::string MonthCalendar(const SiteYear& year, int month, int firstDay, int weekdayOfFirst,
                          const SummaryPeriod& period, TemperatureUnit unit) {
    // The table has February with 28 days. YearPage adds the same leap day when it moves firstDay
    // on, and the two must agree or the months after February would show the wrong days.
    const int days = MonthTable[month].days + (month == 2 && year.yearLength == 366 ? 1 : 0);
    std::string table =
        "<table>\n<caption>" + MonthName(month) + " " + std::to_string(year.year) +
        "</caption>\n<thead><tr><th scope=\"col\">Day</th><th scope=\"col\">Weekday</th>"
        "<th scope=\"col\">Date</th><th scope=\"col\">Low</th><th scope=\"col\">High</th></tr>"
        "</thead>\n<tbody>\n";
    for (int d = 0; d < days; ++d) {
        const int day = firstDay + d;
        // Weekdays run from 1, Sunday, to 7, so the sum is made from 0 and shifted back. 1992
        // began on a Wednesday, 4: day 32 gives (3 + 31) % 7 + 1 = 7, and February 1 was a
        // Saturday.
        const int weekday = (weekdayOfFirst - 1 + day - 1) % 7 + 1;
        // This table goes by day of the year, so `day` is used directly, without turning it into a
        // slot.
        const DayPair pair = year.days[day];
        // Short rows (the style sheet aligns the calendar's cells): a year has 366 of them.
        table += "<tr><td>" + std::to_string(day) + "</td><td>" +
                 std::string(WeekdayNames[weekday]) + "</td><td>" + std::to_string(d + 1) +
                 "</td><td>" + WholeDegrees(pair.low, unit) + "</td><td>" +
                 WholeDegrees(pair.high, unit) + "</td></tr>\n";
    }
    // The foot gives the low before the high, as the columns above do; the summary table has them
    // the other way round. The head spans the day, weekday and date columns.
    table += "</tbody>\n<tfoot>\n<tr><th scope=\"row\" colspan=\"3\">Averages</th>" +
             Cell(TenthDegrees(period.meanLow, unit)) + Cell(TenthDegrees(period.meanHigh, unit)) +
             "</tr>\n<tr><th scope=\"row\" colspan=\"3\">Degree-days, heating and cooling</th>" +
             Count(period.heatingDegreeDays) + Count(period.coolingDegreeDays) +
             "</tr>\n</tfoot>\n</table>\n";
    return table;
}

// The weekday of January 1 of the year, 1 = Sunday; the calendar's working year is kept.
int FirstWeekday(int year) {
    // SetYearCalendar takes its year from the global WorkingYear, so the year is lent to it for
    // one call. Nothing else may use the calendar at the same time.
    const int16_t keptYear = WorkingYear;
    WorkingYear = static_cast<int16_t>(year);
    const int weekday = SetYearCalendar();
    WorkingYear = keptYear;
    // Putting the year back is not enough: this second call brings what the calendar derives from
    // it back into step.
    SetYearCalendar();
    return weekday;
}

}  // namespace

// `yearIndex` must be a valid index into locality.years. The page is built from top to bottom as
// one string, and the summary made here feeds both the table and the foot of each month.
std::string YearPage(const SiteLocality& locality, size_t yearIndex, const UnitPages& pages) {
    const SiteYear& year = locality.years[yearIndex];
    const SiteDatabase* newest = locality.Newest();
    // The one `newest` gives the normals, the note under the table and the caption of the picture,
    // so all three speak of the same database. Without one the summary gets no normals.
    const YearSummary summary =
        SummarizeYear(year.year, year.days, year.yearLength, newest ? &newest->normals : nullptr);
    const std::string title = locality.code + " " + std::to_string(year.year);
    // YearPageName takes the ending from the set it is given, so a copy with the other ending
    // names this page's partner: 1992-c.html for 1992.html. The copy's unit stays as it was and is
    // not used for anything else.
    UnitPages other = pages;
    other.suffix = pages.otherSuffix;

    // The page lies in the locality's folder, so the site's folder is one level up. The last step
    // of the trail is this page and has no link.
    std::string page = PageStart(title, "../",
                                 {{"All localities", "../index.html"},
                                  {locality.code, LocalityPageName(pages)},
                                  {std::to_string(year.year), ""}});
    page += UnitSwitch(YearPageName(year.year, other), pages);
    page += "<nav aria-label=\"Years\"><p>";
    // Previous and next are the neighbours among the years read, so a gap is stepped over: with
    // 1990 and 1992 read, 1990 links to 1992.
    if (yearIndex > 0) {
        const int previous = locality.years[yearIndex - 1].year;
        page += "<a rel=\"prev\" href=\"" + YearPageName(previous, pages) + "\">← " +
                std::to_string(previous) + "</a> ";
    }
    if (yearIndex + 1 < locality.years.size()) {
        const int next = locality.years[yearIndex + 1].year;
        page += "<a rel=\"next\" href=\"" + YearPageName(next, pages) + "\">" +
                std::to_string(next) + " →</a>";
    }
    page += "</p></nav>\n";
    page += SummaryTable(summary, year.yearLength, newest, pages.unit);
    // The picture's name depends on the year alone, so the pages of both units show the same file.
    // A database without a caption is named by its file.
    if (newest) {
        page += "<figure>\n<img src=\"" + YearPictureName(year.year) + "\" alt=\"Histograph of " +
                std::to_string(year.year) +
                "'s daily lows and highs over the historical band of database " +
                MarkupText(newest->file) + "\">\n<figcaption>" + std::to_string(year.year) +
                " over " +
                MarkupText(newest->table.caption.empty() ? newest->file : newest->table.caption) +
                "</figcaption>\n</figure>\n";
    }
    page +=
        "<h2>Daily lows and highs, " + HtmlUnitSign(pages.unit) + "</h2>\n<div class=\"months\">\n";
    // Found once for the year; each month works out its own weekdays from it and firstDay.
    const int weekday = FirstWeekday(year.year);
    int firstDay = 1;
    for (int m = 1; m <= 12; ++m) {
        page += MonthCalendar(year, m, firstDay, weekday, summary.months[m], pages.unit);
        // The months begin on days 1, 32, 60 and so on to 335; in a leap year March begins on 61
        // and December on 336.
        firstDay += MonthTable[m].days + (m == 2 && year.yearLength == 366 ? 1 : 0);
    }
    page += "</div>\n<p>Download: <a href=\"" + DownloadName(year.file, pages) + "\">" +
            DownloadName(year.file, pages) + "</a> (CSV, as zemro-export writes it).</p>\n";
    return page + PageEnd();
}

}  // namespace zemro::site
