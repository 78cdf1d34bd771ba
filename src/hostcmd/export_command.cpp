/*
 * Carries one export from the command words to an exit code: it parses the options, opens the
 * file, decides which kind it is, reads it into a table and formats that in memory. WriteOutput
 * gets the text only after all of this has succeeded, so a damaged file leaves no partial table
 * behind. Mistakes in the words print the usage and return kExitUsage; later failures print one
 * line and return kExitFailure.
 */
#include "hostcmd/export_command.h"

#include <sstream>

#include "core/annual_file.h"
#include "core/data_file_names.h"
#include "core/temperature.h"
#include "hostcmd/command_line.h"
#include "hostcmd/data_location.h"
#include "hostcmd/export_tables.h"
#include "hostcmd/import_command.h"
#include "hostcmd/output_file.h"
#include "pc/dos/dos.h"

namespace zemro::hostcmd {
namespace {

constexpr const char* kUsage =
    "usage: zemro-export FILE [--units=F|C] [--json] [-o OUT] [--data-dir=HOSTDIR]\n"
    "  An annual file (CODEyyyy.ZMS) as date,low,high, or a built-up database\n"
    "  (CODEnnZM.DBS) as level,day,low,high,median,low_count,high_count,month_day with its\n"
    "  years, caption, credit line and a note on each column as # lines. FILE is a host path, or "
    "a name in the data\n"
    "  directory. Degrees F, or C with --units=C; missing values are empty (null in JSON).\n";

int Usage(std::ostream& err, const std::string& problem) {
    err << "zemro-export: " << problem << '\n' << kUsage;
    return kExitUsage;
}

}  // namespace

int ExportMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err, bool) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(words, {"units", "o", "output", "data-dir"}, {"json", "help"}, line,
                          error))
        return Usage(err, error);
    if (line.Has("help")) {
        out << kUsage;
        return kExitOk;
    }
    if (line.arguments.size() != 1)
        return Usage(err, line.arguments.empty() ? "no file to export" : "one file at a time");
    // Checked before a drive is mapped, so a wrong unit is a usage error even when the file does
    // not exist.
    const std::optional<TemperatureUnit> unit = ParseTemperatureUnit(line.Value("units", "F"));
    if (!unit) return Usage(err, "--units takes F or C");
    const bool json = line.Has("json");
    // -o wins when both spellings are given; --output is its fallback.
    const std::string output = line.Value("o", line.Value("output"));

    std::string dataDirectory, path;
    if (!OpenDataFile(line.arguments[0], line.Value("data-dir"), path, dataDirectory, error)) {
        err << "zemro-export: " << error << '\n';
        return kExitFailure;
    }
    // A file named for a year (damaged when not of its length) or of a year's length is an
    // annual file; anything else is taken for a database.
    std::vector<uint8_t> unread;
    int64_t length = 0;
    // Asks for no bytes because only the length matters. A failed read is not reported here: the
    // name alone then decides the kind, and the table reader meets the failure again and words the
    // error.
    const bool yearLength = pc::ReadFileStart(path, 0, unread, length) == pc::kDosOk &&
                            IsAnnualSize(static_cast<std::size_t>(length));
    std::ostringstream text;
    // A file of a year's length whose name holds no year comes this way too, and ReadAnnualTable
    // refuses it, since its rows could not be dated.
    if (yearLength || ParseAnnualYear(path.substr(path.find_last_of("\\:") + 1))) {
        AnnualTable table;
        if (!ReadAnnualTable(path, table, error)) {
            err << "zemro-export: " << error << '\n';
            return kExitFailure;
        }
        json ? WriteAnnualJson(table, *unit, text) : WriteAnnualCsv(table, *unit, text);
    } else {
        DatabaseTable table;
        if (!ReadDatabaseTable(path, table, error)) {
            err << "zemro-export: " << error << '\n';
            return kExitFailure;
        }
        json ? WriteDatabaseJson(table, *unit, text) : WriteDatabaseCsv(table, *unit, text);
    }
    if (!WriteOutput(output, text.str(), out, error)) {
        err << "zemro-export: " << error << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace zemro::hostcmd
