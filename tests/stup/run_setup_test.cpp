// The setup procedure as the user meets it: the information screens, the search for an
// earlier installation, the drive and directory dialog and the end of the installation.
#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "pc/dos/dos.h"
#include "stup/run_setup.h"
#include "stup_fixture.h"
#include "util/screen_colours.h"

namespace zemro::stup_test {
namespace {

class RunSetupTest : public SetupTest {
protected:
    // Runs setup from A:\ with the keys; the screens as each key was taken are in seen.
    void Setup(std::string_view keys) {
        Keys(keys);
        RunFlag = -1;
        RunSetup();
    }
    const Snapshot& Seen(size_t key) const { return front_.seen.at(key); }
    // The screen when the key with this index was taken, row as text.
    std::string Shown(size_t key, int row) const { return Seen(key).Line(row); }
    static int On(int colour) { return ScreenColours.BackgroundColour * 16 + colour; }
};

// Two information screens, nothing found, C:\ZEMRO for both, Y, I, and a key to quit.
constexpr std::string_view kHardDiskKeys = "  C<Enter>C<Enter>YI ";

TEST_F(RunSetupTest, AFullSetupFromAOntoCZemro) {
    Setup(kHardDiskKeys);
    ASSERT_EQ(front_.seen.size(), ParseKeys(kHardDiskKeys).size());
    // Screen 1 and 2: title, texts at their places in their colours.
    EXPECT_EQ(Shown(0, 1), Centred("WEATHER HISTOGRAPH FACILITY, version 3.0, SETUP PROCEDURE"));
    EXPECT_EQ(Seen(0).Text(2, 7, 20), "This procedure assum");
    EXPECT_EQ(Seen(0).Attr(2, 7), On(14));
    EXPECT_EQ(Seen(0).Text(24, 15, 9), "CAUTION:-");
    EXPECT_EQ(Seen(0).Attr(24, 15), On(13));
    EXPECT_EQ(Seen(0).Text(22, 4, 14), "This procedure");
    EXPECT_EQ(Seen(0).Attr(22, 4), On(10));
    EXPECT_EQ(Seen(0).Text(25, 27, 26), "Press any key to continue.");
    EXPECT_EQ(Seen(1).Text(24, 11, 12), "GLOBUS3D.EXE");
    EXPECT_EQ(Seen(1).Attr(6, 11), On(14));

    // The dialog: the question, its answer place, the directory field and suggestion.
    const std::string programQuestion =
        "Enter a drive letter for the weather facility PROGRAM FILES (A - F):  ";
    EXPECT_EQ(Shown(2, 1), Centred(" WEATHER HISTOGRAPH FACILITY "));
    EXPECT_EQ(Shown(2, 3), Centred(programQuestion));
    EXPECT_EQ(Seen(2).Attr(3, 10), On(ScreenColours.MessageColour));
    const int answer = 41 - static_cast<int>(programQuestion.size()) / 2 +
                       static_cast<int>(programQuestion.size()) - 1;
    EXPECT_EQ(Seen(2).cursorColumn, answer);
    EXPECT_TRUE(Seen(2).cursorVisible);
    EXPECT_EQ(
        Shown(2, 24),
        Centred("<Esc>:WITHDRAW          There will be an opportunity to redo your selections."));
    const std::string directoryQuestion =
        "Enter a directory name for the PROGRAM FILES:            ";
    EXPECT_EQ(Shown(3, 5), std::string(40 - directoryQuestion.size() / 2, ' ') +
                               "Enter a directory name for the PROGRAM FILES: C:\\ZEMRO");
    EXPECT_EQ(Shown(3, 6), Centred("Directory C:\\ZEMRO is suggested."));
    EXPECT_EQ(Seen(3).Attr(6, 30), On(7));
    EXPECT_EQ(Seen(3).Attr(3, answer), On(ScreenColours.PromptColour));  // the letter C
    EXPECT_EQ(Shown(4, 7),
              Centred("Enter a drive letter for the weather facility DATA FILES (A - F):  "));
    // The directory line is shown again with PROGRAM FILES in PromptColour.
    const int words = 41 - static_cast<int>(directoryQuestion.size()) / 2 + 31;
    EXPECT_EQ(Seen(4).Text(5, words, 13), "PROGRAM FILES");
    EXPECT_EQ(Seen(4).Attr(5, words), On(ScreenColours.PromptColour));
    EXPECT_EQ(Shown(5, 10), Centred("Directory C:\\ZEMRO is suggested."));  // same drive: its name
    EXPECT_EQ(Shown(6, 11), Centred("Is this satisfactory? (Y/N): "));
    EXPECT_EQ(Shown(6, 24), Centred("There will be another opportunity to withdraw."));
    EXPECT_EQ(Shown(7, 11), Centred("Press <I>:INSTALL THIS PROGRAM   or   <Esc>:WITHDRAW."));
    EXPECT_EQ(Shown(7, 24), "");

    // The installation's lines from the question row on, and the closing lines.
    EXPECT_EQ(Shown(8, 11), Centred("Created file C:\\ZEMRO.BAT "));
    EXPECT_EQ(Shown(8, 12), Centred("Created file C:\\ZEMRO\\ZEMRO2D.INI  "));
    EXPECT_EQ(Shown(8, 16), Centred("The installation is complete."));
    const std::string hereafter = "Hereafter, log onto drive C, key-in \"ZEMRO\" and press the";
    EXPECT_EQ(Shown(8, 18), Centred(hereafter));
    EXPECT_EQ(Seen(8).Text(19, 41 - static_cast<int>(hereafter.size()) / 2, 54),
              "<Enter> key to invoke the weather histograph facility.");
    EXPECT_EQ(Shown(8, 25), Centred("Press any key to quit. "));
    EXPECT_EQ(Seen(8).Attr(25, 30), On(7));

    // The files, and the end: grey on black, cleared, cursor hidden.
    EXPECT_TRUE(fs::exists(c() / "ZEMRO.BAT"));
    EXPECT_TRUE(fs::exists(c() / "ZEMRO" / "ZEMRO2D.INI"));
    EXPECT_TRUE(fs::exists(c() / "ZEMRO" / "ZM2D30.EXE"));
    EXPECT_TRUE(fs::exists(c() / "ZEMRO" / "MNOQ1993.ZMS"));
    EXPECT_EQ(Line(12), "");
    EXPECT_EQ(pc::ScreenAttr(12, 40), 0x07);
    EXPECT_FALSE(pc::CursorVisible());
}

TEST_F(RunSetupTest, NotSatisfiedStartsAgainWithEveryAnswerCleared) {
    // Round 1: C:\WX for the programs, so data on C is offered WX; N. Round 2: defaults.
    Setup(
        "  C<End><Bksp><Bksp><Bksp><Bksp><Bksp>WX<Enter>C<Enter>N"
        "C<Enter>C<Enter>YI ");
    size_t suggestion = 0;
    for (size_t i = 0; i < front_.seen.size(); ++i) {
        if (Shown(i, 10) == Centred("Directory C:\\WX is suggested.")) suggestion = i;
    }
    EXPECT_NE(suggestion, 0u);
    // After N: a cleared dialog with the first question unanswered.
    const size_t second = 15;
    EXPECT_EQ(Shown(second, 3),
              Centred("Enter a drive letter for the weather facility PROGRAM FILES (A - F):  "));
    EXPECT_EQ(Shown(second, 5), "");
    EXPECT_EQ(Shown(second + 1, 6), Centred("Directory C:\\ZEMRO is suggested."));
    EXPECT_TRUE(fs::exists(c() / "ZEMRO" / "ZEMRO2D.INI"));
    EXPECT_FALSE(fs::exists(c() / "WX"));
}

TEST_F(RunSetupTest, ProgramsOnAForceDataOnAOrBAndAFullFloppyGetsTheCaution) {
    Setup(
        "  AC"
        "A"
        "YI ");
    // The data question accepts only A or B: C only clicks.
    EXPECT_EQ(Shown(3, 5),
              Centred("Enter a drive letter for weather facility DATA FILES (A or B):  "));
    EXPECT_EQ(Seen(4).rows[5], Seen(3).rows[5]);
    const std::string caution = "CAUTION:-  Files will be erased from the disk in drive A";
    EXPECT_EQ(Shown(6, 9), Centred(caution));
    EXPECT_EQ(Seen(6).Attr(9, 20), On(ScreenColours.AlertColour));
    EXPECT_EQ(Seen(6).Text(10, 41 - static_cast<int>(caution.size()) / 2, 33),
              "to make room for more data files.");
    EXPECT_EQ(Host(a() / "ZEMRO.BAT").find("CD A"), std::string::npos);
    EXPECT_FALSE(fs::exists(a() / "SETUP.COM"));
    EXPECT_TRUE(fs::exists(a() / "MNOQ1993.ZMS"));
}

TEST_F(RunSetupTest, ADriveThatDoesNotAnswerIsReportedAndAskedAgain) {
    fs::create_directories(home_.path() / "B");
    ASSERT_EQ(pc::MapDrive('B', home_.path() / "B"), pc::kDosOk);
    Setup("  D BNBYAY<Esc>");
    EXPECT_EQ(Shown(3, 5),
              Centred("NOTICE:-  Unable to access drive D.  Press any key to continue."));
    EXPECT_EQ(Seen(3).Attr(5, 20), On(ScreenColours.PromptColour));
    EXPECT_EQ(Shown(4, 5), "");
    // B needs a yes; no asks again.
    EXPECT_EQ(Shown(5, 5), Centred("Are you sure? (Y/N): "));
    EXPECT_EQ(Shown(6, 5), "");
    EXPECT_EQ(Shown(7, 5), Centred("Are you sure? (Y/N): "));
    EXPECT_EQ(Shown(8, 5),
              Centred("Enter a drive letter for weather facility DATA FILES (A or B):  "));
    EXPECT_EQ(Shown(10, 7), Centred("Press <I>:INSTALL THIS PROGRAM   or   <Esc>:WITHDRAW."));
    EXPECT_EQ(Shown(10, 9), "");  // program on B, data on A: no caution
    // Esc at the last question withdraws: nothing is written.
    EXPECT_EQ(RunFlag, 0);
    EXPECT_FALSE(fs::exists(a() / "ZEMRO.BAT"));
    EXPECT_FALSE(fs::exists(home_.path() / "B" / "ZEMRO.BAT"));
}

TEST_F(RunSetupTest, AnExistingThreePointZeroInstallationAsksTwice) {
    pc::testing::WriteWholeFile(c() / "ZEMRO.BAT", "@ECHO OFF\r\nCD \\ZEMRO\r\nZM2D30\r\n");
    Setup("  YN");
    EXPECT_EQ(Shown(2, 3), Centred("Found existing invocation file C:\\ZEMRO.BAT"));
    const std::string found = "It appears that ZEMRO, version 3.0, is already installed!";
    EXPECT_EQ(Shown(2, 5), Centred(found));
    const int column = 41 - static_cast<int>(found.size()) / 2;
    EXPECT_EQ(Seen(2).Text(6, column, 17), "Continue? [Y/N]: ");
    EXPECT_EQ(Seen(3).Text(8, column, 26), "Continue for sure? [Y/N]: ");
    EXPECT_EQ(Seen(3).Attr(8, column), On(ScreenColours.AlertColour));
    EXPECT_EQ(front_.seen.size(), 4u);  // N: setup ends
    EXPECT_EQ(RunFlag, 0);

    // Yes twice goes on to the dialog, and the kept ZEMRO2D.INI is asked about.
    fs::create_directories(c() / "ZEMRO");
    pc::testing::WriteWholeFile(c() / "ZEMRO" / "ZEMRO2D.INI", "3.0 settings");
    front_.seen.clear();
    Setup("  YYC<Enter>C<Enter>YIYN ");
    EXPECT_EQ(Shown(4, 3),
              Centred("Enter a drive letter for the weather facility PROGRAM FILES (A - F):  "));
    EXPECT_EQ(Host(c() / "ZEMRO" / "ZEMRO2D.INI"), "3.0 settings");
    EXPECT_NE(Host(c() / "ZEMRO.BAT").find("CD C:\\ZEMRO"), std::string::npos);
}

TEST_F(RunSetupTest, VersionTwoShowsTheUpgradeNotice) {
    pc::testing::WriteWholeFile(c() / "ZEMRO.BAT", "ECHO OFF\r\nZM210EGA\r\n");
    Setup(
        "  x"
        "N"
        "N");
    EXPECT_EQ(Shown(2, 5), Centred("It appears that ZEMRO, version 2.10, is currently installed."));
    EXPECT_EQ(Seen(3).Text(3, 3, 44), "Upgrading to ZEMRO, Ver 3, is NOT automatic.");
    EXPECT_EQ(Seen(3).Text(23, 3, 43), "all data files beginning with XAMP or MNOQ.");
    EXPECT_EQ(Seen(3).Text(25, 3, 28), "Exit this procedure? [Y/N]: ");
    // No means going on, which needs the second answer, on the last row.
    EXPECT_EQ(Seen(4).Text(25, 3, 26), "Continue for sure? [Y/N]: ");
    EXPECT_EQ(RunFlag, 0);
}

TEST(FindInvocationFile, SearchesFromFDownAndReadsTheVersion) {
    pc::testing::ScratchFolder home("zemro-find");
    pc::ResetDos();
    for (const char* drive : {"A", "C", "F"}) fs::create_directories(home.path() / drive);
    ASSERT_EQ(pc::MapDrive('A', home.path() / "A"), pc::kDosOk);
    ASSERT_EQ(pc::MapDrive('C', home.path() / "C"), pc::kDosOk);
    ASSERT_EQ(pc::MapDrive('F', home.path() / "F"), pc::kDosOk);
    struct Case {
        const char* f;
        const char* c;
        const char* name;
        int version;
    };
    const Case cases[] = {
        {"", "", "", 0},
        {"", "@ECHO OFF\r\nZM211EGA\r\n", "C:\\ZEMRO.BAT", 211},
        {"ECHO F\r\nCD\\ZM200EGA\r\nZM2D30", "ZM2D30\r\n", "F:\\ZEMRO.BAT", 30},  // within 8 only
        {"ECHO       ZM2D30\r\nZM200EGA\r\n", "ZM2D30\r\n", "F:\\ZEMRO.BAT", 200},
        {"@ECHO OFF\r\nWP51\r\n", "ZM2D30\r\n", "F:\\ZEMRO.BAT", 0},  // names none: no installation
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.f);
        fs::remove(home.path() / "F" / "ZEMRO.BAT");
        fs::remove(home.path() / "C" / "ZEMRO.BAT");
        if (*test.f) pc::testing::WriteWholeFile(home.path() / "F" / "ZEMRO.BAT", test.f);
        if (*test.c) pc::testing::WriteWholeFile(home.path() / "C" / "ZEMRO.BAT", test.c);
        int version = -1;
        EXPECT_EQ(FindInvocationFile(version), test.name);
        EXPECT_EQ(version, test.version);
    }
    pc::ResetDos();
}

}  // namespace
}  // namespace zemro::stup_test
