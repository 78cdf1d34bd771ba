// A full redraw of the histograph of the sample database into the frame buffer: frame
// and scales, month axis, series, 65-degree line, BASIS list, overlay, footer and status.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/calendar.h"
#include "core/database_file.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "gph/degree_days.h"
#include "gph/display_mode.h"
#include "gph/draw_footer.h"
#include "gph/draw_frame.h"
#include "gph/draw_overlay.h"
#include "gph/draw_series.h"
#include "gph/glyph_table.h"
#include "gph/graph_load.h"
#include "gph/graph_pictures.h"
#include "gph/graph_screen_state.h"
#include "gph/graph_state.h"
#include "gph/quarter_table.h"
#include "gph/side_columns.h"
#include "gph/status_line.h"
#include "gph/title_texts.h"
#include "main/program_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"

namespace {

namespace fs = std::filesystem;

// Drive A: the build's sample/ beside this program, drive C: a scratch folder for the
// glyph file. Empty when the sample data is not there.
std::string LoadSampleGraph(fs::path& scratch) {
    // The link names the running program itself, so the sample folder is found whatever the
    // current directory is.
    const fs::path sample = fs::read_symlink("/proc/self/exe").parent_path() / "sample";
    std::string pattern = (fs::temp_directory_path() / "zemro-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "no scratch folder";
    // mkdtemp has replaced the X's in pattern with the real name. Setting scratch here, before any
    // later step can fail, lets the caller remove the folder even after an error.
    scratch = pattern;
    pc::ResetDos();
    pc::ResetMachine();
    zemro::ResetProgramState();
    if (pc::MapDrive('A', sample, true) != pc::kDosOk || pc::MapDrive('C', scratch) != pc::kDosOk)
        return "cannot map the drives";
    // LoadDatabaseGraph fills these two flags, and ScalesOfFlags turns them into GraphScales, so
    // the load has to come first.
    int16_t scaleF = 0, scaleC = 0;
    std::string fault;
    if (zemro::LoadDatabaseGraph("A:\\MNOQ00ZM.DBS", "A:\\MNOQ1993.ZMS", 1993, scaleF, scaleC,
                                 &fault) != zemro::DatabaseRead::Complete)
        return "no sample database in " + sample.string() + " " + fault;
    zemro::GraphScales = zemro::ScalesOfFlags(scaleF, scaleC);
    if (zemro::PrepareGlyphTable("C:\\ZEMRO2D.AGI") != pc::kDosOk)
        return "cannot make the glyph file";
    // SetYearCalendar takes no argument, so the year must be in WorkingYear before the call.
    zemro::WorkingYear = 1993;
    zemro::SetYearCalendar();
    zemro::LoadQuarterTable();
    zemro::SetDisplayMode(zemro::kInitialDisplayMode);
    pc::SetScreenMode(pc::kModeEga640x350);
    // An empty string means everything is ready to draw; any other result is the message the
    // benchmark reports.
    return "";
}

void RedrawHistograph() {
    using namespace zemro;
    pc::ClearGraphics(0);
    // Zeroed before the graph pass so that no sums carry over from the previous iteration.
    DegreeDaySums = {};
    DrawGraphPass(GraphFrame::Redrawn);
    // Forcing the setting to a fixed value first makes the toggle go the same way in every
    // iteration; otherwise it would alternate between two different pictures.
    Settings.BasisOff = -1;
    ToggleBasis();
    ToggleOverlay();
    DrawFooter(GraphScreen.title, kFullYear);
    DrawStatusLine(StatusKind::ExistingDatabase, "MNOQ00ZM.DBS");
}

void BM_RedrawHistograph(benchmark::State& state) {
    fs::path scratch;
    const std::string problem = LoadSampleGraph(scratch);
    if (problem.empty()) {
        for (auto _ : state) {
            RedrawHistograph();
            // Makes the frame buffer count as used, so the drawing cannot be discarded as having
            // no effect.
            benchmark::DoNotOptimize(pc::FrameBuffer());
        }
    } else {
        state.SkipWithError(problem.c_str());
    }
    // The cleanup runs after a failed load as well as after a measured run, since the load may
    // have stopped halfway with drives mapped and the folder made.
    zemro::ReleaseGraphPictures();
    zemro::ReleaseGlyphTable();
    pc::ResetDos();
    std::error_code ec;
    // scratch is still empty if the folder could not be created, and then there is nothing to
    // remove. The error code form keeps a failed removal from throwing.
    if (!scratch.empty()) fs::remove_all(scratch, ec);
}
BENCHMARK(BM_RedrawHistograph);

}  // namespace
