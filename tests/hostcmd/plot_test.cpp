// zemro-plot: the sample database's histograph against the graph tests' golden
// picture, the scaled picture, and the refusals.
#include "hostcmd/plot_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "hostcmd_fixture.h"
#include "pc/host/png.h"
#include "pc/machine/render.h"

namespace zemro {
namespace {

using hostcmd::PlotMain;

namespace fs = std::filesystem;

fs::path SampleFolder() { return fs::path(ZEMRO_PC_BINARY).parent_path() / "sample"; }
fs::path GoldenPicture() { return fs::path(ZEMRO_SOURCE_DIR) / "tests/gph/golden/histograph.png"; }

class PlotTest : public fixture::HostToolTest {
protected:
    pc::RgbImage Picture(const fs::path& path) {
        pc::RgbImage image;
        std::string error;
        EXPECT_TRUE(pc::ReadPng(path.string(), image, error)) << error;
        return image;
    }
};

TEST_F(PlotTest, TheSampleDatabaseIsTheGoldenHistograph) {
    const fs::path png = folder_ / "sample.png";
    const auto run = RunTool(
        PlotMain, {(SampleFolder() / "MNOQ00ZM.DBS").string(), "--year=1993", "-o", png.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const pc::RgbImage actual = Picture(png), expected = Picture(GoldenPicture());
    ASSERT_EQ(actual.width, 640);
    ASSERT_EQ(actual.height, 350);
    // Made as any new file is (not with a temporary file's private mode), so with the
    // usual umask readable by others, as a picture for a web page must be.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(png).permissions() & fs::perms::all, fs::perms(0666 & ~mask));
    EXPECT_TRUE(actual.pixels == expected.pixels)
        << "the plot differs from " << GoldenPicture() << "; see " << png;
    if (actual.pixels == expected.pixels) fs::remove(png);
}

TEST_F(PlotTest, ScaleGivesCrispBlocksOfTheSamePicture) {
    fs::copy_file(SampleFolder() / "MNOQ00ZM.DBS", data_ / "MNOQ00ZM.DBS");
    fs::copy_file(SampleFolder() / "MNOQ1993.ZMS", data_ / "MNOQ1993.ZMS");
    const fs::path one = folder_ / "one.png", three = folder_ / "three.png";
    ASSERT_EQ(RunTool(PlotMain,
                      {"MNOQ00ZM.DBS", DataDir(), "--year=1993", "--level=0", "-o", one.string()})
                  .status,
              0);
    const auto run = RunTool(PlotMain, {"MNOQ00ZM.DBS", DataDir(), "--year", "1993", "--level=0",
                                        "--scale=3", "-o", three.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const pc::RgbImage small = Picture(one), large = Picture(three);
    ASSERT_EQ(large.width, 1920);
    ASSERT_EQ(large.height, 1050);
    bool same = true;
    for (int y = 0; y < large.height && same; ++y)
        for (int x = 0; x < large.width && same; ++x)
            same = large.pixels[y * 1920 + x] == small.pixels[(y / 3) * 640 + x / 3];
    EXPECT_TRUE(same);
    EXPECT_FALSE(small.pixels == Picture(GoldenPicture()).pixels);  // the unsmoothed series
}

// --units chooses the scales over the database's own: each choice draws other labels.
TEST_F(PlotTest, UnitsChooseTheScales) {
    const std::string sample = (SampleFolder() / "MNOQ00ZM.DBS").string();
    std::vector<std::vector<uint32_t>> pictures;
    for (const char* units : {"--units=F", "--units=C", "--units=both"}) {
        SCOPED_TRACE(units);
        const fs::path png = folder_ / "units.png";
        const auto run = RunTool(PlotMain, {sample, units, "-o", png.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        pictures.push_back(Picture(png).pixels);
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], pictures[2]);
    EXPECT_NE(pictures[1], pictures[2]);
}

TEST_F(PlotTest, RefusalsAndMissingFiles) {
    const std::string sample = (SampleFolder() / "MNOQ00ZM.DBS").string();
    const std::string png = (folder_ / "x.png").string();
    PutDataFile("MNOQ01ZM.DBS", std::vector<uint8_t>(100, 200));
    const struct {
        std::vector<std::string> words;
        int status;
        const char* says;
    } cases[] = {
        {{sample}, 2, "-o FILE.png is needed"},
        {{"-o", png}, 2, "no database to plot"},
        {{sample, "--level=4", "-o", png}, 2, "--level takes 0, 1, 2 or 3"},
        {{sample, "--units=K", "-o", png}, 2, "--units takes F, C or both"},
        {{sample, "--scale=0", "-o", png}, 2, "--scale takes 1 to 8"},
        {{sample, "--year=93", "-o", png}, 2, "--year takes a year from 1583"},
        {{"MNOQ07ZM.DBS", DataDir(), "-o", png}, 1, "MNOQ07ZM.DBS: no such file"},
        {{"MNOQ01ZM.DBS", DataDir(), "-o", png},
         1,
         "MNOQ01ZM.DBS: damaged: the file is too short for a database of this program"},
        {{sample, "--format=svg"}, 2, "-o FILE.svg is needed"},
        {{sample, "--format=gif", "-o", png}, 2, "--format takes png, ega, svg or pdf"},
        {{sample, "--format=svg", "--scale=2", "-o", png}, 2, "--scale is for the png picture"},
        {{sample, "--format=pdf", "--aspect=screen", "-o", png},
         2,
         "--aspect is for the png picture"},
        {{sample, "--aspect=tall", "-o", png}, 2, "--aspect takes screen"},
        {{sample, "--width=800", "-o", png}, 2, "--width is for svg and pdf"},
        {{sample, "--format=svg", "--width=100", "-o", png}, 2, "--width takes 200 to 10000"},
        {{"MNOQ07ZM.DBS", DataDir(), "--format=svg", "-o", png}, 1, "MNOQ07ZM.DBS: no such file"},
        {{"MNOQ01ZM.DBS", DataDir(), "--format=pdf", "-o", png},
         1,
         "MNOQ01ZM.DBS: damaged: the file is too short for a database of this program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.words));
        const auto run = RunTool(PlotMain, c.words);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err.rfind(std::string("zemro-plot: ") + c.says, 0), 0u) << run.err;
        EXPECT_FALSE(fs::exists(png));
    }
}

}  // namespace
}  // namespace zemro
