/*
 * Runs the zemro-import command, from its option words to the annual files and, on request, a
 * database built from them. ParseRequest fills an ImportRequest, then ImportMain reads every input
 * file into one set of records, checks their units and only then imports year by year, so a bad
 * input file stops the run before any year is written. The per-year outcomes feed the printed
 * table, the totals, the list of differing days and the exit status. The database is built last,
 * and only if no year failed.
 */
#include "hostcmd/import_command.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/data_file_names.h"
#include "core/program_files.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "hostcmd/build_from_years.h"
#include "hostcmd/command_line.h"
#include "hostcmd/daily_formats.h"
#include "hostcmd/data_location.h"
#include "hostcmd/graph_lines.h"
#include "hostcmd/import_years.h"
#include "hostcmd/normals_command.h"
#include "hostcmd/unit_check.h"
#include "pc/dos/dos.h"
#include "pc/host/host_options.h"

namespace zemro::hostcmd {
namespace {

// Printed to the error stream after a usage problem and to the output for --help, where
// kNormalsUsage follows it. The option names are listed again in ParseRequest, so a new option
// needs both places.
constexpr const char* kUsage =
    "usage: zemro-import --code=XXXX [--units=C|F] [--columns=DATE,LOW,HIGH]\n"
    "                    [--data-dir=HOSTDIR] [--replace] [--dry-run] [--build] [--force]\n"
    "                    [--caption=TEXT] [--credit=TEXT] FILE...\n"
    "  Daily lows and highs into the annual files XXXXyyyy.ZMS of a locality.\n"
    "  FILE: GHCN-Daily .dly, GHCN-Daily by-station CSV (also .csv.gz), or a CSV with a\n"
    "  header naming date, low and high columns (tmin/tmax, min/max, low/high, ...).\n"
    "  --units=C|F       units of a CSV of the header or column form (required for it)\n"
    "  --force           import values that look like the other unit as the units given\n"
    "  --columns=D,L,H   the date, low and high columns: header names, or 1-based numbers\n"
    "  --data-dir=DIR    a host folder instead of the installation's data directory\n"
    "  --replace         imported values replace those of existing files (default: only\n"
    "                    missing days are filled)\n"
    "  --dry-run         read and report, write nothing\n"
    "  --build           then build the next free database XXXXnnZM.DBS from the years\n"
    "                    imported, the newest of them as its current year\n"
    "  --caption=TEXT, --credit=TEXT  the built database's caption (45 characters at\n"
    "                    most, the station's name, say) and credit line (57)\n"
    "  --dos-fault=full:N|kill:N  after N more bytes written: disk full, or killed (tests)\n";

// Inputs this large show a progress bar on a terminal.
constexpr int64_t kProgressBarBytes = 4 << 20;
// Characters between the brackets of the progress bar.
constexpr int kBarWidth = 40;
// Differing days listed one by one; the rest are counted.
constexpr size_t kListedDisagreements = 20;

// The result is false in every case, so that a parser can report a problem and give up in one
// return statement.
bool Usage(std::ostream& err, const std::string& problem) {
    err << "zemro-import: " << problem << '\n' << kUsage;
    return false;
}

// What the command line asks for. ParseRequest fills it except for plan.dataDirectory, which
// ImportMain gets from OpenDataDirectory; an empty hostDataDir stands for the installation's data
// directory.
struct ImportRequest {
    ImportPlan plan;
    ReadOptions read;
    std::string hostDataDir;
    std::vector<std::string> files;
    bool build = false;
    bool force = false;  // import values that look like the other unit
    GraphLines lines;    // the caption and credit line of the database --build writes
    pc::DosFault fault;
};

// Returns false once the problem and the usage text are written. A true result with help set
// leaves the request unfilled, so the caller must look at help before using it.
bool ParseRequest(const std::vector<std::string>& words, ImportRequest& request, bool& help,
                  std::ostream& err) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(
            words,
            {"code", "units", "columns", "data-dir", "dos-fault", kCaptionOption, kCreditOption},
            {"replace", "dry-run", "build", "force", "help"}, line, error))
        return Usage(err, error);
    // Asked before the checks for a code and files, so that --help works on its own.
    help = line.Has("help");
    if (help) return true;
    std::string code;
    if (!LocalityCodeOption(line, "the records", code, error)) return Usage(err, error);
    // Whether units are needed depends on the kind of file, which is not known yet; a file that
    // lacks them comes back from ReadDailyFile as NeedsUnits.
    if (!ParseUnitsOption(line.Value("units"), request.read.units))
        return Usage(err, "--units takes C or F");
    if (line.values.count("columns") != 0) {
        ColumnChoice columns;
        if (!ParseColumnsOption(line.Value("columns"), columns))
            return Usage(err, "--columns takes three columns, DATE,LOW,HIGH");
        request.read.columns = columns;
    }
    if (line.arguments.empty()) return Usage(err, "no files to import");
    request.plan.code = code;
    request.plan.replace = line.Has("replace");
    request.plan.dryRun = line.Has("dry-run");
    request.build = line.Has("build");
    request.force = line.Has("force");
    // A dry run writes no annual files, so there would be nothing new for the build to work from.
    if (request.build && request.plan.dryRun)
        return Usage(err, "--build writes a database; it cannot go with --dry-run");
    if (!TakeGraphLines(line, request.lines, error)) return Usage(err, error);
    // Without --build the two texts would have nowhere to go; refusing them beats dropping them
    // silently.
    if ((request.lines.caption || request.lines.credit) && !request.build)
        return Usage(err, "--caption and --credit are for the database --build writes");
    request.hostDataDir = line.Value("data-dir");
    // The host settings are a scratch object for the shared option parser, and only the fault is
    // taken from them. It takes effect later, when ImportMain hands it to SetDosFault.
    if (line.values.count("dos-fault") != 0) {
        pc::HostSettings host;
        if (!pc::ApplyHostOption("dos-fault", line.Value("dos-fault"), host, error))
            return Usage(err, error);
        request.fault = host.dosFault;
    }
    request.files = line.arguments;
    return true;
}

