/*
 * Turns a list of imported years into a database file. The years are filtered, sorted and capped
 * before a free name is sought, so even a failed call may have shortened the caller's list. The
 * shared tables and settings are then prepared for a new graph, and the build runs last because it
 * depends on them.
 */
#include "hostcmd/build_from_years.h"

#include <algorithm>
#include <functional>

#include "core/data_file_names.h"
#include "core/database_build.h"
#include "core/database_tables.h"
#include "core/new_graph_options.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "pc/dos/dos.h"

namespace zemro::hostcmd {
namespace {

constexpr int kFirstListedYear = 1795;
constexpr int kLastListedYear = 2050;
constexpr size_t kMostYears = 134;  // the current year and the pickers' 133

}  // namespace

bool BuildDatabaseFromImport(const std::string& code, std::vector<int>& years,
                             const std::string& programDirectory, const GraphLines& lines,
                             std::string& name, std::string& error) {
    std::erase_if(years, [](int y) { return y < kFirstListedYear || y > kLastListedYear; });
    // Sorting newest first makes the cut below drop the oldest years. Equal years are not merged,
    // so the caller should give each year once.
    std::sort(years.begin(), years.end(), std::greater<>());
    if (years.size() > kMostYears) years.resize(kMostYears);
    if (years.size() < 2) {
        error = "a database needs two years or more from 1795 to 2050";
        return false;
    }
    const std::optional<std::string> next = NextDatabaseFileName(code);
    if (!next) {
        error = "the locality has databases 00 to 99 already; none is free";
        return false;
    }
    name = *next;

    ClearDatabaseTables();
    int16_t scaleF = 0, scaleC = 0;
    ReadNewGraphOptions(programDirectory + std::string(PreferencesFile), scaleF, scaleC, true);
    // The options block takes the new graph's scales, as the graph screen's save does.
    const TemperatureScales scales = WithAScale(ScalesOfFlags(scaleF, scaleC));
    Settings.ScaleFahrenheit = ScaleFlag(scales.fahrenheit);
    Settings.ScaleCelsius = ScaleFlag(scales.celsius);
    // The given lines come after the preferences have been read; in the other order the
    // preferences would replace them.
    ApplyGraphLines(lines);

    const std::vector<int16_t> list(years.begin(), years.end());
    int16_t failedYear = 0;
    if (const int failure = BuildDatabaseFile(code, list, name, failedYear);
        failure != pc::kDosOk) {
        // A failedYear still at 0 means the failure belongs to no single year, and the message
        // then opens with the database name.
        error = (failedYear != 0 ? std::to_string(failedYear) : name) + ": " +
                pc::DosErrorText(failure);
        return false;
    }
    return true;
}

}  // namespace zemro::hostcmd
