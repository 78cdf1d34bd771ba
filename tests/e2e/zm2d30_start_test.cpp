#include <gtest/gtest.h>

#include "e2e_fixture.h"
#include "stup/distribution.h"

namespace zemro::e2e {
namespace {

class Zm2d30Start : public ZemroRun {};

TEST_F(Zm2d30Start, AnyOtherCommandLineShowsTheUsageNotice) {
    Install();
    ASSERT_EQ(Run("", "ZM2D30 XYZ"), 0) << errors_;
    const auto rows = Rows("final");
    EXPECT_EQ(rows[0], Centred(" WEATHER HISTOGRAPH FACILITY "));
    EXPECT_EQ(rows[2], Centred("Invalid command-line option!"));
    EXPECT_EQ(rows[4], Centred("The correct syntax is:-  ZM2D30 [INTRO | SETUP]"));
    EXPECT_EQ(rows[12], Centred("ZM2D30 should never be invoked directly."));
    EXPECT_EQ(rows[13], Centred(std::string(39, '~')));
    EXPECT_EQ(rows[15], Centred("ZM2D30 should be started by keying-in ZEMRO or INTRO or SETUP"));
    EXPECT_EQ(rows[16], Centred("while logged onto the appropriate root directory."));
    EXPECT_EQ(Attr("final", 3, 30), 0x07);
}

TEST_F(Zm2d30Start, SetupAndIntroAreDispatched) {
    Install();
    ASSERT_EQ(Run("", "ZM2D30 xsetupx"), 0) << errors_;  // setup's first screen waits for a key
    EXPECT_EQ(Rows("final")[0],
              Centred("WEATHER HISTOGRAPH FACILITY, version 3.0, SETUP PROCEDURE"));
    EXPECT_EQ(Rows("final")[23].find("CAUTION:- Work from a COPY of the distribution disk!"), 14u);

    fs::remove(program() / "ZM2DFWD.MAN");
    ASSERT_EQ(Run("", "ZM2D30 INTRO"), 0) << errors_;  // no document: nothing is shown
    for (const std::string& row : Rows("final")) EXPECT_EQ(row, "");
}

TEST_F(Zm2d30Start, MainMenuWithItsHighlightedLetters) {
    Install([] {
        Settings.LogoOff = -1;
        Settings.DemoOff = -1;
    });
    ASSERT_EQ(Run("<dump menu>Q", "ZM2D30"), 0) << errors_;
    const auto rows = Rows("menu");
    EXPECT_EQ(rows[4], std::string(26, ' ') + pc::Utf8ToCp437("    ≈≈≈≈  MAIN MENU  ≈≈≈≈"));
    // Item i stands on row 6 + i from column 27 (indent 1); its letter's offset in the text.
    const struct {
        int row;
        int offset;
        char letter;
    } letters[] = {{7, 0, 'R'},  {8, 0, 'G'},  {9, 0, 'B'},  {10, 0, 'L'},
                   {11, 0, 'D'}, {12, 0, 'C'}, {13, 1, 'e'}, {14, 0, 'O'},
                   {15, 3, 'u'}, {16, 0, 'A'}, {17, 0, 'Q'}};
    for (const auto& l : letters) {
        EXPECT_EQ(rows[l.row - 1][26 + l.offset], l.letter) << l.row;
        EXPECT_EQ(Attr("menu", l.row, 27 + l.offset), l.row == 7 ? 0x3E : 0x1E) << l.row;
        EXPECT_EQ(Attr("menu", l.row, 27 + l.offset + 1), l.row == 7 ? 0x30 : 0x1B) << l.row;
    }
    EXPECT_EQ(rows[21].find("Record, revise, print and file temperature data"), 4u);
    // Q quits at once; with the logo off the screen is left cleared in white on blue.
    EXPECT_EQ(Attr("final", 1, 1), 0x1F);
    EXPECT_EQ(Attr("final", 25, 80), 0x1F);
}

TEST_F(Zm2d30Start, DeclinedQuitReturnsToTheMenuWithTheFileWritten) {
    Install([] {
        Settings.LogoOff = -1;
        Settings.DemoOff = -1;
    });
    // The file names the program directory of the run that wrote it: make it another.
    std::string old = pc::testing::ReadWholeFile(program() / "ZEMRO2D.INI");
    ASSERT_EQ(old.substr(5, 9), "C:\\ZEMRO\\");
    old.replace(5, 9, "C:\\OTHER\\");
    pc::testing::WriteWholeFile(program() / "ZEMRO2D.INI", old);
    ASSERT_EQ(Run("<Esc><dump ask>N<dump back>Q", "ZM2D30"), 0) << errors_;
    // Mode 0 describes on row 22, inside its box; mode 1 on row 20.
    EXPECT_EQ(Rows("ask")[21].substr(1, 44), Centred("Quit? (Y/N) ").substr(1));
    const auto back = Rows("back");
    EXPECT_EQ(back[22], Centred("Short-cut keys:"));
    EXPECT_EQ(back[19].find("Record, revise"), 4u);
    // Written before the question: the program directory of this run is in the file.
    const std::string ini = pc::testing::ReadWholeFile(program() / "ZEMRO2D.INI");
    EXPECT_EQ(ini.substr(5, 10), std::string("C:\\ZEMRO\\") + '\0');
}

TEST_F(Zm2d30Start, QuitWithYesEndsOnAClearedScreen) {
    Install([] {
        Settings.LogoOff = 0;
        Settings.DemoOff = -1;
    });
    ASSERT_EQ(Run("<Esc>Y", "ZM2D30"), 0) << errors_;
    for (const std::string& row : Rows("final")) EXPECT_EQ(row, "");
    EXPECT_EQ(Attr("final", 12, 40), 0x07);
}

TEST_F(Zm2d30Start, MissingInitializationFileGivesTheThreeLines) {
    Install();
    fs::remove(program() / "ZEMRO2D.INI");
    ASSERT_EQ(Run("<dump missing> ", "ZM2D30"), 0) << errors_;
    const auto rows = Rows("missing");
    EXPECT_EQ(rows[20],
              Centred("Initalization file ZEMRO2D.INI not found.  Press any key to quit. "));
    EXPECT_EQ(rows[21], Centred("The current path is C:\\ZEMRO\\"));
    EXPECT_EQ(rows[22], Centred("Have you performed the setup procedure?"));
}

TEST_F(Zm2d30Start, AVanishedDataDriveOffersRetryAndEscEnds) {
    Install([] {
        Settings.LogoOff = -1;
        DataDirectory = "D:\\DATA\\";  // no drive D: in the run
    });
    ASSERT_EQ(Run("<dump drive>x<dump again><Esc>", "ZM2D30"), 0) << errors_;
    const std::string line = Centred("Drive D not found.  <Esc=EXIT>   <Any other key=RETRY> ");
    EXPECT_EQ(Rows("drive")[24], line);
    EXPECT_EQ(Rows("again")[24], line);  // any other key retries
    // Esc ends the program: nothing of the main menu was ever shown.
    for (const std::string& row : Rows("final"))
        EXPECT_EQ(row.find("MAIN MENU"), std::string::npos);
}

TEST_F(Zm2d30Start, FirstRunMakesTheInstallationAndStartsTheProgram) {
    ASSERT_EQ(Run("<dump menu>Q", "ZMSTART", 5, "C:\\"), 0) << errors_;
    EXPECT_TRUE(fs::exists(program() / "ZEMRO2D.INI"));
    EXPECT_TRUE(fs::exists(program() / "ZM2D30.EXE"));
    EXPECT_TRUE(fs::exists(drive() / "ZEMRO.BAT"));
    for (const char* sample :
         {"MNOQ1993.ZMS", "MNOQ1964.ZMS", "MNOQ00ZM.DBS", "USERPREF.ZMS", "USER1992.ZMS"}) {
        EXPECT_TRUE(fs::exists(program() / sample)) << sample;
    }
    EXPECT_NE(Rows("menu")[2].find("Current locality: MNOQ"), std::string::npos);
    EXPECT_NE(Rows("menu")[4].find("MAIN MENU"), std::string::npos);
}

// A first run killed half way through unpacking the sample data is completed by the
// next one: it says so, keeps what is there when OVERWRITE is answered N, unpacks only
// the sample files that are missing, and writes ZEMRO.BAT last before it starts the program.
TEST_F(Zm2d30Start, AFirstRunThatStoppedIsCompletedByTheNext) {
    uint64_t copiedBytes = fs::file_size(Distribution() / std::string(kSampleArchiveFile));
    size_t questions = 2;  // the initialization file and the archive
    for (const DistributionFile& file : kDistribution) {
        if (!file.copied) continue;
        copiedBytes += fs::file_size(Distribution() / std::string(file.name));
        ++questions;
    }
    // The initialization file is smaller than the 8000 bytes: the kill falls in the sample.
    Run("", "--dos-fault=kill:" + std::to_string(copiedBytes + 8000) + " ZMSTART", 5, "C:\\");
    ASSERT_TRUE(fs::exists(program() / std::string(kSampleArchiveFile)));
    ASSERT_TRUE(fs::exists(program() / "MNOQ1964.ZMS"));
    ASSERT_FALSE(fs::exists(program() / std::string(kSampleLastFile)));
    pc::testing::WriteWholeFile(program() / "MNOQ1964.ZMS", "a year entered since");
    const std::string settings = File("ZEMRO2D.INI");

    ASSERT_EQ(Run("<dump completing>" + std::string(questions, 'N') + "<dump menu>Q", "ZMSTART", 5,
                  "C:\\"),
              0)
        << errors_;
    EXPECT_EQ(Rows("completing")[2],
              Centred("Completing the installation into C:\\ZEMRO\\ that stopped before its end."));
    EXPECT_NE(Rows("menu")[4].find("MAIN MENU"), std::string::npos) << Rows("menu")[4];
    EXPECT_TRUE(fs::exists(drive() / "ZEMRO.BAT"));
    EXPECT_TRUE(fs::exists(program() / std::string(kSampleLastFile)));
    EXPECT_FALSE(fs::exists(program() / std::string(kSampleArchiveFile)));
    EXPECT_EQ(File("MNOQ1964.ZMS"), "a year entered since");
    EXPECT_EQ(File("ZEMRO2D.INI"), settings);
}

}  // namespace
}  // namespace zemro::e2e
