/*
 * Reads a file of daily records line by line, choosing the parser from the first line that is not
 * blank and handing it the lines after that. Lines the parser refuses are counted and reported,
 * and reading goes on; an unknown form or a read error ends it. Records added before a late read
 * error are not taken back. The two option functions turn command-line texts into the choices that
 * steer this.
 */
#include "hostcmd/daily_formats.h"

#include <memory>
#include <vector>

#include "hostcmd/csv_fields.h"
#include "hostcmd/line_reader.h"
#include "hostcmd/record_parsers.h"

namespace zemro::hostcmd {
namespace {

constexpr int64_t kProgressEveryLines = 4096;

// The parser for a file whose first non-blank line is `first`; nullptr when the file is
// of no known form (outcome and error set). `report.unitsGiven` says whether it reads
// in the units of `options`.
std::unique_ptr<RecordParser> ChooseParser(std::string_view first, const ReadOptions& options,
                                           DailyRecords& records, bool& firstIsData,
                                           FileReport& report, ReadOutcome& outcome,
                                           std::string& error) {
    firstIsData = true;
    // Columns named by the user bypass the GHCN checks, so the file is then read as a plain CSV
    // whatever its first line resembles.
    if (!options.columns) {
        if (LooksLikeDlyLine(first)) return MakeDlyParser(records);
        if (LooksLikeGhcnCsvLine(first)) return MakeGhcnCsvParser(records);
    }
    std::vector<std::string> header;
    // Without named columns the header itself must supply all three. With them, it is enough that
    // the line can be split.
    if (!SplitCsvLine(first, header) || (!options.columns && !HeaderNamesColumns(header))) {
        outcome = ReadOutcome::UnknownFormat;
        error =
            "not a known form of daily records (.dly, GHCN-Daily CSV, or a CSV with date, "
            "low and high columns; see --columns)";
        return nullptr;
    }
    // Units are asked for only once the GHCN forms are ruled out, so those files never need the
    // option.
    if (!options.units) {
        outcome = ReadOutcome::NeedsUnits;
        error = "a CSV of this form does not say its units: give --units=C or --units=F";
        return nullptr;
    }
    auto parser =
        MakeColumnParser(header, options.columns, *options.units, records, firstIsData, error);
    if (!parser) outcome = ReadOutcome::Failed;
    report.unitsGiven = true;
    return parser;
}

}  // namespace

bool ParseUnitsOption(const std::string& text, std::optional<TemperatureUnit>& units) {
    // An empty text stands for an option not given and counts as success.
    if (text.empty()) return true;
    units = ParseTemperatureUnit(text);
    return units.has_value();
}

bool ParseColumnsOption(const std::string& text, ColumnChoice& columns) {
    // For "1,3,2" the commas are at 1 and 3, giving "1", "3" and "2". With no comma at all, `first
    // + 1` wraps round to 0, which is harmless because the test below rejects that text.
    const size_t first = text.find(','), second = text.find(',', first + 1);
    if (first == std::string::npos || second == std::string::npos ||
        text.find(',', second + 1) != std::string::npos)
        return false;
    columns = {text.substr(0, first), text.substr(first + 1, second - first - 1),
               text.substr(second + 1)};
    return !columns.date.empty() && !columns.low.empty() && !columns.high.empty();
}

ReadOutcome ReadDailyFile(const std::string& path, const ReadOptions& options,
                          DailyRecords& records, FileReport& report, std::ostream& warnings,
                          std::string& error, const ProgressFunction& progress) {
    LineReader reader;
    if (!reader.Open(path, error)) return ReadOutcome::Failed;
    std::unique_ptr<RecordParser> parser;
    std::string_view line;
    std::string why;
    const std::string tooLong = "a line of more than " + std::to_string(kLongestLine) + " bytes";
    while (reader.Next(line)) {
        if (reader.LineTooLong()) {
            // Before a parser is chosen an overlong line is fatal, as there is nothing to tell the
            // form by; afterwards it is just one more malformed line.
            if (!parser) {
                error = path + ": not a known form of daily records (" + tooLong + ")";
                return ReadOutcome::UnknownFormat;
            }
            ++report.malformed;
            warnings << path << ':' << reader.LineNumber() << ": " << tooLong << ", skipped\n";
            continue;
        }
        if (!parser) {
            if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
            bool firstIsData = true;
            ReadOutcome outcome = ReadOutcome::Read;
            parser = ChooseParser(line, options, records, firstIsData, report, outcome, error);
            if (!parser) {
                error = path + ": " + error;
                return outcome;
            }
            report.format = parser->Name();
            // A header has served its purpose once the parser exists. A first line that is data
            // must fall through to Parse, or the first record would be lost.
            if (!firstIsData) continue;
        }
        if (!parser->Parse(line, why)) {
            ++report.malformed;
            warnings << path << ':' << reader.LineNumber() << ": " << why << ", skipped\n";
        }
        if (progress && reader.LineNumber() % kProgressEveryLines == 0)
            progress(reader.Consumed(), reader.FileSize());
    }
    report.lines = reader.LineNumber();
    // The loop also ends on a read error, so this has to be checked before the file is taken as
    // complete or empty.
    if (!reader.Error().empty()) {
        error = path + ": " + reader.Error();
        return ReadOutcome::Failed;
    }
    // Still having no parser here means that every line was blank or there were none.
    if (!parser) {
        error = path + ": the file is empty";
        return ReadOutcome::UnknownFormat;
    }
    ReadParts parts = parser->Parts();
    report.partsKind = parts.kind;
    report.used = std::move(parts.used);
    report.ignored = std::move(parts.ignored);
    // The line count seldom ends on a multiple of 4096, so this last call brings the progress to
    // the full size.
    if (progress) progress(reader.FileSize(), reader.FileSize());
    return ReadOutcome::Read;
}

}  // namespace zemro::hostcmd
