// Whole runs of ZM2D30 through "Options.": printer parameters that reach the settings
// file and the printout, and the sample graph whose save rewrites the preferences file.
#include "e2e_fixture.h"

#include <filesystem>
#include <string>

namespace zemro::e2e {
namespace {

class OptionRuns : public ZemroRun {
protected:
    void InstallWith(const std::vector<std::string>& distFiles) {
        Install([] {
            Settings.LogoOff = -1;
            Settings.DemoOff = -1;
            Settings.Locality = "MNOQ";
        });
        const fs::path dist = fs::path(ZEMRO_PC_BINARY).parent_path() / "dist";
        for (const std::string& name : distFiles)
            fs::copy_file(dist / name, program() / name, fs::copy_options::overwrite_existing);
    }
};

TEST_F(OptionRuns, EpsonDraftOnLpt2ReachesTheSettingsFileAndThePrintout) {
    InstallWith({});
    pc::testing::WriteWholeFile(program() / "MNOQ1993.ZMS", std::string(730, '\xFF'));
    const fs::path spool = home_.path() / "lpt2.prn";
    // Options, printer: Epson, LPT2, Draft, saved. Then the 1993 printout from the
    // data-entry screen, and quit.
    ASSERT_EQ(Run("op<Right><Down><Right><Down><Right><Enter><dump options>m"
                  "r<Enter><F10>py<dump printed><Esc>q<dump quit>",
                  "--lpt2=file:" + spool.string() + " ZM2D30"),
              0)
        << errors_;
    EXPECT_NE(Rows("options")[5].find("SELECT PROGRAM OPTIONS"), std::string::npos);

    // The settings file, field by field.
    std::string expected = "\x03MNOQ";
    expected += std::string("C:\\ZEMRO\\") + '\0' + "C:\\ZEMRO\\" + '\0';
    expected += char(0x80 | 0x20 | 0x08 | 0x02);  // ScaleFahrenheit, PrinterEpson, PortLPT2
    expected += char(0x80 | 21);                  // DraftQuality, CutoffDays 21
    expected += char(35 + 48);                    // RangeAlert
    expected += char(1 + 48);                     // LastMenuItem: recording
    expected += char(0x80 | 0x03);                // LogoOff, DemoOff
    expected += std::string(15, '\xF6');
    expected += std::string("-------->> CAPTION <<--------") + '\0';
    expected += std::string("SOURCE/CREDITS:-        YOU NAME IT") + '\0';
    expected += "MNOQ1993" + std::string(8, ' ') + '\0' + '\0';
    EXPECT_EQ(File("ZEMRO2D.INI"), expected);

    // The printout begins with the Epson draft start-up sequence.
    const std::string printed = pc::testing::ReadWholeFile(spool);
    const std::string startup = std::string("\x1b@\x1bO\x1bx") + '\0' + '\r';
    EXPECT_EQ(printed.substr(0, startup.size()), startup);
    EXPECT_NE(printed.find("1993"), std::string::npos);
}

TEST_F(OptionRuns, TheSampleGraphIsReachedAndItsSaveWritesThePreferences) {
    InstallWith({"USERPREF.ZMS", "USER1992.ZMS"});
    const std::string before = File("USERPREF.ZMS");
    ASSERT_GT(before.size(), 5873u);
    // Graphic parameters: the sample graph; B hides the basis list, S saves.
    ASSERT_EQ(Run("og<wait 2><dump sample>BS<wait 2><dump saved><Esc>Y<dump options>mq", "ZM2D30"),
              0)
        << errors_;
    for (const std::string& row : Rows("sample"))
        EXPECT_TRUE(row.empty()) << "not the graphics screen";
    EXPECT_TRUE(fs::exists(dumps() / "sample.png"));
    EXPECT_NE(Rows("options")[5].find("SELECT PROGRAM OPTIONS"), std::string::npos);

    const std::string after = File("USERPREF.ZMS");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[5873] & 0x02, 0x02) << "BasisOff is kept in the options block";
    EXPECT_EQ(before[5873] & 0x02, 0);
    EXPECT_EQ(after.substr(0, 5856), before.substr(0, 5856)) << "the sample's statistics stay";
}

}  // namespace
}  // namespace zemro::e2e
