/*
 * Builds a database from normals by treating them as the only year summed. The steps meet in
 * shared state: the day sums feed the historical table, and WriteDatabase is given nothing but a
 * path, so the sums, the table, Settings and the basis years must all be ready before it runs.
 */
#include "hostcmd/normals_database.h"

#include <optional>

#include "core/data_file_names.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/historical_table.h"
#include "core/new_graph_options.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/dos/dos.h"

namespace zemro::hostcmd {

bool WriteNormalsDatabase(const std::string& code, const NormalsTable& normals,
                          std::span<const int16_t> years, const std::string& programDirectory,
                          const GraphLines& lines, std::string& name, std::string& error) {
    const std::optional<std::string> next = NextDatabaseFileName(code);
    if (!next) {
        error = "the locality has databases 00 to 99 already; none is free";
        return false;
    }
    // Set before the write, so a caller may find a name here even when false is returned.
    name = *next;

    // The days of a common year are its day slots; slot 366 stays empty, as the
    // normals screen has no February 29.
    AnnualDayTable slots;
    slots.fill({NonTemperature, NonTemperature});
    for (int day = 1; day <= 365; ++day) slots[day] = normals.days[day];
    // Sums left from earlier work would otherwise be mixed into the normals.
    ClearDaySums();
    AddYearToDaySums(slots);
    RunFlag = -1;
    BuildHistoricalTable({});

    int16_t scaleF = 0, scaleC = 0;
    ReadNewGraphOptions(programDirectory + std::string(PreferencesFile), scaleF, scaleC, false);
    Settings.ScaleFahrenheit = scaleF;
    Settings.ScaleCelsius = scaleC;
    // The defaults go in first, so that ApplyGraphLines can replace just the lines that were
    // given.
    Settings.Caption = Settings.DefaultCaption;
    Settings.CreditLine = Settings.DefaultCreditLine;
    ApplyGraphLines(lines);
    ColoursMenuItem = 1;
    SetBasisYears(0, years);
    if (const int failure = WriteDatabase(DataDirectory + name); failure != pc::kDosOk) {
        error = name + ": " + pc::DosErrorText(failure);
        return false;
    }
    return true;
}

}  // namespace zemro::hostcmd
