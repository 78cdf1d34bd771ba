// The index of localities, a locality's page, the names of the pages and the whole set
// of files of a locality's folder.
#include <algorithm>
#include <sstream>

#include "core/year_summary.h"
#include "hostcmd/export_tables.h"
#include "site/histograph_svg.h"
#include "site/site_pages.h"

namespace zemro::site {
namespace {

// Escapes both the address and the text, so callers pass them plain; text escaped beforehand would
// be escaped twice.
std::string Link(const std::string& href, const std::string& text) {
    return "<a href=\"" + MarkupText(href) + "\">" + MarkupText(text) + "</a>";
}

std::string LeftOutNote(const SiteLocality& locality) {
    // With nothing left out there is no note at all, rather than an empty box.
    if (locality.leftOut.empty()) return "";
    std::string note = "<div class=\"note\" role=\"note\"><p>Left out of these pages:</p>\n<ul>\n";
    for (const LeftOut& file : locality.leftOut)
        note += "<li>" + MarkupText(file.file) + ": " + MarkupText(file.reason) + "</li>\n";
    return note + "</ul></div>\n";
}

// The years in order, whatever order the database lists them in.
std::string YearsText(std::vector<int> years) {
    // The vector is the function's own copy, so sorting it leaves the order in the database's
    // table as it was.
    std::sort(years.begin(), years.end());
    std::string text;
    for (size_t i = 0; i < years.size(); ++i) text += (i ? ", " : "") + std::to_string(years[i]);
    return text;
}

std::string DatabaseSection(const SiteDatabase& database, const UnitPages& pages) {
    const hostcmd::DatabaseTable& table = database.table;
    // The description is gathered as plain text and escaped once, where it goes into the alt
    // attribute below.
    std::string alt =
        "Histograph of database " + database.file + ": the historical daily lows and highs";
    // The listed years may come in any order, hence the search for the least and greatest. The
    // check for an empty list also keeps the two searches from dereferencing its end.
    if (!table.years.empty())
        alt += " of " + std::to_string(table.years.size()) + " years, " +
               std::to_string(*std::min_element(table.years.begin(), table.years.end())) + " to " +
               std::to_string(*std::max_element(table.years.begin(), table.years.end()));
    // The id "db" with the database's number is the target of the links in IndexRow, so the two
    // must be changed together.
    std::string section = "<section>\n<h2 id=\"db" + std::to_string(database.number) +
                          "\">Database " + MarkupText(database.file) +
                          "</h2>\n<figure>\n<img src=\"" + DatabasePictureName(database) +
                          "\" alt=\"" + MarkupText(alt) + "\">\n<figcaption>";
    // A database without a caption is shown under its file name; one without a credit just lacks
    // that line.
    section += table.caption.empty() ? MarkupText(database.file) : MarkupText(table.caption);
    if (!table.credit.empty()) section += "<br>" + MarkupText(table.credit);
    section +=
        "</figcaption>\n</figure>\n<dl>\n<dt>Years</dt><dd>" +
        (table.years.empty() ? std::string("none listed") : MarkupText(YearsText(table.years))) +
        "</dd>\n";
    section +=
        "<dt>Historical degree-days a year (base 65 °F, from the daily medians)</dt><dd>heating " +
        std::to_string(database.heatingDegreeDays) + ", cooling " +
        std::to_string(database.coolingDegreeDays) + "</dd>\n";
    section += "<dt>Download</dt><dd>" +
               Link(DownloadName(database.file, pages), DownloadName(database.file, pages)) +
               " (CSV)</dd>\n</dl>\n</section>\n";
    return section;
}

std::string YearRows(const SiteLocality& locality, const UnitPages& pages) {
    // The departures are taken against the newest database. With no database a null goes to the
    // summary in place of the normals, and a departure that is absent becomes an empty cell
    // through DegreeDifference.
    const SiteDatabase* newest = locality.Newest();
    std::string rows;
    for (const SiteYear& year : locality.years) {
        const YearSummary summary = SummarizeYear(year.year, year.days, year.yearLength,
                                                  newest ? &newest->normals : nullptr);
        // The order of the cells must follow the column headings written in LocalityPage.
        rows += "<tr><th scope=\"row\">" +
                Link(YearPageName(year.year, pages), std::to_string(year.year)) + "</th>" +
                Cell(std::to_string(year.missingDays)) +
                Cell(TenthDegrees(summary.whole.mean, pages.unit)) +
                Cell(DegreeDifference(summary.whole.departure, pages.unit)) +
                Cell(std::to_string(summary.whole.heatingDegreeDays)) +
                Cell(std::to_string(summary.whole.coolingDegreeDays)) + "<td>" +
                Link(DownloadName(year.file, pages), DownloadName(year.file, pages)) +
                "</td></tr>\n";
    }
    return rows;
}

// Copies the year into the table form that the CSV writer takes. The days of a year are indexed
// from 1, while the table's list starts at 0, so January 1 is its first entry. The text is kept in
// memory because the caller compares it with the file on disk before writing.
std::string AnnualCsv(const SiteYear& year, const UnitPages& pages) {
    hostcmd::AnnualTable table;
    table.file = year.file;
    table.year = year.year;
    for (int day = 1; day <= year.yearLength; ++day)
        table.days.push_back({year.days[day].low, year.days[day].high});
    std::ostringstream out;
    hostcmd::WriteAnnualCsv(table, pages.unit, out);
    return out.str();
}

std::string DatabaseCsv(const SiteDatabase& database, const UnitPages& pages) {
    std::ostringstream out;
    hostcmd::WriteDatabaseCsv(database.table, pages.unit, out);
    return out.str();
}

}  // namespace

// These functions name the files in LocalityFiles as well as the links that lead to them, so a
// name changed here stays the same on both sides. The suffix keeps the pages of two units apart in
// one folder: 1950.html beside 1950-c.html.
std::string LocalityPageName(const UnitPages& pages) { return "index" + pages.suffix + ".html"; }
std::string YearPageName(int year, const UnitPages& pages) {
    return std::to_string(year) + pages.suffix + ".html";
}
std::string ComparisonPageName(const UnitPages& pages) {
    return "comparison" + pages.suffix + ".html";
}
std::string RecordsPageName(const UnitPages& pages) { return "records" + pages.suffix + ".html"; }
// Cuts at the first dot, so "A.B.C" gives "A". A name without a dot is kept whole, as substr takes
// npos for the rest of the string.
std::string FileStem(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }
// Pictures carry no unit suffix: one picture is drawn with the scales of every unit asked for, and
// the pages of both units show the same file.
std::string DatabasePictureName(const SiteDatabase& database) {
    return FileStem(database.file) + ".svg";
}
std::string YearPictureName(int year) { return std::to_string(year) + ".svg"; }
std::string DownloadName(const std::string& fileName, const UnitPages& pages) {
    return FileStem(fileName) + pages.suffix + ".csv";
}

// Empty when the site is made in one unit only. Otherwise the caller gives the name of the same
// page in the other unit, built with that unit's suffix.
std::string UnitSwitch(const std::string& otherPageName, const UnitPages& pages) {
    if (!pages.otherUnit) return "";
    return "<p class=\"units\">" + Link(otherPageName, "In " + HtmlUnitSign(*pages.otherUnit)) +
           "</p>\n";
}

std::string LocalityPage(const SiteLocality& locality, const UnitPages& pages) {
    // A copy that differs only in its suffix, used just to name this page in the other unit: from
    // index.html the link goes to index-c.html, and from there back.
    UnitPages other = pages;
    other.suffix = pages.otherSuffix;
    // Locality pages lie one folder below the index, hence the "../" for the style sheet and the
    // trail.
    std::string page = PageStart("Locality " + locality.code, "../",
                                 {{"All localities", "../index.html"}, {locality.code, ""}});
    page += UnitSwitch(LocalityPageName(other), pages);
    page += LeftOutNote(locality);
    page += "<p>" + Link(ComparisonPageName(pages), "The months compared over the years") + " · " +
            Link(RecordsPageName(pages), "Records of each day") + "</p>\n";
    for (const SiteDatabase& database : locality.databases)
        page += DatabaseSection(database, pages);
    page += "<section>\n<h2>Years</h2>\n";
    if (locality.years.empty()) {
        page += "<p>No annual files.</p>\n";
    } else {
        // The same choice of database as in YearRows, so that the caption names the one the
        // departures were reckoned from.
        const SiteDatabase* newest = locality.Newest();
        page +=
            "<table>\n<caption>The years of " + MarkupText(locality.code) + ", " +
            HtmlUnitSign(pages.unit) +
            (newest ? "; departures from the normals of " + MarkupText(newest->file)
                    : std::string()) +
            "</caption>\n<thead><tr><th scope=\"col\">Year</th><th scope=\"col\">Missing days</th>"
            "<th scope=\"col\">Mean</th><th scope=\"col\">Departure</th>"
            "<th scope=\"col\">Heating degree-days</th><th scope=\"col\">Cooling degree-days</th>"
            "<th scope=\"col\">Download</th></tr></thead>\n<tbody>\n" +
            YearRows(locality, pages) + "</tbody>\n</table>\n";
        page += "<p>A missing day lacks its low or its high. Degree-days against 65 °F.</p>\n";
    }
    return page + "</section>\n" + PageEnd();
}

// One row of the index, with addresses relative to the site's folder. SiteMain keeps the row in
// the state and uses it again for a locality that has not changed, without reading its files, so
// the row must hold everything the index says of a locality. IndexPage adds the line end.
std::string IndexRow(const SiteLocality& locality, const UnitPages& pages) {
    const std::string folder = locality.code + "/";
    std::string row =
        "<tr><th scope=\"row\">" + Link(folder + LocalityPageName(pages), locality.code) + "</th>";
    int missing = 0;
    for (const SiteYear& year : locality.years) missing += year.missingDays;
    // Without years the count is 0 and the other three cells stay empty, but they are still
    // written to keep the later columns in place.
    if (locality.years.empty()) {
        row += "<td class=\"n\"></td><td class=\"n\"></td>" + Cell("0") + "<td class=\"n\"></td>";
    } else {
        // Takes the ends of the list as the first and last year, so the locality's years must be
        // in ascending order.
        const int first = locality.years.front().year, last = locality.years.back().year;
        row += "<td class=\"n\">" +
               Link(folder + YearPageName(first, pages), std::to_string(first)) +
               "</td><td class=\"n\">" +
               Link(folder + YearPageName(last, pages), std::to_string(last)) + "</td>" +
               Cell(std::to_string(locality.years.size())) + Cell(std::to_string(missing));
    }
    row += "<td>";
    // Each link goes to the database's section in the locality's page, by the id that
    // DatabaseSection gives it.
    for (size_t i = 0; i < locality.databases.size(); ++i)
        row += (i ? ", " : "") + Link(folder + LocalityPageName(pages) + "#db" +
                                          std::to_string(locality.databases[i].number),
                                      locality.databases[i].file);
    row += "</td><td>";
    for (size_t i = 0; i < locality.leftOut.size(); ++i)
        row += (i ? ", " : "") + MarkupText(locality.leftOut[i].file);
    return row + "</td></tr>";
}

std::string IndexPage(const std::vector<std::string>& rows) {
    std::string page = PageStart("Weather histographs", "", {{"All localities", ""}});
    // An empty site still gets a complete page, with a sentence in place of the table.
    if (rows.empty()) return page + "<p>No localities.</p>\n" + PageEnd();
    page +=
        "<table>\n<caption>Localities</caption>\n<thead><tr><th scope=\"col\">Locality</th>"
        "<th scope=\"col\">First year</th><th scope=\"col\">Last year</th><th scope=\"col\">"
        "Years</th>"
        "<th scope=\"col\">Missing days</th><th scope=\"col\">Databases</th><th scope=\"col\">"
        "Left out</th>"
        "</tr></thead>\n<tbody>\n";
    for (const std::string& row : rows) page += row + "\n";
    return page + "</tbody>\n</table>\n<p>A missing day lacks its low or its high.</p>\n" +
           PageEnd();
}

// Makes the content of the whole folder in memory, with paths that start with the locality's code;
// nothing is written to disk here. Pages and CSV files are made once for each unit, pictures once
// for the site. A picture that cannot be drawn is added to failed with its reason, and the rest go
// on.
std::vector<SiteFile> LocalityFiles(const SiteLocality& locality, const SiteOptions& options,
                                    std::vector<LeftOut>& failed) {
    std::vector<SiteFile> files;
    const std::string folder = locality.code + "/";
    bool fahrenheit = false, celsius = false;
    for (const UnitPages& pages : options.units) {
        (pages.unit == TemperatureUnit::Celsius ? celsius : fahrenheit) = true;
        files.push_back({folder + LocalityPageName(pages), LocalityPage(locality, pages)});
        for (size_t i = 0; i < locality.years.size(); ++i) {
            files.push_back({folder + YearPageName(locality.years[i].year, pages),
                             YearPage(locality, i, pages)});
            files.push_back({folder + DownloadName(locality.years[i].file, pages),
                             AnnualCsv(locality.years[i], pages)});
        }
        files.push_back(
            {folder + ComparisonPageName(pages), ComparisonPage(locality, pages, options.cutoff)});
        files.push_back({folder + RecordsPageName(pages), RecordsPage(locality, pages)});
        for (const SiteDatabase& database : locality.databases)
            files.push_back(
                {folder + DownloadName(database.file, pages), DatabaseCsv(database, pages)});
    }
    // Called only after the loop above, because the two scale flags it holds by reference are
    // complete only then. With both units asked for, both are true.
    auto picture = [&](const std::string& name, const SiteDatabase& database,
                       const SiteYear* year) {
        std::string svg, error;
        if (HistographSvg(locality, database, year, fahrenheit, celsius, svg, error))
            files.push_back({folder + name, svg});
        else failed.push_back({name, error});
    };
    for (const SiteDatabase& database : locality.databases)
        picture(DatabasePictureName(database), database, nullptr);
    // Year pictures are drawn over the newest database, so a locality without databases gets none
    // of them.
    if (const SiteDatabase* newest = locality.Newest()) {
        // The year is passed by address into the locality's own list, which stays unchanged while
        // the pictures are drawn.
        for (const SiteYear& year : locality.years)
            picture(YearPictureName(year.year), *newest, &year);
    }
    return files;
}

}  // namespace zemro::site