// "\r  name  [#####     ]  45%" while a large file is read.
ProgressFunction ProgressBar(const std::string& name, std::ostream& err, bool shown) {
    // An empty function stands for no bar. Otherwise the returned function owns a copy of the name
    // but refers to err, so the stream must outlive it.
    if (!shown) return {};
    return [name, &err](int64_t consumed, int64_t size) {
        // Small files draw nothing, and since a size of 0 is caught here too, the division below
        // cannot be by zero.
        if (size < kProgressBarBytes) return;
        // The cap at 100 keeps the number of blanks from going negative if more is consumed than
        // the stated size. Three quarters read gives 75 percent, so 75 * 40 / 100 = 30 marks and
        // 10 blanks.
        const int percent = static_cast<int>(std::min<int64_t>(100, consumed * 100 / size));
        const int filled = percent * kBarWidth / 100;
        // The carriage return redraws the bar over itself; only at 100 percent does a line break
        // follow, so that later output starts on its own line.
        err << "\r  " << name << "  [" << std::string(filled, '#')
            << std::string(kBarWidth - filled, ' ') << "] " << percent << "%"
            << (percent == 100 ? "\n" : "") << std::flush;
    };
}

// Only New and Merged read differently in a dry run, because the other states promise no write.
const char* StateText(YearOutcome::State state, bool dryRun) {
    switch (state) {
        case YearOutcome::State::New: return dryRun ? "would be new" : "new";
        case YearOutcome::State::Merged: return dryRun ? "would change" : "changed";
        case YearOutcome::State::Unchanged: return "unchanged";
        case YearOutcome::State::Damaged: return "left alone";
        case YearOutcome::State::Failed: return "not written";
    }
    return "";
}

// One table line without its state or line break. The widths match the heading printed in
// ImportMain, so change both together; 12 characters hold exactly a name such as XXXXyyyy.ZMS.
std::string Row(const char* year, const std::string& file, int stored, int missing, int refused,
                int flagged, int kept) {
    char text[128];
    std::snprintf(text, sizeof text, "%-5s %-12s %7d %8d %8d %8d %5d", year, file.c_str(), stored,
                  missing, refused, flagged, kept);
    return text;
}

