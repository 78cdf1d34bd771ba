/*
 * Runs the command that turns one file of daily normals into a database. The options are checked
 * first, and a wrong one ends in Usage before the data directory is opened; then the file is read,
 * a summary printed and the database written. Settings and DataDirectory are shared state: they
 * must be in place before WriteNormalsDatabase, which takes its defaults and its path from them.
 */
#include "hostcmd/normals_command.h"

#include <algorithm>

#include "core/settings.h"
#include "core/shared_state.h"
#include "hostcmd/command_line.h"
#include "hostcmd/data_location.h"
#include "hostcmd/graph_lines.h"
#include "hostcmd/import_command.h"
#include "hostcmd/normals_database.h"
#include "hostcmd/normals_file.h"
#include "hostcmd/text_numbers.h"

namespace zemro::hostcmd {

const char* const kNormalsUsage =
    "usage: zemro-import --normals --code=XXXX [--years=FIRST-LAST] [--units=C|F]\n"
    "                    [--columns=DATE,LOW,HIGH] [--data-dir=HOSTDIR] FILE\n"
    "  A built-up database XXXXnnZM.DBS (the next free number) from daily normals, as\n"
    "  \"Create a built-up database.\" makes it from the same values typed in. FILE: NOAA's\n"
    "  daily normals CSV (DATE as MM-DD, DLY-TMIN-NORMAL and DLY-TMAX-NORMAL in degrees F),\n"
    "  or any CSV of one row per day with --columns and --units.\n"
    "  --years=F-L       the years the normals stand for (default 1991-2020)\n"
    "  --caption=TEXT, --credit=TEXT  the database's lines (default: the installation's)\n";

namespace {

constexpr int kDefaultFirstYear = 1991;
constexpr int kDefaultLastYear = 2020;
constexpr int kFirstListedYear = 1795;
constexpr int kLastListedYear = 2050;
// Counted with both ends: 1888-2020 is 133 years and passes, 1887-2020 is 134 and does not.
constexpr int kMostYears = 133;

// Hands back the exit status, so that a caller can report and leave in one statement.
int Usage(std::ostream& err, const std::string& problem) {
    err << "zemro-import: " << problem << '\n' << kNormalsUsage;
    return kExitUsage;
}

// "1991-2020": two years of 1795..2050, 2 to 133 years apart inclusive.
bool ParseYears(const std::string& text, int& first, int& last) {
    const size_t dash = text.find('-');
    if (dash == std::string::npos || !ParseDigits(text.substr(0, dash), first) ||
        !ParseDigits(text.substr(dash + 1), last))
        return false;
    // Years given backwards are accepted: 2020-1991 becomes 1991 to 2020. After the swap one bound
    // for each end is enough, and 1991-1991 fails below as a single year.
    if (first > last) std::swap(first, last);
    return first >= kFirstListedYear && last <= kLastListedYear && last - first + 1 >= 2 &&
           last - first + 1 <= kMostYears;
}

}  // namespace

int ImportNormalsMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(
            words, {"code", "units", "columns", "years", "data-dir", kCaptionOption, kCreditOption},
            {"normals", "help"}, line, error))
        return Usage(err, error);
    // Asked before the code and the file are required, so --help works without them.
    if (line.Has("help")) {
        out << kNormalsUsage;
        return kExitOk;
    }
    std::string code;
    if (!LocalityCodeOption(line, "the normals", code, error)) return Usage(err, error);
    ReadOptions options;
    if (!ParseUnitsOption(line.Value("units"), options.units))
        return Usage(err, "--units takes C or F");
    // Presence is tested rather than the value, so that an empty --columns= goes to the parser
    // instead of passing for an option not given.
    if (line.values.count("columns") != 0) {
        ColumnChoice columns;
        if (!ParseColumnsOption(line.Value("columns"), columns))
            return Usage(err, "--columns takes three columns, DATE,LOW,HIGH");
        options.columns = columns;
    }
    int first = kDefaultFirstYear, last = kDefaultLastYear;
    if (line.values.count("years") != 0 && !ParseYears(line.Value("years"), first, last))
        return Usage(err, "--years takes FIRST-LAST: 2 to 133 years from 1795 to 2050");
    GraphLines lines;
    if (!TakeGraphLines(line, lines, error)) return Usage(err, error);
    if (line.arguments.size() != 1)
        return Usage(
            err, line.arguments.empty() ? "no file of normals" : "one file of normals at a time");
    const std::string& file = line.arguments[0];

    std::string dataDirectory;
    // Empty when no host folder was named; the installation is then used, both for the data and
    // for the preferences file.
    const std::string hostFolder = line.Value("data-dir");
    if (!OpenDataDirectory(hostFolder, dataDirectory, error)) {
        err << "zemro-import: " << error << '\n';
        return kExitFailure;
    }
    // A host folder has no installation: the settings of a fresh one.
    if (!hostFolder.empty()) ResetSettings();
    NormalsTable normals;
    // Bad rows are reported to `err` while reading goes on; only a problem with the whole file
    // comes back as another outcome.
    const ReadOutcome outcome = ReadNormalsFile(file, options, normals, err, error);
    if (outcome != ReadOutcome::Read) {
        err << "zemro-import: " << error << '\n';
        // Missing units are cured on the command line, so they count as wrong usage; every other
        // outcome is a failure.
        return outcome == ReadOutcome::NeedsUnits ? kExitUsage : kExitFailure;
    }

    int lows = 0, highs = 0;
    // Each comparison adds 0 or 1. The table has no row for February 29, so 365 days are all there
    // is to count.
    for (int day = 1; day <= 365; ++day) {
        lows += normals.days[day].low != NonTemperature;
        highs += normals.days[day].high != NonTemperature;
    }
    out << code << ": normals from " << file << " (" << normals.format << ", " << normals.lines
        << " lines";
    if (normals.badRows > 0) out << ", " << normals.badRows << " bad (skipped)";
    out << ") into " << (hostFolder.empty() ? dataDirectory : hostFolder) << '\n';
    // No names are there to show when the file's first line was already a day's row.
    if (!normals.used.empty()) {
        out << "  columns used: " << JoinedNames(normals.used);
        if (!normals.ignored.empty()) out << "; ignored: " << JoinedNames(normals.ignored);
        out << '\n';
    }
    out << "  " << lows << " of 365 days with a normal low, " << highs << " with a normal high\n";
    if (normals.leapDay)
        out << "  February 29 left out: its slot is the mean of February 28 and March 1, as on "
               "the normals screen\n";
    // A file whose values are all missing reads without an error and is stopped here. Lows alone
    // or highs alone are enough to go on.
    if (lows == 0 && highs == 0) {
        err << "zemro-import: " << file << ": no normal lows or highs; no database was built\n";
        return kExitFailure;
    }

    // WriteNormalsDatabase puts the new file's name straight after this shared path.
    DataDirectory = dataDirectory;
    std::vector<int16_t> years;
    // Newest first, as WriteNormalsDatabase expects: 2020, 2019 and so on down to 1991. The limits
    // on the years keep each within 16 bits.
    for (int year = last; year >= first; --year) years.push_back(static_cast<int16_t>(year));
    // Where the preferences file is looked for: with a host folder, in that folder itself.
    const std::string programDirectory =
        hostFolder.empty() ? std::string(kInstallationDirectory) : dataDirectory;
    std::string name;
    if (!WriteNormalsDatabase(code, normals, years, programDirectory, lines, name, error)) {
        err << "zemro-import: " << error << '\n';
        return kExitFailure;
    }
    out << "Built " << name << " from the normals of the " << years.size() << " years " << first
        << " to " << last << ".\n";
    return kExitOk;
}

}  // namespace zemro::hostcmd
