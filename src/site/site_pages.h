// The pages of the web site, each written whole as text from what was read: the index of
// all localities, and for each locality its page, a page per year, the comparison over
// years and the records, in one or both units. The figures come from core (the year
// summary, the day records, the month tally); this only lays them out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "site/html_page.h"
#include "site/site_inputs.h"

namespace zemro::site {

// One unit's set of pages: the unit and the ending of its page names ("" or "-c"), and
// the other unit's set when the site has both.
struct UnitPages {
    TemperatureUnit unit = TemperatureUnit::Fahrenheit;
    std::string suffix;
    std::optional<TemperatureUnit> otherUnit;
    std::string otherSuffix;
};

struct SiteOptions {
    std::vector<UnitPages> units;  // one or two
    int cutoff = 21;               // days a month needs before its averages are shown
};

// A file of the site: its path from the site's folder (CODE/1992.html) and its bytes.
struct SiteFile {
    std::string path, bytes;
};

// The names of a locality's pages inside its folder.
std::string LocalityPageName(const UnitPages& pages);
std::string YearPageName(int year, const UnitPages& pages);
std::string ComparisonPageName(const UnitPages& pages);
std::string RecordsPageName(const UnitPages& pages);
// The stem of a data file's name (MNOQ1992 of MNOQ1992.ZMS).
std::string FileStem(const std::string& fileName);
std::string DatabasePictureName(const SiteDatabase& database);
std::string YearPictureName(int year);
std::string DownloadName(const std::string& fileName, const UnitPages& pages);

// A link from one page of the set to the same page of the other unit, or "".
std::string UnitSwitch(const std::string& otherPageName, const UnitPages& pages);

std::string LocalityPage(const SiteLocality& locality, const UnitPages& pages);
std::string YearPage(const SiteLocality& locality, size_t yearIndex, const UnitPages& pages);
std::string ComparisonPage(const SiteLocality& locality, const UnitPages& pages, int cutoff);
std::string RecordsPage(const SiteLocality& locality, const UnitPages& pages);

// The locality's row of the index table, one line; `pages` the first set.
std::string IndexRow(const SiteLocality& locality, const UnitPages& pages);
// The index from the rows of every locality, in order.
std::string IndexPage(const std::vector<std::string>& rows);

// Every file of a locality's folder: its pages in each unit, pictures and downloads. A
// picture that cannot be drawn is left out and named in `failed`.
std::vector<SiteFile> LocalityFiles(const SiteLocality& locality, const SiteOptions& options,
                                    std::vector<LeftOut>& failed);

}  // namespace zemro::site
