/*
 * Builds the tables in passes: every annual file is loaded into memory, the years other than the
 * current one are summed, and the historical table is computed from the sums. BuildDatabaseFile
 * runs these passes and then writes the result. A withdrawn build also returns 0, so a caller must
 * look at RunFlag before it uses the tables.
 */
#include "core/database_build.h"

#include <algorithm>
#include <vector>

#include "core/calendar.h"
#include "core/data_file_names.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/shared_state.h"
#include "pc/machine/keyboard.h"

namespace zemro {

namespace {

// Lets the trap handlers run (Esc clears RunFlag) and tells whether to go on.
bool StillRunning() {
    pc::ServeTrapKeys();
    return RunFlag != 0;
}

template <typename Callback, typename... Args>
void Tell(const Callback& callback, Args... args) {
    // Calling an empty std::function throws, so callbacks left out are skipped here.
    if (callback) callback(args...);
}

}  // namespace

int BuildDatabaseTables(std::string_view code, std::span<const int16_t> years, int16_t currentYear,
                        const DatabaseBuildProgress& progress, AnnualDayTable& current,
                        int16_t& failedYear) {
    failedYear = 0;
    ClearDaySums();
    const int count = static_cast<int>(years.size());

    Tell(progress.loading);
    std::vector<AnnualDayTable> loaded(years.size());
    for (int i = 0; i < count; ++i) {
        Tell(progress.year, years[i], i + 1, count);
        int64_t fileBytes = 0;
        const int error = ReadAnnualBySlots(DataDirectory + AnnualFileName(code, years[i]),
                                            loaded[i], {}, &fileBytes);
        if (error != 0) {
            failedYear = years[i];
            Tell(progress.failed);
            return error;
        }
        if (!AnnualLengthFitsYear(fileBytes, years[i])) Tell(progress.misfit, years[i]);
        if (!StillRunning()) return 0;
    }

    Tell(progress.summing);
    // The second pass counts basis years only: for 1993, 1990, 1991 with 1993 current, the
    // positions shown are 1 of 2 and 2 of 2.
    const int others = static_cast<int>(
        std::count_if(years.begin(), years.end(), [&](int16_t y) { return y != currentYear; }));
    int position = 0;
    for (int i = 0; i < count; ++i) {
        if (years[i] == currentYear) {
            // If currentYear is not in the list, current stays as the caller passed it.
            current = loaded[i];
        } else {
            Tell(progress.year, years[i], ++position, others);
            AddYearToDaySums(loaded[i]);
        }
        if (!StillRunning()) return 0;
    }

    BuildHistoricalTable(progress.levels ? progress.levels() : BuildProgress{});
    if (RunFlag == 0) return 0;
    // Set last, so a build stopped earlier leaves the previous BasisYears in place.
    SetBasisYears(currentYear, years);
    return 0;
}

int BuildDatabaseFile(std::string_view code, std::span<const int16_t> years,
                      const std::string& name, int16_t& failedYear) {
    AnnualDayTable current{};
    // The list must not be empty, as front() is read unchecked. The first year's temperatures stay
    // out of the sums.
    if (const int error = BuildDatabaseTables(code, years, years.front(), {}, current, failedYear))
        return error;
    if (RunFlag == 0) return kBuildWithdrawn;
    return WriteDatabase(DataDirectory + name);
}

}  // namespace zemro
