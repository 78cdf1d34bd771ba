// The installation step: the invocation file, the initialization file of a new
// installation, the distribution copy, the sample archive and the faults that stop it.
#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "pc/dos/dos.h"
#include "stup/distribution.h"
#include "stup/install_files.h"
#include "stup/invocation_file.h"
#include "stup_fixture.h"

namespace zemro::stup_test {
namespace {

// Checks InstallFiles by running it on host folders mapped as DOS drives and comparing what it
// leaves there with texts built independently here. Batch and DefaultInitialization spell out the
// two generated files byte by byte, and their sizes also place the disk full faults. A test queues
// its keys before the call, because prompts and notices consume them. front_.seen then holds the
// screen as each key was taken, while Line reads the screen left at the end. The row passed in is
// both the first row to use and, on return, the last one used.
const std::string kEmptyEcho = "ECHO \xFF\r\n";

// The batch file, line by line; `directory` empty for a floppy.
std::string Batch(char drive, const std::string& directory) {
    // ECHO followed only by blanks would make DOS report whether echo is on, so an empty line
    // needs the 0xFF character, which shows as a blank.
    std::string text = "@ECHO OFF\r\nCLS\r\n" + kEmptyEcho + drive + ":\r\nCD\\\r\n";
    if (!directory.empty()) text += "CD " + directory + "\r\n";
    // With no argument "%1x" is just "x" and the jump to 2d is taken. 3, 3d and 3D go to 3d, and
    // any other argument falls through to the 2d label. The 2d part has to end with GOTO root or
    // it would run on into the 3-D part, which itself simply falls into root.
    text +=
        "IF %1x==x GOTO 2d\r\nIF %1==3 GOTO 3d\r\nIF %1==3d GOTO 3d\r\nIF %1==3D GOTO 3d\r\n"
        ":2d\r\n"
        "ECHO" +
        std::string(20, ' ') + "Loading the weather histograph facility.\r\n" + kEmptyEcho +
        "ECHO" + std::string(36, ' ') +
        "ZM2D30\r\nZM2D30\r\nGOTO root\r\n"
        ":3d\r\n"
        "ECHO" +
        std::string(18, ' ') + "Loading the 3-D weather histograph facility.\r\n" + kEmptyEcho +
        "ECHO" + std::string(36, ' ') + "ZEMRO3D\r\n" + kEmptyEcho + "ZEMRO3D\r\n:root\r\n";
    if (!directory.empty()) text += "CD\\\r\n";
    return text;
}

TEST(InvocationFile, HardDiskAndFloppyTexts) {
    // A directory reads the same with or without its closing backslash, except that a root would
    // lose its meaning without it. Drive A in its root gets no CD line at all, unlike E.
    EXPECT_EQ(InvocationFileText('C', "C:\\ZEMRO"), Batch('C', "C:\\ZEMRO"));
    EXPECT_EQ(InvocationFileText('D', "D:\\WEATHER\\"), Batch('D', "D:\\WEATHER"));
    EXPECT_EQ(InvocationFileText('E', "E:\\"), Batch('E', "E:\\"));  // the root stays whole
    EXPECT_EQ(InvocationFileText('A', "A:\\"), Batch('A', ""));
}

using InstallFilesTest = SetupTest;

// The bytes of ZEMRO2D.INI for a new installation with both directories in `directory`.
std::string DefaultInitialization(const std::string& directory) {
    // Each NUL is appended as a char, since one inside a literal would end the text when it is
    // converted to a string. The directory must come with its closing backslash.
    std::string ini = "\x03MNOQ" + directory + '\0' + directory + '\0';
    ini += "\xA0\x15S0\x80";  // F scale; cutoff 21; range alert 35; no menu item
    ini += std::string(15, '\xF6');
    // The std::string is needed: a bare literal plus '\0' is pointer arithmetic by zero, and the
    // NUL would be lost.
    ini += std::string("-------->> CAPTION <<--------") + '\0' +
           "SOURCE/CREDITS:-        YOU NAME IT" + '\0';
    ini += std::string(16, ' ') + '\0' + '\0';
    return ini;
}

TEST_F(InstallFilesTest, DefaultAnswersInstallEverythingIntoCZemro) {
    int row = 3;
    ASSERT_TRUE(InstallFiles(DefaultAnswers(), row));
    EXPECT_EQ(Host(c() / "ZEMRO.BAT"), Batch('C', "C:\\ZEMRO"));
    EXPECT_EQ(Host(c() / "ZEMRO" / "ZEMRO2D.INI"), DefaultInitialization("C:\\ZEMRO\\"));
    for (const DistributionFile& file : kDistribution) {
        SCOPED_TRACE(std::string(file.name));
        const bool there = fs::exists(c() / "ZEMRO" / std::string(file.name));
        // A file marked as copied may be absent from the distribution in A. It is then expected to
        // be absent from C too, and is not a failure.
        EXPECT_EQ(there, file.copied && fs::exists(a() / std::string(file.name)));
        if (there) {
            EXPECT_EQ(Host(c() / "ZEMRO" / std::string(file.name)),
                      Host(a() / std::string(file.name)));
        }
    }
    for (int year = 1964; year <= 1993; ++year)
        EXPECT_TRUE(fs::exists(c() / "ZEMRO" / ("MNOQ" + std::to_string(year) + ".ZMS"))) << year;
    EXPECT_TRUE(fs::exists(c() / "ZEMRO" / "MNOQ00ZM.DBS"));
    EXPECT_FALSE(fs::exists(c() / "ZEMRO" / "MNOQ---@.EXE"));  // run and deleted
    EXPECT_TRUE(fs::exists(a() / "MNOQ---@.EXE"));             // the distribution keeps it
    EXPECT_EQ(ProgramDirectory, "C:\\ZEMRO\\");
    EXPECT_EQ(DataDirectory, "C:\\ZEMRO\\");

    // The lines from row 3 on; back in the directory it started from.
    EXPECT_EQ(Line(3), Centred("Created file C:\\ZEMRO.BAT "));
    EXPECT_EQ(Line(4), Centred("Created file C:\\ZEMRO\\ZEMRO2D.INI  "));
    EXPECT_EQ(Line(5), Centred("Copied the program files to C:\\ZEMRO\\ "));
    EXPECT_EQ(Line(6), Centred("Copied the data files to C:\\ZEMRO\\ "));
    EXPECT_EQ(Line(7), Centred("Extracted the sample MNOQ data files."));
    // Five lines starting at row 3 end on row 7, so row comes back as the last line written and
    // not the next free one.
    EXPECT_EQ(row, 7);
    std::string current;
    // Drive 0 is the current drive, so this one call shows that both the drive and its directory
    // were restored.
    ASSERT_EQ(pc::CurrentDirectory(0, current), pc::kDosOk);
    EXPECT_EQ(current, "A:\\");
}

TEST_F(InstallFilesTest, DecliningToOverwriteKeepsThatFileAndInstallsTheRest) {
    pc::testing::WriteWholeFile(c() / "ZEMRO.BAT", "old batch");
    fs::create_directories(c() / "ZEMRO");
    pc::testing::WriteWholeFile(c() / "ZEMRO" / "ZEMRO2D.INI", "3.0 settings");
    pc::testing::WriteWholeFile(c() / "ZEMRO" / "ZM2D30.EXE", "old program");
    // The answers go in the order of the prompts: batch file, initialization file, program file.
    Keys("NNY");
    int row = 3;
    ASSERT_TRUE(InstallFiles(DefaultAnswers(), row));
    EXPECT_EQ(Host(c() / "ZEMRO.BAT"), "old batch");
    EXPECT_EQ(Host(c() / "ZEMRO" / "ZEMRO2D.INI"), "3.0 settings");
    EXPECT_EQ(Host(c() / "ZEMRO" / "ZM2D30.EXE"), Host(a() / "ZM2D30.EXE"));
    EXPECT_TRUE(fs::exists(c() / "ZEMRO" / "MNOQ1993.ZMS"));

    ASSERT_EQ(front_.seen.size(), 3u);
    // Each prompt stands one row below the row kept for its outcome: 4 for the batch file's row 3,
    // 5 for row 4, 6 for row 5. A declined file leaves its row blank but still uses it up, so the
    // copying line lands on row 5 as usual.
    EXPECT_EQ(front_.seen[0].Line(4),
              Centred("File C:\\ZEMRO.BAT already exists. OVERWRITE? (Y/N) "));
    EXPECT_EQ(front_.seen[1].Line(5),
              Centred("File C:\\ZEMRO\\ZEMRO2D.INI already exists. OVERWRITE? (Y/N) "));
    EXPECT_EQ(front_.seen[2].Line(6),
              Centred("File C:\\ZEMRO\\ZM2D30.EXE already exists. OVERWRITE? (Y/N) "));
    EXPECT_EQ(front_.seen[2].Attr(6, 20),
              ScreenColours.BackgroundColour * 16 + ScreenColours.PromptColour);
    EXPECT_EQ(Line(3), "");  // declined: nothing created
    EXPECT_EQ(Line(4), "");
    EXPECT_EQ(Line(5), Centred("Copied the program files to C:\\ZEMRO\\ "));
}

TEST_F(InstallFilesTest, IntoTheDirectorySetupStartedFromNoProgramFileIsCopied) {
    fs::create_directories(c() / "DIST");
    // copy_file throws on a directory, so A must hold plain files only.
    for (const auto& entry : fs::directory_iterator(a()))
        fs::copy_file(entry.path(), c() / "DIST" / entry.path().filename());
    // Changing the directory of C does not make C the current drive, so both calls are needed to
    // start from C:\DIST.
    ASSERT_EQ(pc::SetCurrentDrive('C'), pc::kDosOk);
    ASSERT_EQ(pc::ChangeDirectory("C:\\DIST"), pc::kDosOk);
    const auto before = fs::last_write_time(c() / "DIST" / "ZM2D30.EXE");
    int row = 3;
    ASSERT_TRUE(InstallFiles({'C', "C:\\DIST", 'C', "C:\\DIST"}, row));
    // Copying a file onto itself would leave the same bytes, so the modification time is what
    // shows that nothing was written.
    EXPECT_EQ(fs::last_write_time(c() / "DIST" / "ZM2D30.EXE"), before);
    EXPECT_EQ(Line(5), Centred("Extracted the sample MNOQ data files."));  // no copying lines
    EXPECT_TRUE(fs::exists(c() / "DIST" / "MNOQ1993.ZMS"));
    EXPECT_FALSE(fs::exists(c() / "DIST" / "MNOQ---@.EXE"));
    EXPECT_TRUE(fs::exists(c() / "DIST" / "SETUP.COM"));  // no room made on a hard disk
}

TEST_F(InstallFilesTest, AFloppyHoldingBothLosesTheRoomListAndUnpacksInPlace) {
    int row = 3;
    ASSERT_TRUE(InstallFiles({'A', "A:\\", 'A', "A:\\"}, row));
    EXPECT_EQ(Host(a() / "ZEMRO.BAT"), Batch('A', ""));
    EXPECT_TRUE(fs::exists(a() / "ZEMRO2D.INI"));
    // Only the files on the room list go; the program checked below must survive.
    for (const DistributionFile& file : kDistribution) {
        if (file.roomList) {
            EXPECT_FALSE(fs::exists(a() / std::string(file.name))) << file.name;
        }
    }
    EXPECT_TRUE(fs::exists(a() / "ZM2D30.EXE"));
    EXPECT_TRUE(fs::exists(a() / "MNOQ1993.ZMS"));
    EXPECT_FALSE(fs::exists(a() / "MNOQ---@.EXE"));
}

TEST_F(InstallFilesTest, DataElsewhereGetsItsDirectoryAndTheArchive) {
    ASSERT_EQ(pc::MapDrive('D', home_.path()), pc::kDosOk);
    int row = 3;
    ASSERT_TRUE(InstallFiles({'C', "C:\\ZEMRO", 'D', "D:\\WEATHER"}, row));
    EXPECT_TRUE(fs::exists(home_.path() / "WEATHER" / "MNOQ1993.ZMS"));
    EXPECT_FALSE(fs::exists(home_.path() / "WEATHER" / "MNOQ---@.EXE"));
    EXPECT_FALSE(fs::exists(c() / "ZEMRO" / "MNOQ1993.ZMS"));
    EXPECT_EQ(Line(6), Centred("Copied the data files to D:\\WEATHER\\ "));
    EXPECT_EQ(Line(7), Centred("Extracted the sample MNOQ data files."));
    std::string current;
    // DOS keeps a current directory for every drive, so D has to be asked for by its letter; the
    // current drive would say nothing about it.
    pc::CurrentDirectory('D', current);
    EXPECT_EQ(current, "D:\\");  // the data drive is back where it was
}

TEST_F(InstallFilesTest, AMissingArchiveIsReportedAndTheRestStands) {
    fs::remove(a() / "MNOQ---@.EXE");
    Keys(" ");
    int row = 3;
    // A missing archive is only acknowledged with a key and the result is still true, whereas a
    // damaged one makes it false.
    ASSERT_TRUE(InstallFiles(DefaultAnswers(), row));
    ASSERT_EQ(front_.seen.size(), 1u);
    EXPECT_EQ(front_.seen[0].Line(6),
              Centred("Archive MNOQ---@.EXE not found.  Press any key to continue."));
    EXPECT_EQ(front_.seen[0].Attr(6, 20),
              ScreenColours.BackgroundColour * 16 + ScreenColours.AlertColour);
    EXPECT_TRUE(fs::exists(c() / "ZEMRO" / "ZM2D30.EXE"));
    // The notice was on this row and is cleared once the key is taken.
    EXPECT_EQ(Line(6), "");
}

TEST_F(InstallFilesTest, ADamagedArchiveStopsWithItsNotice) {
    std::string archive = Host(a() / "MNOQ---@.EXE");
    archive.resize(archive.size() / 2);
    pc::testing::WriteWholeFile(a() / "MNOQ---@.EXE", archive);
    Keys(" ");
    int row = 3;
    EXPECT_FALSE(InstallFiles(DefaultAnswers(), row));
    // at() throws if no key was taken, so a missing notice fails the test instead of reading past
    // the end.
    EXPECT_EQ(front_.seen.at(0).Line(7),
              Centred("Unable to extract the sample MNOQ data files into C:\\ZEMRO\\"));
    EXPECT_EQ(front_.seen.at(0).Line(8),
              Centred("The installation is not complete.  Press any key to quit. "));
    EXPECT_TRUE(fs::exists(c() / "ZEMRO" / "MNOQ---@.EXE"));  // kept: it did not work
    EXPECT_FALSE(fs::exists(c() / "ZEMRO" / "MNOQ1993.ZMS"));
}

// Disk full at a byte inside each file written: the installation stops with the error,
// the drive and the file on the screen, and no file is left part written.
TEST_F(InstallFilesTest, ADiskFullStopsWithTheErrorAndNoPartFile) {
    struct Case {
        uint64_t after;
        const char* file;
    };
    const uint64_t batch = Batch('C', "C:\\ZEMRO").size();
    const uint64_t ini = DefaultInitialization("C:\\ZEMRO\\").size();
    const uint64_t program = fs::file_size(a() / "ZM2D30.EXE");
    const uint64_t glyphs = fs::file_size(a() / "ZEMRO2D.AGI");
    // The byte counts run across all files in the order they are written: batch, initialization,
    // ZM2D30.EXE, ZEMRO2D.AGI, USERPREF.ZMS. So batch + 3 falls three bytes into the
    // initialization file. Changing that order, or adding a file before one of these, moves the
    // faults to other files.
    for (const Case& fault :
         {Case{10, "C:\\ZEMRO.BAT"}, Case{batch + 3, "C:\\ZEMRO\\ZEMRO2D.INI"},
          Case{batch + ini + program + 8192 + 100, "C:\\ZEMRO\\ZEMRO2D.AGI"},
          Case{batch + ini + program + glyphs + 5, "C:\\ZEMRO\\USERPREF.ZMS"}}) {
        SCOPED_TRACE(fault.file);
        // An empty C raises no overwrite prompts, so the single key is left for the closing
        // notice.
        fs::remove_all(c());
        fs::create_directories(c());
        pc::SetDosFault({pc::DosFault::Kind::Error, fault.after, pc::kDiskFull});
        Keys(" ");
        int row = 3;
        EXPECT_FALSE(InstallFiles(DefaultAnswers(), row));
        // Cleared before the ASSERT below, which leaves the function when it fails and would
        // otherwise carry the fault into later tests.
        pc::SetDosFault({});
        ASSERT_EQ(front_.seen.size(), 1u);
        const Snapshot& shown = front_.seen.back();
        // row is left on the closing line, and the error stands directly above it.
        const int at = row - 1;
        EXPECT_EQ(shown.Line(at), Centred(std::string("Disk full on drive C:  ") + fault.file +
                                          " could not be written."));
        EXPECT_EQ(shown.Line(row),
                  Centred("The installation is not complete.  Press any key to quit. "));
        EXPECT_EQ(shown.Attr(row, 30),
                  ScreenColours.BackgroundColour * 16 + ScreenColours.AlertColour);
        const fs::path host = c() / std::string(fault.file).substr(3);
        EXPECT_FALSE(fs::exists(host));
        for (const auto& entry : fs::recursive_directory_iterator(c()))
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();  // no temporary
        front_.seen.clear();
    }
}

TEST_F(InstallFilesTest, AReadOnlyProgramDriveStopsAtTheBatchFile) {
    ASSERT_EQ(pc::MapDrive('C', c(), true), pc::kDosOk);
    Keys(" ");
    int row = 3;
    EXPECT_FALSE(InstallFiles(DefaultAnswers(), row));
    // The batch file is the first one written, so it is the one named, and C stays empty.
    EXPECT_EQ(front_.seen.at(0).Line(4),
              Centred("Permission denied on drive C:  C:\\ZEMRO.BAT could not be written."));
    EXPECT_TRUE(fs::is_empty(c()));
}

}  // namespace
}  // namespace zemro::stup_test
