// The distribution folder the build makes (drive A:) and its small programs.
#include <gtest/gtest.h>

#include <set>

#include "e2e_fixture.h"
#include "stup/distribution.h"

namespace zemro::e2e {
namespace {

class DistributionRun : public ZemroRun {};

TEST_F(DistributionRun, TheFolderHoldsTheTableAndNothingElse) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Distribution()))
        names.insert(entry.path().filename().string());
    for (const DistributionFile& file : kDistribution) {
        EXPECT_EQ(names.erase(std::string(file.name)), 1u) << file.name;
    }
    for (const std::string& name : names) ADD_FAILURE() << name << " is not in the table";
    const std::string program = pc::testing::ReadWholeFile(Distribution() / "ZM2D30.EXE");
    EXPECT_EQ(program, pc::ProgramFileContents("ZM2D30"));
}

TEST_F(DistributionRun, ReadMeShowsTheTextAndZemroThreeIsNotThere) {
    Install([] { Settings.LogoOff = -1; });
    ASSERT_EQ(Run("", "README", 1, "A:\\"), 0) << errors_;
    const auto shown = Rows("final");
    EXPECT_EQ(shown[0], "WEATHER HISTOGRAPH FACILITY, version 3.0 - the distribution disk");
    EXPECT_EQ(shown[2].substr(0, 10), "  SETUP   ");

    // The 3-D edition is a product of its own: the batch file's argument 3 finds nothing.
    ASSERT_EQ(Run("", "ZEMRO 3", 1, "C:\\"), 1) << errors_;  // the failed command
    bool notFound = false;
    for (const std::string& row : Rows("final")) notFound |= row == "Bad command or file name";
    EXPECT_TRUE(notFound);
}

// Mapped as it stands, the build's folder is the original disk and write-protected:
// nothing can be installed onto it for the next build to take away.
TEST_F(DistributionRun, TheBuiltDiskIsWriteProtected) {
    Run("", "MD A:\\NEW", 1, "C:\\");
    const bool made = fs::exists(Distribution() / "NEW");
    fs::remove_all(Distribution() / "NEW");
    EXPECT_FALSE(made);
    bool refused = false;
    for (const std::string& row : Rows("final")) refused |= row == "Unable to create directory";
    EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace zemro::e2e
