// What the web site is made of: the localities of the data directory with their annual
// files and databases, first as a listing (names, sizes and modification times, enough
// to tell whether anything changed) and then read, each file checked and the damaged
// ones set aside with the reason.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/annual_file.h"
#include "core/day_records.h"
#include "core/year_summary.h"
#include "hostcmd/export_tables.h"

namespace zemro::site {

// One data file as the listing shows it.
struct ListedFile {
    std::string name;  // 8.3, capitals: MNOQ1992.ZMS, MNOQ00ZM.DBS
    int number = 0;    // the year of an annual file, the number of a database
    uint64_t size = 0;
    int64_t modified = 0;  // nanoseconds
};

struct LocalityListing {
    std::string code;
    std::vector<ListedFile> years;      // by year
    std::vector<ListedFile> databases;  // by number
};

// The localities of the data directory (DOS form, trailing backslash) that have an annual
// file or a database, by code; only those of `codes` when it is not empty.
std::vector<LocalityListing> ListLocalities(const std::string& dataDirectory,
                                            const std::vector<std::string>& codes);

// A file left out of the site and why, in one line.
struct LeftOut {
    std::string file, reason;
};

struct SiteYear {
    int year = 0;
    std::string file;  // MNOQ1992.ZMS
    int yearLength = 365;
    AnnualDayTable days{};       // by day of the year
    AnnualDayTable slots{};      // by day slot
    std::vector<uint8_t> bytes;  // the file as read
    int missingDays = 0;         // days without a low or without a high
};

struct SiteDatabase {
    int number = 0;
    std::string file;  // MNOQ00ZM.DBS
    std::string dosPath;
    int64_t modified = 0;
    hostcmd::DatabaseTable table;
    DayNormals normals{};  // the unsmoothed median of each slot, degrees F
    // The historical degree-days a year against 65 F, as the histograph counts them.
    int32_t heatingDegreeDays = 0, coolingDegreeDays = 0;
};

struct SiteLocality {
    std::string code;
    std::vector<SiteYear> years;          // by year
    std::vector<SiteDatabase> databases;  // by number
    std::vector<LeftOut> leftOut;
    DayRecordTable records{};  // over the years read
    // The days of the years read, by year and day slot, for the pictures.
    std::map<int, AnnualDayTable> yearSlots;

    // The days of a year read, by day slot; false for a year not read.
    bool YearSlots(int year, AnnualDayTable& slots) const;

    // The database the year pages are drawn and measured against: the one written last
    // (the highest number among equals); null when there is none.
    const SiteDatabase* Newest() const;
};

// Reads the files of a listing in the data directory.
SiteLocality ReadLocality(const std::string& dataDirectory, const LocalityListing& listing);

}  // namespace zemro::site
