// Whole runs of ZM2D30 through "Build a database." and the F2 recall, on the sample
// data of locality MNOQ (1964 to 1993 and database 00).
#include "e2e_fixture.h"

#include <filesystem>

namespace zemro::e2e {
namespace {

using GraphRuns = ZemroRun;

TEST_F(GraphRuns, BuildSaveAndRecallWithF2) {
    InstallSample();
    // B, Enter on the ticked list, Enter on 1993 as the current year; save and leave;
    // F2 shows the new database again.
    ASSERT_EQ(
        Run("b<Enter><dump years><Enter><dump graph>S<Esc>Y<dump menu><F2><wait 2><dump recalled>"
            "<Esc>Y<dump back>q",
            "ZM2D30"),
        0)
        << errors_;
    EXPECT_EQ(Rows("years")[1],
              Centred("Select the year to be compared against the average of the others."));
    EXPECT_EQ(Rows("years")[3].substr(0, 12), " \xBA MNOQ1993 ");
    EXPECT_TRUE(Graphics("graph"));
    EXPECT_NE(Rows("menu")[4].find("MAIN MENU"), std::string::npos);
    EXPECT_TRUE(Graphics("recalled"));

    EXPECT_NE(Rows("back")[4].find("MAIN MENU"), std::string::npos);

    // The 29 basis years, newest first, after the statistics and the options.
    const std::string database = File("MNOQ01ZM.DBS");
    ASSERT_GT(database.size(), 5905u + 29);
    EXPECT_EQ(database[5904], char(29 + 48));
    EXPECT_EQ(uint8_t(database[5905]), 1992 - 1795);
    EXPECT_EQ(uint8_t(database[5905 + 28]), 1964 - 1795);
    const std::string ini = File("ZEMRO2D.INI");

    EXPECT_NE(ini.find("MNOQ01ZM"), std::string::npos);
    EXPECT_TRUE(fs::exists(program() / "ZEMRO2D.AGI"));
}

TEST_F(GraphRuns, BuildingExplainsWhatStopsIt) {
    InstallSample();
    for (int n = 0; n < 100; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "MNOQ%02dZM.DBS", n);
        if (!fs::exists(program() / name)) pc::testing::WriteWholeFile(program() / name, "");
    }
    ASSERT_EQ(Run("b<dump full>x<dump menu>q", "ZM2D30"), 0) << errors_;
    const auto full = Rows("full");
    EXPECT_EQ(full[2], Centred("Build a database."));
    EXPECT_EQ(full[10], Centred("Unable to build another database for locality MNOQ."));
    EXPECT_EQ(full[12], Centred("Filenames MNOQ00.DBS through MNOQ99.DBS are all in use."));
    EXPECT_EQ(full[14], Centred("Press any key. "));
    EXPECT_NE(Rows("menu")[4].find("MAIN MENU"), std::string::npos);

    // The locality keeps database 00 but has no annual file.
    for (const auto& entry : fs::directory_iterator(program())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("MNOQ", 0) == 0 && name != "MNOQ00ZM.DBS") fs::remove(entry.path());
    }
    ASSERT_EQ(Run("b<dump none>x<dump menu>q", "ZM2D30"), 0) << errors_;
    const auto none = Rows("none");

    int row = 0;
    while (row < 25 && none[row] != Centred("Build a database.")) ++row;
    ASSERT_LT(row, 21);
    EXPECT_EQ(none[row + 2], Centred("Cannot build a database for locality MNOQ."));
    const std::string found = "Found no MNOQ????.ZMS annual temperature files.  Need at least";
    EXPECT_EQ(none[row + 4], Centred(found));
    EXPECT_EQ(none[row + 5].substr(Centred(found).size() - found.size()),
              "two such files to create a valid database.  Press any key.");
}

TEST_F(GraphRuns, AFullDiskLeavesTheNewGraphOpenAndUnsaved) {
    InstallSample();
    // A first graph makes the glyph file, so that the full disk meets only the save.
    ASSERT_EQ(Run("b<Enter><Enter><dump graph><Esc>N", "ZM2D30"), 0) << errors_;
    ASSERT_TRUE(fs::exists(program() / "ZEMRO2D.AGI"));
    ASSERT_EQ(Run("b<Enter><Enter>S<dump failed>x<Esc><dump ask>N<dump menu>q",
                  "--dos-fault=full:0 ZM2D30"),
              0)
        << errors_;
    EXPECT_TRUE(Graphics("ask")) << "the graph is still open after the failed save";
    EXPECT_NE(Rows("menu")[4].find("MAIN MENU"), std::string::npos);
    EXPECT_FALSE(fs::exists(program() / "MNOQ01ZM.DBS"));
}

}  // namespace
}  // namespace zemro::e2e
