/*
 * Draws the graph screen on the virtual PC without a user and returns it as an RGB picture, which
 * can then be enlarged. DrawPlot clears the graph's global state, loads the database with or
 * without a year file, chooses scales and smoothing, enters graphics mode and replays the screen's
 * drawing steps in order. It then captures the screen and releases the tables it used. The scaling
 * functions touch no machine state and work only on the picture they are given.
 */
#include "hostcmd/plot_picture.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "gph/display_mode.h"
#include "gph/draw_footer.h"
#include "gph/glyph_table.h"
#include "gph/glyph_writer.h"
#include "gph/graph_load.h"
#include "gph/graph_model.h"
#include "gph/graph_pictures.h"
#include "gph/graph_screen_state.h"
#include "gph/graph_state.h"
#include "gph/graph_view.h"
#include "gph/quarter_table.h"
#include "gph/side_columns.h"
#include "gph/status_line.h"
#include "pc/dos/dos.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"

namespace zemro::hostcmd {
namespace {

// The graph opens with the 3-day highs and lows; smoothing key 1, 5 or 7 then chooses
// the raw values or the 5- or 7-day averages.
void ChooseLevel(const std::optional<int>& level) {
    // Indexed by level, so level 2 sends key 5 and level 3 key 7. Level 1 is the opening mode and
    // needs no second call; any other level must lie in 0..3 to stay inside the table.
    static constexpr int kKeys[4] = {1, 3, 5, 7};
    SetDisplayMode(kInitialDisplayMode);
    if (level && *level != 1) SetDisplayMode(kKeys[*level]);
}

// Each pixel as a block of across x down pixels.
pc::RgbImage Blocks(const pc::RgbImage& picture, int across, int down) {
    pc::RgbImage scaled;
    scaled.width = picture.width * across;
    scaled.height = picture.height * down;
    // Widened before multiplying, so the pixel count is not limited to the range of int.
    scaled.pixels.resize(static_cast<size_t>(scaled.width) * scaled.height);
    for (int y = 0; y < scaled.height; ++y)
        for (int x = 0; x < scaled.width; ++x)
            scaled.pixels[static_cast<size_t>(y) * scaled.width + x] =
                picture.pixels[static_cast<size_t>(y / down) * picture.width + x / across];
    return scaled;
}

// 0x00RRGGBB colours mixed: `share` of b, the rest of a, each channel rounded.
uint32_t Blend(uint32_t a, uint32_t b, double share) {
    // For a channel going from 0 to 255 with a share of 0.25, 63.75 rounds to 64. A share within
    // 0..1 keeps each channel in its own eight bits.
    uint32_t mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        mixed |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * share)) << shift;
    }
    return mixed;
}

}  // namespace

bool EnterGraphScreenMode(const std::string& glyphPath, std::string& error) {
    if (const int failure = PrepareGlyphTable(glyphPath); failure != pc::kDosOk) {
        error = "cannot make the graph's characters: " + pc::DosErrorText(failure);
        return false;
    }
    if (!pc::SetScreenMode(pc::kModeEga640x350)) {
        error = "the virtual PC has no EGA graphics";
        return false;
    }
    // The glyph writer is switched on last, once its table is ready and the graphics mode is set.
    UseGlyphWriter();
    return true;
}

