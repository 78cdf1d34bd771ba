// The whole histograph of the sample database, compared with a picture kept in the
// repository.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draw_fixture.h"
#include "gph/draw_frame.h"
#include "gph/draw_overlay.h"
#include "gph/draw_series.h"
#include "gph/graph_load.h"
#include "gph/graph_screen_state.h"
#include "gph/side_columns.h"
#include "gph/status_line.h"
#include "gph/title_texts.h"
#include "pc/host/png.h"
#include "pc/machine/machine.h"
#include "pc/machine/render.h"

namespace zemro {
namespace {

namespace fs = std::filesystem;

// The build folder, beside the program; its sample/ holds the sample data.
fs::path BuildFolder() { return fs::path(ZEMRO_PC_BINARY).parent_path(); }

fs::path GoldenPicture() { return fs::path(ZEMRO_SOURCE_DIR) / "tests/gph/golden/histograph.png"; }

class DrawGoldenTest : public fixture::DrawTest {
protected:
    void SetUp() override {
        fixture::DrawTest::SetUp();
        ASSERT_EQ(pc::MapDrive('A', BuildFolder() / "sample", true), pc::kDosOk);
        ASSERT_TRUE(pc::SetScreenMode(pc::kModeText));
    }
};

// Loads MNOQ00ZM.DBS with 1993 as the current year and draws what the graph screen
// shows after Enter: frame, BASIS list, month axis, series, 65-degree line, overlay,
// footer and status line.
void DrawSampleHistograph() {
    int16_t scaleF = 0, scaleC = 0;
    ASSERT_EQ(LoadDatabaseGraph("A:\\MNOQ00ZM.DBS", "A:\\MNOQ1993.ZMS", 1993, scaleF, scaleC),
              DatabaseRead::Complete);
    GraphScales = ScalesOfFlags(scaleF, scaleC);
    WorkingYear = 1993;
    SetYearCalendar();
    LoadQuarterTable();
    SetDisplayMode(kInitialDisplayMode);
    ASSERT_TRUE(pc::SetScreenMode(pc::kModeEga640x350));

    DrawGraphPass(GraphFrame::Redrawn);
    Settings.BasisOff = -1;
    ToggleBasis();
    ToggleOverlay();
    DrawFooter(GraphScreen.title, kFullYear);
    DrawStatusLine(StatusKind::ExistingDatabase, "MNOQ00ZM.DBS");
}

TEST_F(DrawGoldenTest, SampleDatabaseHistographMatchesThePicture) {
    DrawSampleHistograph();
    const pc::RgbImage actual = pc::Render(pc::TakePicture());

    pc::RgbImage expected;
    std::string error;
    const bool read = pc::ReadPng(GoldenPicture().string(), expected, error);
    const bool same = read && expected.width == actual.width && expected.height == actual.height &&
                      expected.pixels == actual.pixels;
    if (!same) {
        const fs::path written = BuildFolder() / "histograph.actual.png";
        ASSERT_TRUE(pc::WritePng(written.string(), actual, error)) << error;
        FAIL() << (read ? "the histograph differs from " : "no picture to compare: ")
               << GoldenPicture() << "; the one drawn is " << written;
    }
}

}  // namespace
}  // namespace zemro