// Whether the values read in the units given can be in them; a doubt stops the import
// unless --force imports them anyway.
bool CheckUnits(const ImportRequest& request,
                const std::vector<std::pair<std::string, FileReport>>& reports,
                const DailyRecords& records, std::ostream& err) {
    // The check is skipped when no file's values were read in the units of --units. If at least
    // one was, the records of all files are judged together, as they are no longer kept apart by
    // file.
    const bool unitsGiven = std::any_of(reports.begin(), reports.end(),
                                        [](const auto& r) { return r.second.unitsGiven; });
    if (!unitsGiven) return true;
    const std::optional<UnitDoubt> doubt = DoubtUnits(records, request.read.units);
    if (!doubt) return true;
    // The unit the values look like, which the message below offers as the --units to try instead.
    const std::string other = UnitLetter(doubt->looksLike);
    if (request.force) {
        err << "zemro-import: warning: " << DoubtText(*doubt) << "; imported as given (--force)\n";
        return true;
    }
    // True to its words because ImportMain calls this before the first ImportYear.
    err << "zemro-import: " << DoubtText(*doubt) << "; nothing was imported (--units=" << other
        << " reads them so; --force imports them as given)\n";
    return false;
}

// The list of differing days: the first kListedDisagreements, then how many more.
void ListDisagreements(const std::vector<std::string>& days, bool replace, std::ostream& out) {
    if (days.empty()) return;
    out << "Days on which the file and the import differ ("
        << (replace ? "the imported values replaced the file's"
                    : "the file's values kept; --replace takes the imported ones")
        << "):\n";
    // With 23 differing days, 20 are listed and "3 more days" follows; with 21 the rest reads "1
    // more day".
    const size_t listed = std::min(days.size(), kListedDisagreements);
    for (size_t k = 0; k < listed; ++k) out << "  " << days[k] << '\n';
    if (days.size() > listed)
        out << "  ... and " << days.size() - listed << " more day"
            << (days.size() - listed == 1 ? "" : "s") << '\n';
}

}  // namespace

std::string JoinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

bool LocalityCodeOption(const CommandLine& line, const char* what, std::string& code,
                        std::string& problem) {
    // The capitals go into code only; the message for a bad code quotes the option as it was
    // typed.
    code = line.Value("code");
    // toupper is undefined for negative values, which a plain char can have for letters outside
    // ASCII, hence the unsigned char.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (code.empty()) {
        problem = std::string("--code=XXXX is needed: the locality ") + what + " are for";
        return false;
    }
    // Compared after the change to capitals, so the reserved locality is refused however it is
    // typed.
    if (!IsLocalityCode(code) || code == ReservedLocality) {
        problem = "'" + line.Value("code") +
                  "' is not a locality code (four letters or digits, a letter first; not USER)";
        return false;
    }
    return true;
}

int ImportMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
               bool errIsTerminal) {
    // Looked for before ParseRequest, whose option list does not include --normals and would
    // report it as a mistake. It may stand anywhere among the words, and they are handed on
    // complete.
    if (std::find(words.begin(), words.end(), "--normals") != words.end())
        return ImportNormalsMain(words, out, err);
    ImportRequest request;
    bool help = false;
    if (!ParseRequest(words, request, help, err)) return kExitUsage;
    if (help) {
        out << kUsage << '\n' << kNormalsUsage;
        return kExitOk;
    }
    std::string error;
    // Fills in plan.dataDirectory, which both the import and the build below depend on.
    if (!OpenDataDirectory(request.hostDataDir, request.plan.dataDirectory, error)) {
        err << "zemro-import: " << error << '\n';
        return kExitFailure;
    }
    // Has to be in force before the years are imported, since the fault is counted in bytes
    // written.
    pc::SetDosFault(request.fault);

    // Shared by all input files: when two give a value for the same date the later one stays, so
    // the order of the files on the command line matters.
    DailyRecords records;
    std::vector<std::pair<std::string, FileReport>> reports;
    for (const std::string& file : request.files) {
        FileReport report;
        // The counter runs on across files, so each file's share is a difference: 5 before and 8
        // after make 3 repeated values for this file.
        const int64_t repeatedBefore = records.Repeated();
        const ReadOutcome outcome = ReadDailyFile(file, request.read, records, report, err, error,
                                                  ProgressBar(file, err, errIsTerminal));
        // Nothing has been written at this point, so even a fault in the last file leaves the
        // annual files as they were. Missing units count as a usage error, other read problems as
        // a failure.
        if (outcome != ReadOutcome::Read) {
            err << "zemro-import: " << error
                << (request.files.size() > 1 ? "; nothing was imported" : "") << '\n';
            return outcome == ReadOutcome::NeedsUnits ? kExitUsage : kExitFailure;
        }
        report.repeated = records.Repeated() - repeatedBefore;
        reports.emplace_back(file, report);
    }
    if (!CheckUnits(request, reports, records, err)) return kExitFailure;

    out << request.plan.code << ": " << reports.size() << (reports.size() == 1 ? " file" : " files")
        << " into "
        << (request.hostDataDir.empty() ? request.plan.dataDirectory : request.hostDataDir)
        << (request.plan.replace ? " (replacing)" : " (merging)") << '\n';
    for (const auto& [file, report] : reports) {
        out << "  " << file << ": " << report.format << ", " << report.lines << " lines";
        if (report.malformed > 0) out << ", " << report.malformed << " malformed (skipped)";
        if (report.repeated > 0)
            out << ", " << report.repeated << (report.repeated == 1 ? " value" : " values")
                << " for a date already given (the last one kept)";
        out << '\n';
        if (!report.used.empty()) {
            out << "    " << report.partsKind << " used: " << JoinedNames(report.used);
            if (!report.ignored.empty()) out << "; ignored: " << JoinedNames(report.ignored);
            out << '\n';
        }
    }
    // Finding no readings is not an error. The run ends here, before the table and before any
    // --build.
    if (records.years.empty()) {
        out << "No daily lows or highs found.\n";
        return kExitOk;
    }

    out << "year  file          stored  missing  refused  flagged  kept\n";
    int status = kExitOk;
    YearOutcome total;
    std::vector<std::string> disagreements;
    std::vector<int> written;
    // A dry run lists the data directory once. An import that writes looks each file up
    // just before it writes it, so that one saved meanwhile is merged, not replaced.
    const std::optional<std::set<int>> listed =
        request.plan.dryRun ? ListedYears(request.plan) : std::nullopt;
    for (const auto& [year, readings] : records.years) {
        const YearOutcome outcome = ImportYear(year, readings, request.plan, listed);
        // Entered first and taken out again below if the year fails. Years that turn out unchanged
        // stay in, so --build uses them as well.
        written.push_back(year);
        const std::string yearText = std::to_string(year);
        // A year that fails sets the exit status but does not stop the loop. Its counts and
        // differing days stay out of the totals and the list.
        if (outcome.state == YearOutcome::State::Damaged ||
            outcome.state == YearOutcome::State::Failed) {
            status = kExitFailure;
            written.pop_back();
            out << yearText << "  " << outcome.file << "  " << StateText(outcome.state, false)
                << ": " << outcome.error << '\n';
            continue;
        }
        out << Row(yearText.c_str(), outcome.file, outcome.stored, outcome.missing, outcome.refused,
                   outcome.flagged, outcome.kept)
            << "  " << StateText(outcome.state, request.plan.dryRun) << '\n';
        total.stored += outcome.stored;
        total.missing += outcome.missing;
        total.refused += outcome.refused;
        total.flagged += outcome.flagged;
        total.kept += outcome.kept;
        disagreements.insert(disagreements.end(), outcome.disagreements.begin(),
                             outcome.disagreements.end());
    }
    // The empty file name is padded to its full width, which keeps the sums under their columns.
    out << Row("total", "", total.stored, total.missing, total.refused, total.flagged, total.kept)
        << '\n';
    ListDisagreements(disagreements, request.plan.replace, out);
    if (request.plan.dryRun) out << "Dry run: nothing was written.\n";
    // A single failed year prevents the build, since the database would lack that year; years
    // already written stay in place.
    if (request.build && status == kExitOk) {
        // DataDirectory is shared program state, set here because the call below is not passed the
        // data directory as such. It is not put back afterwards.
        DataDirectory = request.plan.dataDirectory;
        // A host folder serves as program directory and data directory at once; without one, the
        // program directory is that of the installation.
        const std::string programDirectory = request.hostDataDir.empty()
                                                 ? std::string(kInstallationDirectory)
                                                 : request.plan.dataDirectory;
        std::string name;
        if (!BuildDatabaseFromImport(request.plan.code, written, programDirectory, request.lines,
                                     name, error)) {
            err << "zemro-import: --build: " << error << '\n';
            return kExitFailure;
        }
        // The first entry is named as the current year and not counted among the others: 2020,
        // 2019, 2018 reads as 2 years, 2018 to 2019, with 2020 as the current one.
        out << "Built " << name << " from the " << written.size() - 1 << " years " << written.back()
            << " to " << written[1] << ", with " << written.front() << " as its current year.\n";
    }
    // Still a failure if some year was damaged or not written, even though the others went
    // through.
    return status;
}

}  // namespace zemro::hostcmd
