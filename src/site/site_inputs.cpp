/*
 * Turns the data directory into the material of the pages in two passes: a listing grouped by
 * locality, then the reading of one listing's files. ReadLocality takes the years before the
 * databases, because reading a database calls back into the yearSlots map that the years have
 * filled. A file that fails a check goes into leftOut with its reason, and the reading goes on
 * with the next one.
 */
#include "site/site_inputs.h"

#include <algorithm>

#include "core/annual_view.h"
#include "core/calendar.h"
#include "core/data_file_names.h"
#include "core/database_tables.h"
#include "hostcmd/histograph_data.h"
#include "pc/dos/dos.h"

namespace zemro::site {
namespace {

// The first year the calendar of the facility takes.
constexpr int kFirstCalendarYear = 1583;

bool Wanted(const std::string& code, const std::vector<std::string>& codes) {
    return codes.empty() || std::find(codes.begin(), codes.end(), code) != codes.end();
}

// On false only `reason` counts: `year` may be partly filled by then, and ReadLocality drops it.
bool ReadYear(const std::string& dataDirectory, const ListedFile& listed, SiteYear& year,
              std::string& reason) {
    if (listed.number < kFirstCalendarYear) {
        reason = "a year before " + std::to_string(kFirstCalendarYear);
        return false;
    }
    // No more than a leap year's bytes are read: a longer file is told by its length.
    int64_t length = 0;
    if (const int failure =
            pc::ReadFileStart(dataDirectory + listed.name, kLeapAnnualSize, year.bytes, length);
        failure != pc::kDosOk) {
        reason = pc::DosErrorText(failure);
        return false;
    }
    year.year = listed.number;
    year.file = listed.name;
    year.yearLength = YearLengthOf(year.year);
    // The length has to fit the year before the bytes are viewed as days, since the loop below
    // asks the view for each day up to yearLength.
    if (!AnnualLengthFitsYear(length, year.year)) {
        reason = "damaged: " + std::to_string(length) + " bytes where a year of " +
                 std::to_string(year.yearLength) + " days has " +
                 std::to_string(AnnualSize(year.yearLength));
        return false;
    }
    // Both tables start as missing, so an entry that no day of this year fills, such as day 366 of
    // a common year, does not read as a temperature of 0.
    year.days.fill({NonTemperature, NonTemperature});
    year.slots.fill({NonTemperature, NonTemperature});
    const ConstAnnualView view(year.bytes);
    for (int day = 1; day <= year.yearLength; ++day) {
        const DayPair pair = view.Day(day);
        year.days[day] = pair;
        // The pair is kept twice: by day of the year for the summary and the calendar, and by slot
        // for the records and the histograph.
        year.slots[DaySlot(day, year.yearLength)] = pair;
        if (pair.low == NonTemperature || pair.high == NonTemperature) ++year.missingDays;
    }
    return true;
}

bool ReadDatabase(const std::string& dataDirectory, const ListedFile& listed,
                  const SiteLocality& locality, SiteDatabase& database, std::string& reason) {
    database.number = listed.number;
    database.file = listed.name;
    database.dosPath = dataDirectory + listed.name;
    database.modified = listed.modified;
    std::string error;
    // The `+ 2` below skips the colon and the space after the name: "MNOQ00ZM.DBS: text" becomes
    // "text". A message without that beginning is kept whole.
    if (!hostcmd::ReadDatabaseTable(database.dosPath, database.table, error)) {
        // The reader names the file first; the page and the line name it already.
        reason =
            error.rfind(listed.name + ": ", 0) == 0 ? error.substr(listed.name.size() + 2) : error;
        return false;
    }
    hostcmd::VectorPlotRequest request;
    request.databasePath = database.dosPath;
    // The lambda holds `locality` by reference, so the request must not outlive it. A year that
    // was left out is answered with false, as is one that has no file.
    request.annualSlots = [&locality](int year, AnnualDayTable& slots) {
        return locality.YearSlots(year, slots);
    };
    hostcmd::HistographData shown;
    if (!hostcmd::ReadHistographData(request, shown, error)) {
        reason = error;
        return false;
    }
    database.heatingDegreeDays = shown.historicalHeating;
    database.coolingDegreeDays = shown.historicalCooling;
    // A slot without an unsmoothed row, or whose row has no median, keeps this missing mark.
    database.normals.fill(static_cast<float>(NonTemperature));
    for (const hostcmd::DatabaseRow& row : database.table.rows) {
        // Level 0 is the unsmoothed level; the smoothed rows of the same day would otherwise
        // overwrite its normal. The median is stored multiplied by kPlotScale, and casting before
        // the division keeps the fraction of a degree.
        if (row.level != 0 || !row.median) continue;
        database.normals[row.day] = static_cast<float>(*row.median) / kPlotScale;
    }
    return true;
}

}  // namespace

// The map brings the files of a locality together whatever order the directory gives them in, and
// yields the listings in order of code. Each list is then sorted by number.
std::vector<LocalityListing> ListLocalities(const std::string& dataDirectory,
                                            const std::vector<std::string>& codes) {
    std::vector<pc::DirEntry> entries;
    pc::ListFiles(dataDirectory, entries);
    std::map<std::string, LocalityListing> byCode;
    for (const pc::DirEntry& entry : entries) {
        if (entry.directory) continue;
        const std::optional<std::string> code = DataFileLocality(entry.name);
        if (!code || !Wanted(*code, codes)) continue;
        ListedFile file{entry.name, 0, entry.size, entry.modifiedNanoseconds};
        LocalityListing& listing = byCode[*code];
        listing.code = *code;
        // A number parsed from the name is not enough: the name must also be that of an annual
        // file of this very code. The database branch asks the same two questions.
        if (const std::optional<int> year = ParseAnnualYear(entry.name);
            year && IsAnnualFileName(entry.name, *code)) {
            file.number = *year;
            listing.years.push_back(file);
        } else if (const std::optional<int> number = ParseDatabaseNumber(entry.name);
                   number && IsDatabaseFileName(entry.name, *code)) {
            file.number = *number;
            listing.databases.push_back(file);
        }
    }
    std::vector<LocalityListing> listings;
    for (auto& [code, listing] : byCode) {
        auto byNumber = [](const ListedFile& a, const ListedFile& b) {
            return a.number < b.number;
        };
        std::sort(listing.years.begin(), listing.years.end(), byNumber);
        std::sort(listing.databases.begin(), listing.databases.end(), byNumber);
        // The listing is moved out of the map, which is not used again after this loop.
        listings.push_back(std::move(listing));
    }
    return listings;
}

// Years and databases keep the order of the listing. The year pages take their neighbours in
// `years` as previous and next, and Newest settles equal times by the order of `databases`.
SiteLocality ReadLocality(const std::string& dataDirectory, const LocalityListing& listing) {
    SiteLocality locality;
    locality.code = listing.code;
    std::string reason;
    for (const ListedFile& listed : listing.years) {
        SiteYear year;
        if (!ReadYear(dataDirectory, listed, year, reason)) {
            locality.leftOut.push_back({listed.name, reason});
            continue;
        }
        // Only a year that passed the checks gets here, so a damaged file adds nothing to the
        // records.
        AddYearToRecords(year.year, year.slots, locality.records);
        locality.yearSlots[year.year] = year.slots;
        // The move comes last because the two lines above still read `year`.
        locality.years.push_back(std::move(year));
    }
    for (const ListedFile& listed : listing.databases) {
        SiteDatabase database;
        if (!ReadDatabase(dataDirectory, listed, locality, database, reason)) {
            locality.leftOut.push_back({listed.name, reason});
            continue;
        }
        locality.databases.push_back(std::move(database));
    }
    return locality;
}

bool SiteLocality::YearSlots(int year, AnnualDayTable& slots) const {
    const auto found = yearSlots.find(year);
    if (found == yearSlots.end()) return false;
    slots = found->second;
    return true;
}

// With `>=` the later of two equal times wins, and the databases stand by number: if 0 and 3 were
// written at the same moment, 3 is returned. The pointer leads into `databases` and holds only
// until that vector changes or goes.
const SiteDatabase* SiteLocality::Newest() const {
    const SiteDatabase* newest = nullptr;
    for (const SiteDatabase& database : databases)
        if (newest == nullptr || database.modified >= newest->modified) newest = &database;
    return newest;
}

}  // namespace zemro::site
