/*
 * Turns the zemro-plot command line into a histograph in a host file or on standard output.
 * PlotMain parses the words, has TakeOptions check them, resets the virtual PC and opens the
 * database, then passes its DOS path and directory to one of two routes. PlotEga runs the graph
 * screen's drawing on an emulated EGA adapter and saves the picture as PNG; PlotVector reads the
 * data, lays it out and writes SVG or PDF. Both routes reset the global settings and shared state
 * before they load the graph's data.
 */
#include "hostcmd/plot_command.h"

#include <memory>

#include "core/annual_file.h"
#include "core/data_file_names.h"
#include "core/database_file.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "hostcmd/command_line.h"
#include "hostcmd/data_location.h"
#include "hostcmd/graph_lines.h"
#include "hostcmd/import_command.h"
#include "hostcmd/output_file.h"
#include "hostcmd/plot_picture.h"
#include "hostcmd/text_numbers.h"
#include "hostcmd/vector_plot.h"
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
    "                  [--caption=TEXT] [--credit=TEXT] [--data-dir=HOSTDIR]\n"
    "                  [--format=png|ega|svg|pdf] [--scale=N] [--aspect=screen]\n"
    "                  [--width=W] -o FILE|-\n"
    "  The histograph of a built-up database. With --year, that year's annual file beside\n"
    "  the database is drawn over it. --level: 0 unsmoothed, 1..3 the 3-, 5- and 7-day\n"
    "  moving averages (default 1). The scales are the database's own unless --units says\n"
    "  otherwise; --caption and --credit replace its caption and credit line.\n"
    "  png (or ega, the default): the graph screen's own 640x350 picture, N times as large\n"
    "  with --scale=N, and as tall as a 4:3 monitor showed it with --aspect=screen.\n"
    "  svg, pdf: a drawing at any --width (pixels or points; default 960 and 842) with\n"
    "  the record range of the basis years' files behind the historical series.\n"
    "  -o - writes the picture to standard output.\n";

// Both "png" and "ega" on the command line become Ega; the other two share the vector route and
// its --width option.
enum class PlotFormat { Ega, Svg, Pdf };

// The DOS drive letter PlotEga maps to its temporary host folder; ProgramDirectory is then set to
// its root, "T:\".
constexpr char kScratchDrive = 'T';
// At 8 the 640x350 screen becomes 5120x2800, or 5120x3840 with --aspect=screen.
constexpr int kLargestScale = 8;
constexpr int kNarrowest = 200, kWidest = 10000;

// What the command line asks for, checked.
struct PlotOptions {
    PlotFormat format = PlotFormat::Ega;
    std::string output;
    std::string database;
    std::string dataDir;
    // The optional fields stay empty when their option is absent, so each route can apply its own
    // default or the database's.
    std::optional<int> year;
    std::optional<int> level;
    std::optional<TemperatureScales> scales;
    GraphLines lines;
    int scale = 1;
    bool screenAspect = false;
    std::optional<int> width;
};

// For a command line that cannot be used: the problem, then the whole usage text, and an exit code
// of its own so that scripts can tell it from a failure at work.
int Usage(std::ostream& err, const std::string& problem) {
    err << "zemro-plot: " << problem << '\n' << kUsage;
    return kExitUsage;
}

// For a problem met after the command line was accepted, so the usage text is left out.
int Failure(std::ostream& err, const std::string& problem) {
    err << "zemro-plot: " << problem << '\n';
    return kExitFailure;
}

// Accepts digits only, so a sign, a blank or empty text is refused. The value may already be
// overwritten when the result is false, as with 12 for a range of 0 to 3; use it only after true.
bool NumberIn(const std::string& text, int low, int high, int& value) {
    return ParseDigits(text, value) && value >= low && value <= high;
}

