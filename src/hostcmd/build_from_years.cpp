#include "hostcmd/build_from_years.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "core/calendar.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/pickers.h"
#include "gph/build_on_the_spot.h"
#include "gph/glyph_table.h"
#include "gph/glyph_writer.h"
#include "gph/graph_model.h"
#include "gph/graph_state.h"
#include "gph/preferences.h"
#include "hostcmd/plot_picture.h"
#include "pc/dos/dos.h"
#include "pc/frontends/headless/headless_frontend.h"
#include "pc/host/host_files.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"
#include "util/screen_colours.h"

namespace zemro::hostcmd {
namespace {

constexpr int kFirstListedYear = 1795;
constexpr int kLastListedYear = 2050;
constexpr size_t kMostYears = 134;  // the current year and the pickers' 133
constexpr char kScratchDrive = 'T';

// The headless machine the build draws its progress on, with a scratch drive for the
// graph's character file; given back as it was found when done.
class BuildMachine {
public:
    bool Start(std::string& error) {
        if (!scratch_.Make(pc::HostTemporaryFolder(), "zemro-build")) {
            error = "cannot make a scratch folder";
            return false;
        }
        frontEnd_ = pc::MakeHeadlessFrontEnd({}, error);
        if (!frontEnd_ || pc::MapDrive(kScratchDrive, scratch_.path()) != pc::kDosOk) return false;
        pc::AttachFrontEnd(frontEnd_.get());
        pc::SetAdapter(pc::Adapter::Ega);
        SetScreenColours();
        return true;
    }
    ~BuildMachine() {
        UseStandInWriter();
        ReleaseGlyphTable();
        ReleaseGraphTables();
        if (frontEnd_) pc::AttachFrontEnd(nullptr);
        pc::UnmapDrive(kScratchDrive);
    }
    static std::string GlyphPath() { return std::string(1, kScratchDrive) + ":\\" + std::string(GlyphFile); }

private:
    pc::ScratchFolder scratch_;
    std::unique_ptr<pc::FrontEnd> frontEnd_;
};

}  // namespace

bool BuildDatabaseFromImport(const std::string& code, std::vector<int>& years, const std::string& programDirectory,
                             const GraphLines& lines, std::string& name, std::string& error) {
    std::erase_if(years, [](int y) { return y < kFirstListedYear || y > kLastListedYear; });
    std::sort(years.begin(), years.end(), std::greater<>());
    if (years.size() > kMostYears) years.resize(kMostYears);
    if (years.size() < 2) {
        error = "a database needs two years or more from 1795 to 2050";
        return false;
    }
    BuildMachine machine;
    if (!machine.Start(error)) return false;

    RunFlag = -1;
    Settings.Locality = code;
    ProgramDirectory = programDirectory;
    NextDatabaseName(code);
    name = Settings.NewDatabaseFile.Trimmed();
    if (name.empty()) {
        error = "the locality has databases 00 to 99 already; none is free";
        return false;
    }
    ClearDatabaseTables();
    ResetGraphState();
    ApplyPreferences(ScaleF, ScaleC, 15, true);
    if (ScaleF == 0 && ScaleC == 0) ScaleF = -1;
    ApplyGraphLines(lines);

    if (!EnterGraphScreenMode(BuildMachine::GlyphPath(), error)) return false;
    const std::vector<int16_t> list(years.begin(), years.end());
    WorkingYear = list.front();
    SetYearCalendar();
    int16_t failedYear = 0;
    if (const int failure = BuildOnTheSpot(list, list.front(), failedYear); failure != pc::kDosOk) {
        error = std::to_string(failedYear) + ": " + pc::DosErrorText(failure);
        return false;
    }
    // The options block takes the graph's scales, as the graph screen's save does.
    Settings.ScaleFahrenheit = ScaleF;
    Settings.ScaleCelsius = ScaleC;
    if (const int failure = WriteDatabase(DataDirectory + name); failure != pc::kDosOk) {
        error = name + ": " + pc::DosErrorText(failure);
        return false;
    }
    return true;
}

}  // namespace zemro::hostcmd