bool DrawPlot(const PlotRequest& request, pc::RgbImage& picture, std::string& error) {
    RunFlag = -1;
    // State and tables from an earlier plot are dropped first, so nothing of another database can
    // show in this one.
    ResetGraphState();
    ReleaseGraphPictures();
    ReleaseGraphTables();
    Footer = {};
    // SetYearCalendar takes no argument, so the year has to be in the global before the call.
    WorkingYear = static_cast<int16_t>(request.year);
    SetYearCalendar();
    int16_t scaleF = 0, scaleC = 0;
    const bool overlay = !request.yearPath.empty();
    std::string fault;
    const int16_t year = static_cast<int16_t>(request.year);
    // Without a year file this load brings no current-year values, so the table is emptied
    // beforehand.
    if (!overlay) ClearCurrentYearTable();
    const DatabaseRead read =
        overlay ? LoadDatabaseGraph(request.databasePath, request.yearPath, year, scaleF, scaleC,
                                    &fault)
                : LoadDatabaseFile(request.databasePath, year, scaleF, scaleC, fault, false);
    if (read != DatabaseRead::Complete) {
        // A fault text means the contents were found damaged and is passed on; without one the
        // message says only that the file cannot be read.
        if (!fault.empty()) error = request.databaseName + ": damaged: " + fault;
        else error = (overlay ? request.yearPath : request.databaseName) + ": cannot be read";
        return false;
    }
    // Applied after loading, so the caption and credit from the command line replace those of the
    // database.
    ApplyGraphLines(request.lines);
    // The flags filled in by the load count only when the request names no scales.
    GraphScales = WithAScale(request.scales.value_or(ScalesOfFlags(scaleF, scaleC)));
    LoadQuarterTable();
    ChooseLevel(request.level);

    if (!EnterGraphScreenMode(ProgramDirectory + std::string(GlyphFile), error)) return false;
    GraphScreen = {};
    DrawGraphPass(GraphFrame::Redrawn);
    if (Settings.BasisOff == 0) {
        // The toggle is started from the off state, so that it ends with the basis shown and draws
        // it.
        Settings.BasisOff = -1;
        ToggleBasis();
    }
    if (overlay) ToggleOverlay();
    DrawFooter(GraphScreen.title, kFullYear);
    DrawStatusLine(StatusKind::ExistingDatabase, request.databaseName);

    // The screen is copied into the caller's picture before anything behind it is released.
    picture = pc::Render(pc::TakePicture());
    // The glyph writer is replaced before its table is released below, so no writer is left using
    // a freed table.
    UseStandInWriter();
    ReleaseGraphPictures();
    ReleaseGraphTables();
    ReleaseGlyphTable();
    return true;
}

pc::RgbImage ScaledPicture(const pc::RgbImage& picture, int scale) {
    return Blocks(picture, scale, scale);
}

pc::RgbImage ScreenAspectPicture(const pc::RgbImage& picture, int scale) {
    // An empty picture is returned as it is; its height is a divisor below.
    if (picture.width <= 0 || picture.height <= 0) return picture;
    const int width = picture.width * scale, height = picture.width * scale * 3 / 4;
    // From 350 rows, scale 1 needs 480 and repeats each row once, scale 2 needs 960 and repeats it
    // twice, scale 3 needs 1440 and repeats it four times. The minimum of one covers pictures
    // already taller than 4:3.
    const int repeat = std::max(1, height / picture.height);
    const pc::RgbImage middle = Blocks(picture, scale, repeat);
    pc::RgbImage shown;
    shown.width = width;
    shown.height = height;
    shown.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // The middle picture's row under the centre of this one, and the share of the next.
        const double at = (y + 0.5) * middle.height / height - 0.5;
        // With 350 rows stretched to 480, the first row falls at -0.14 and is held to row 0. Row
        // 240 falls at 174.86, which mixes rows 174 and 175 with a share of 0.86 for the lower.
        // The last row has no row below it and uses itself twice.
        const int upper = std::clamp(static_cast<int>(std::floor(at)), 0, middle.height - 1);
        const int lower = std::min(upper + 1, middle.height - 1);
        const double share = std::clamp(at - upper, 0.0, 1.0);
        // The middle picture is already as wide as the result, so the same width steps through its
        // rows.
        const uint32_t* above = &middle.pixels[static_cast<size_t>(upper) * width];
        const uint32_t* below = &middle.pixels[static_cast<size_t>(lower) * width];
        for (int x = 0; x < width; ++x)
            shown.pixels[static_cast<size_t>(y) * width + x] = Blend(above[x], below[x], share);
    }
    return shown;
}

}  // namespace zemro::hostcmd
