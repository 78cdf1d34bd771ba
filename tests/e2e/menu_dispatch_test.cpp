// Whole runs of ZM2D30 through the main menu's items: the DOS shell, recording a new
// year and originating a locality.
#include "e2e_fixture.h"

namespace zemro::e2e {
namespace {

class MenuDispatch : public ZemroRun {
protected:
    void InstallWith(const std::string& locality, const std::vector<std::string>& annualFiles) {
        Install([&] {
            Settings.LogoOff = -1;
            Settings.DemoOff = -1;
            Settings.Locality = locality;
        });
        RemoveSampleData();
        for (const std::string& name : annualFiles) {
            pc::testing::WriteWholeFile(program() / name, std::string(730, '\xFF'));
        }
    }
};

TEST_F(MenuDispatch, AccessDosRunsCommandsUntilExit) {
    InstallWith("MNOQ", {});
    ASSERT_EQ(Run("a<dump dos>DIR<Enter><dump dir>EXIT<Enter><dump back>q", "ZM2D30"), 0)
        << errors_;
    const auto dos = Rows("dos");
    const std::string notice = "Weather histograph facility ZEMRO is still in memory!";
    EXPECT_EQ(dos[1].find(notice), Centred(notice).size() - notice.size());
    EXPECT_NE(dos[3].find("Key-in EXIT to return to ZEMRO."), std::string::npos);
    // The free memory figure: the machine's 420000 bytes, in K, rounded, less 3.
    const std::string memory = "407K memory is available for other applications.";
    EXPECT_EQ(dos[4].find(memory), Centred(memory).size() - memory.size());
    bool listed = false;
    for (const std::string& row : Rows("dir")) listed |= row.rfind("ZEMRO2D  INI", 0) == 0;
    EXPECT_TRUE(listed);
    EXPECT_NE(Rows("back")[4].find("MAIN MENU"), std::string::npos);
}

TEST_F(MenuDispatch, RecordingANewYearCreatesItsEmptyFile) {
    InstallWith("MNOQ", {"MNOQ1993.ZMS"});
    ASSERT_EQ(
        Run("r<dump list><Esc>1992<Enter><dump missing>c<dump entry><Esc><dump back>q", "ZM2D30"),
        0)
        << errors_;
    EXPECT_EQ(Rows("list")[3].substr(0, 12), " \xBA MNOQ1993 ");
    const auto missing = Rows("missing");
    EXPECT_EQ(missing[7], Centred("Unable to find file C:\\ZEMRO\\MNOQ1992.ZMS"));
    EXPECT_NE(missing[11].find("Withdraw."), std::string::npos);
    EXPECT_EQ(File("MNOQ1992.ZMS"), std::string(732, '\xFF'));
    // The new year opens on its data-entry screen at January 1, a Wednesday.
    const auto entry = Rows("entry");
    EXPECT_NE(entry[1].find("JANUARY 1992"), std::string::npos);
    EXPECT_NE(entry[1].find("(a leap year)"), std::string::npos);
    EXPECT_EQ(entry[8].substr(2, 7), "  1 WED");  // rows 6..12 are Sunday..Saturday
    EXPECT_NE(Rows("back")[4].find("MAIN MENU"), std::string::npos);
    // Back on the menu, F1 offers the year just opened.
    EXPECT_EQ(Rows("back")[23].find("F1  :- Recall the last data-entry screen accessed."), 16u);
}

TEST_F(MenuDispatch, OriginatingTheFirstLocality) {
    InstallWith("", {});
    ASSERT_EQ(
        Run("<dump none>l<dump locality>oJNCY<Enter>1990<Enter>Y<Esc>m<dump menu>q", "ZM2D30"), 0)
        << errors_;
    EXPECT_NE(Rows("none")[2].find("No locality has been specified."), std::string::npos);
    const auto locality = Rows("locality");
    EXPECT_EQ(locality[11].find("\xD7  Originate a locality."), 24u);  // highlighted first
    EXPECT_EQ(File("JNCY1990.ZMS"), std::string(730, '\xFF'));
    EXPECT_NE(Rows("menu")[2].find("Current locality: JNCY"), std::string::npos);
}

}  // namespace
}  // namespace zemro::e2e