// Reads the options into `options`; an empty result, or the problem to show.
std::string TakeOptions(const CommandLine& line, PlotOptions& options) {
    const std::string format = line.Value("format", "png");
    // The format is settled first because the checks of --scale, --aspect and --width below depend
    // on it.
    if (format == "png" || format == "ega") options.format = PlotFormat::Ega;
    else if (format == "svg") options.format = PlotFormat::Svg;
    else if (format == "pdf") options.format = PlotFormat::Pdf;
    else return "--format takes png, ega, svg or pdf";
    const bool vector = options.format != PlotFormat::Ega;

    if (line.arguments.size() != 1)
        return line.arguments.empty() ? "no database to plot" : "one database at a time";
    options.database = line.arguments[0];
    options.dataDir = line.Value("data-dir");
    // -o wins when both spellings are given; --output is only its fallback.
    options.output = line.Value("o", line.Value("output"));
    // An empty output is refused here, so the "-" test in PlotEga is enough to tell standard
    // output from a file. The hint shows a fitting extension: "svg" gives "-o FILE.svg is needed",
    // while "ega" gives "-o FILE.png".
    if (options.output.empty())
        return std::string("-o FILE.") + (format == "ega" ? "png" : format) + " is needed";

    int number = 0;
    // Testing for the key rather than the value makes an option given with empty text an error
    // instead of passing it over as absent.
    if (line.values.count("year") != 0) {
        if (!NumberIn(line.Value("year"), 1583, 9999, number))
            return "--year takes a year from 1583";
        options.year = number;
    }
    if (line.values.count("level") != 0) {
        if (!NumberIn(line.Value("level"), 0, 3, number)) return "--level takes 0, 1, 2 or 3";
        options.level = number;
    }
    const std::string units = line.Value("units");
    // The pair holds Fahrenheit first, then Celsius, so F gives {true, false}. Empty text is no
    // error and leaves the scales unset, which means the database's own.
    if (const std::optional<TemperatureUnit> unit = ParseTemperatureUnit(units))
        options.scales = {*unit == TemperatureUnit::Fahrenheit, *unit == TemperatureUnit::Celsius};
    else if (units == "both") options.scales = {true, true};
    else if (!units.empty()) return "--units takes F, C or both";

    std::string error;
    if (!TakeGraphLines(line, options.lines, error)) return error;

    if (line.values.count("scale") != 0) {
        if (vector) return "--scale is for the png picture; svg and pdf take --width";
        // This writes straight into the options even when the number is out of range; that does no
        // harm, since PlotMain drops the options once a problem is returned.
        if (!NumberIn(line.Value("scale"), 1, kLargestScale, options.scale))
            return "--scale takes 1 to " + std::to_string(kLargestScale);
    }
    if (line.values.count("aspect") != 0) {
        if (vector) return "--aspect is for the png picture; svg and pdf have square pixels";
        if (line.Value("aspect") != "screen") return "--aspect takes screen";
        options.screenAspect = true;
    }
    if (line.values.count("width") != 0) {
        if (!vector) return "--width is for svg and pdf; the png picture takes --scale";
        if (!NumberIn(line.Value("width"), kNarrowest, kWidest, number))
            return "--width takes " + std::to_string(kNarrowest) + " to " + std::to_string(kWidest);
        options.width = number;
    }
    return "";
}

// The current year's file beside the database, or empty with a word on `err`.
std::string YearFileBeside(const std::string& directory, const std::string& databaseName, int year,
                           std::ostream& err) {
    // The annual file's name is built from the first four characters of the database's name, or
    // all of a shorter one. The directory must end in its separator, because the file name is
    // simply appended.
    std::string yearPath = directory + AnnualFileName(databaseName.substr(0, 4), year);
    if (pc::FileExists(yearPath)) return yearPath;
    // A missing year file is only a notice: the plot goes on without the overlay. The directory is
    // cut off so that the message shows the bare file name.
    err << "zemro-plot: no " << yearPath.substr(directory.size())
        << " beside the database; no overlay\n";
    return "";
}

