#include "hostcmd/plot_command.h"

#include <algorithm>
#include <memory>

#include "core/annual_file.h"
#include "core/data_file_names.h"
#include "core/database_file.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "hostcmd/command_line.h"
#include "hostcmd/data_location.h"
#include "hostcmd/import_command.h"
#include "hostcmd/plot_picture.h"
#include "hostcmd/text_numbers.h"
#include "pc/dos/dos.h"
#include "pc/frontends/headless/headless_frontend.h"
#include "pc/host/host_files.h"
#include "pc/host/png.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"
#include "util/screen_colours.h"

namespace zemro::hostcmd {
namespace {

constexpr const char* kUsage =
    "usage: zemro-plot DATABASE.DBS [--year=YYYY] [--level=0..3] [--units=F|C|both]\n"
    "                  [--scale=N] [--data-dir=HOSTDIR] -o FILE.png\n"
    "  The histograph of a built-up database as a 640x350 PNG (N times as large with\n"
    "  --scale=N), drawn as the graph screen draws it. With --year, that year's annual\n"
    "  file beside the database is drawn over it. --level: 0 unsmoothed, 1..3 the 3-, 5-\n"
    "  and 7-day moving averages (default 1). The scales are the database's own unless\n"
    "  --units says otherwise.\n";

constexpr char kScratchDrive = 'T';
constexpr int kLargestScale = 8;
// Lays out the days of a database that lists no years: a common year.
constexpr int kCommonYear = 2001;

int Usage(std::ostream& err, const std::string& problem) {
    err << "zemro-plot: " << problem << '\n' << kUsage;
    return kExitUsage;
}

int Failure(std::ostream& err, const std::string& problem) {
    err << "zemro-plot: " << problem << '\n';
    return kExitFailure;
}

bool NumberIn(const std::string& text, int low, int high, int& value) {
    return ParseDigits(text, value) && value >= low && value <= high;
}

}  // namespace

int PlotMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err, bool) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(words, {"year", "level", "units", "scale", "o", "output", "data-dir"}, {"help"}, line, error))
        return Usage(err, error);
    if (line.Has("help")) {
        out << kUsage;
        return kExitOk;
    }
    if (line.arguments.size() != 1) return Usage(err, line.arguments.empty() ? "no database to plot" : "one database at a time");
    const std::string output = line.Value("o", line.Value("output"));
    if (output.empty()) return Usage(err, "-o FILE.png is needed");

    PlotRequest request;
    int number = 0, scale = 1;
    if (line.values.count("year") != 0) {
        if (!NumberIn(line.Value("year"), 1583, 9999, number)) return Usage(err, "--year takes a year from 1583");
        request.year = number;
    }
    if (line.values.count("level") != 0) {
        if (!NumberIn(line.Value("level"), 0, 3, number)) return Usage(err, "--level takes 0, 1, 2 or 3");
        request.level = number;
    }
    if (line.values.count("scale") != 0 && !NumberIn(line.Value("scale"), 1, kLargestScale, scale))
        return Usage(err, "--scale takes 1 to " + std::to_string(kLargestScale));
    const std::string units = line.Value("units");
    if (const std::optional<TemperatureUnit> unit = ParseTemperatureUnit(units))
        request.scales = {*unit == TemperatureUnit::Fahrenheit, *unit == TemperatureUnit::Celsius};
    else if (units == "both") request.scales = {true, true};
    else if (!units.empty()) return Usage(err, "--units takes F, C or both");

    pc::ResetMachine();
    std::string directory;
    if (!OpenDataFile(line.arguments[0], line.Value("data-dir"), request.databasePath, directory, error))
        return Failure(err, error);
    request.databaseName = request.databasePath.substr(directory.size());

    // The graph's character file is made on a scratch drive, gone when the plot is done.
    pc::ScratchFolder scratch;
    if (!scratch.Make(pc::HostTemporaryFolder(), "zemro-plot") ||
        pc::MapDrive(kScratchDrive, scratch.path()) != pc::kDosOk)
        return Failure(err, "cannot make a scratch folder");
    std::unique_ptr<pc::FrontEnd> frontEnd = pc::MakeHeadlessFrontEnd({}, error);
    if (!frontEnd) return Failure(err, error);
    pc::AttachFrontEnd(frontEnd.get());
    pc::SetAdapter(pc::Adapter::Ega);
    ResetSettings();
    ResetSharedState();
    SetScreenColours();
    ProgramDirectory = std::string(1, kScratchDrive) + ":\\";

    if (request.year != 0) {
        const std::string yearPath = directory + AnnualFileName(request.databaseName.substr(0, 4), request.year);
        if (pc::FileExists(yearPath)) request.yearPath = yearPath;
        else err << "zemro-plot: no " << yearPath.substr(directory.size()) << " beside the database; no overlay\n";
    } else {
        std::vector<int16_t> years;
        ReadDatabaseYearList(request.databasePath, years);
        request.year = years.empty() ? kCommonYear : *std::max_element(years.begin(), years.end()) + 1;
    }

    pc::RgbImage picture;
    const bool drawn = DrawPlot(request, picture, error);
    pc::AttachFrontEnd(nullptr);
    pc::ResetDos();
    if (!drawn) return Failure(err, error);
    if (!pc::WritePng(output, scale == 1 ? picture : ScaledPicture(picture, scale), error)) return Failure(err, error);
    return kExitOk;
}

}  // namespace zemro::hostcmd
