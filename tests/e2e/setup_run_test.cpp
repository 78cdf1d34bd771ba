// The setup procedure run as the user runs it: SETUP at the prompt of a copy of the
// distribution disk, in the built program.
#include <gtest/gtest.h>

#include "e2e_fixture.h"
#include "stup/invocation_file.h"

namespace zemro::e2e {
namespace {

class SetupRun : public ZemroRun {
protected:
    SetupRun() { fs::copy(Distribution(), disk()); }
    fs::path disk() const { return home_.path() / "A"; }
    int Setup(const std::string& keys, const std::string& hostOptions = "") {
        return Run(keys, "--drive=A:" + disk().string() + " " + hostOptions + " SETUP", 5, "A:\\");
    }
};

TEST_F(SetupRun, SetupFromTheDiskInstallsIntoCZemro) {
    ASSERT_EQ(Setup("  <dump dialog>C<Enter>C<Enter>YI<dump done> "), 0) << errors_;
    EXPECT_EQ(Rows("dialog")[0], Centred(" WEATHER HISTOGRAPH FACILITY "));
    EXPECT_EQ(Rows("done")[15], Centred("The installation is complete."));
    EXPECT_EQ(pc::testing::ReadWholeFile(drive() / "ZEMRO.BAT"),
              InvocationFileText('C', "C:\\ZEMRO"));
    for (const char* file : {"ZM2D30.EXE", "ZEMRO2D.INI", "ZEMRO2D.AGI", "ZM2DTUT.MAN",
                             "GLOBUS3D.EXE", "MNOQ1964.ZMS", "MNOQ1993.ZMS", "MNOQ00ZM.DBS"})
        EXPECT_TRUE(fs::exists(program() / file)) << file;
    EXPECT_FALSE(fs::exists(program() / "MNOQ---@.EXE"));
    EXPECT_FALSE(fs::exists(program() / "SETUP.COM"));

    // The installation it made starts.
    ASSERT_EQ(Run("<dump menu>Q", "ZEMRO", 5, "C:\\"), 0) << errors_;
    EXPECT_NE(Rows("menu")[4].find("MAIN MENU"), std::string::npos);
}

TEST_F(SetupRun, ADiskFullWhileCopyingIsReportedAndLeavesNoPartFile) {
    // Room for the batch file, the settings file (89 bytes for C:\ZEMRO), the program file
    // and 8 KB more: the glyph file's copy fails in its second block.
    const uintmax_t room = InvocationFileText('C', "C:\\ZEMRO").size() + 89 +
                           fs::file_size(disk() / "ZM2D30.EXE") + 8192 + 1000;
    ASSERT_EQ(
        Setup("  C<Enter>C<Enter>YI<dump failed> ", "--dos-fault=full:" + std::to_string(room)), 0)
        << errors_;
    const auto rows = Rows("failed");
    EXPECT_EQ(rows[13],
              Centred("Disk full on drive C:  C:\\ZEMRO\\ZEMRO2D.AGI could not be written."));
    EXPECT_EQ(rows[14], Centred("The installation is not complete.  Press any key to quit. "));
    EXPECT_TRUE(fs::exists(program() / "ZM2D30.EXE"));
    EXPECT_FALSE(fs::exists(program() / "ZEMRO2D.AGI"));
    for (const auto& entry : fs::directory_iterator(program()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

}  // namespace
}  // namespace zemro::e2e