int PlotEga(const PlotOptions& options, const std::string& databasePath,
            const std::string& directory, std::ostream& out, std::ostream& err) {
    PlotRequest request;
    request.databasePath = databasePath;
    // What follows the directory is the bare file name, so directory must be an exact prefix of
    // databasePath, separator included.
    request.databaseName = databasePath.substr(directory.size());
    request.level = options.level;
    request.scales = options.scales;
    request.lines = options.lines;

    // The graph's character file is made on a scratch drive, gone when the plot is done.
    std::string error;
    // Declared before the front end and so destroyed after it; the folder lasts for the whole
    // function, through every drawing step.
    pc::ScratchFolder scratch;
    if (!scratch.Make(pc::HostTemporaryFolder(), "zemro-plot") ||
        pc::MapDrive(kScratchDrive, scratch.path()) != pc::kDosOk)
        return Failure(err, "cannot make a scratch folder");
    std::unique_ptr<pc::FrontEnd> frontEnd = pc::MakeHeadlessFrontEnd({}, error);
    if (!frontEnd) return Failure(err, error);
    pc::AttachFrontEnd(frontEnd.get());
    pc::SetAdapter(pc::Adapter::Ega);
    // The graph code works on globals, so they are put back to their starting values before the
    // database is loaded over them.
    ResetSettings();
    ResetSharedState();
    SetScreenColours();
    ProgramDirectory = std::string(1, kScratchDrive) + ":\\";

    if (options.year) {
        // The year is kept even when its file is missing: yearPath is then empty, nothing is
        // overlaid, and the year's calendar still places the days.
        request.year = *options.year;
        request.yearPath = YearFileBeside(directory, request.databaseName, request.year, err);
    } else {
        // With no year asked for, the years stored in the database decide which calendar lays out
        // the days.
        std::vector<int16_t> years;
        ReadDatabaseYearList(request.databasePath, years);
        request.year = LayoutYear(years);
    }

    pc::RgbImage picture;
    const bool drawn = DrawPlot(request, picture, error);
    // Detached before the outcome is looked at, so that success and failure alike leave the
    // machine without a pointer to the local front end, which dies with this function.
    pc::AttachFrontEnd(nullptr);
    pc::ResetDos();
    if (!drawn) return Failure(err, error);
    // The aspect picture takes the scale in itself, so only one of the two is applied: --scale=2
    // gives 1280x700 alone and 1280x960 with --aspect=screen.
    if (options.screenAspect) picture = ScreenAspectPicture(picture, options.scale);
    else if (options.scale != 1) picture = ScaledPicture(picture, options.scale);
    if (options.output == "-") {
        std::vector<uint8_t> png;
        // The PNG is encoded in memory first, so a failed encoding puts no bytes on standard
        // output.
        if (!pc::EncodePng(picture, png, error)) return Failure(err, error);
        out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()))
            << std::flush;
        if (!out) return Failure(err, "cannot write to standard output");
        return kExitOk;
    }
    if (!pc::WritePng(options.output, picture, error)) return Failure(err, error);
    return kExitOk;
}

int PlotVector(const PlotOptions& options, const std::string& databasePath,
               const std::string& directory, std::ostream& out, std::ostream& err) {
    constexpr int kSvgWidth = 960, kPdfWidth = 842;  // a screen's width, A4 landscape
    VectorPlotRequest request;
    request.databasePath = databasePath;
    // The default level is filled in here, whereas PlotEga passes an empty level on and keeps the
    // graph's opening view.
    request.level = options.level.value_or(1);
    request.scales = options.scales;
    request.lines = options.lines;
    request.width =
        options.width.value_or(options.format == PlotFormat::Pdf ? kPdfWidth : kSvgWidth);
    if (options.year) {
        // Without its file the year's calendar still lays out the days.
        YearFileBeside(directory, databasePath.substr(directory.size()), *options.year, err);
        // Set whether or not the file was found; the call above is made only for its notice, and
        // its result is not needed.
        request.year = options.year;
    }

    ResetSettings();
    ResetSharedState();
    std::string error;
    HistographData data;
    const bool read = ReadHistographData(request, data, error);
    if (!read) {
        pc::ResetDos();
        return Failure(err, error);
    }
    // Layout uses only the data already read and the width; the SVG and PDF writers then both work
    // from this one picture.
    const HistographPicture picture = LayOutHistograph(data, request.width);
    std::string text;
    if (options.format == PlotFormat::Svg) text = HistographSvg(picture);
    else if (!HistographPdf(picture, text, error)) return Failure(err, error);
    const bool written = WriteOutput(options.output, text, out, error);
    pc::ResetDos();
    return written ? kExitOk : Failure(err, error);
}

}  // namespace

int PlotMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err, bool) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(words,
                          {"year", "level", "units", "scale", "o", "output", "data-dir", "format",
                           "width", "aspect", kCaptionOption, kCreditOption},
                          {"help"}, line, error))
        return Usage(err, error);
    // Help is answered before the options are checked, so --help needs neither a database nor an
    // output, and its text goes to standard output as a normal result.
    if (line.Has("help")) {
        out << kUsage;
        return kExitOk;
    }
    PlotOptions options;
    if (const std::string problem = TakeOptions(line, options); !problem.empty())
        return Usage(err, problem);

    // The machine is reset before the database is opened, because the DOS paths from OpenDataFile
    // are used by the routes below and must outlive the reset.
    pc::ResetMachine();
    std::string databasePath, directory;
    if (!OpenDataFile(options.database, options.dataDir, databasePath, directory, error))
        return Failure(err, error);
    if (options.format == PlotFormat::Ega)
        return PlotEga(options, databasePath, directory, out, err);
    return PlotVector(options, databasePath, directory, out, err);
}

}  // namespace zemro::hostcmd
