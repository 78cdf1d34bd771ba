/*
 * Drives the delete menu with scripted keys and checks the prompts, the files left on the drive
 * and the remembered last database. Keys and callbacks form one script: a callback added with Then
 * looks at the screen when the keys before it have been used up, and AtNextPause catches a message
 * shown only briefly. The last test bypasses the menu and calls DeleteDataFile directly, to pin
 * down which names it accepts.
 */
#include "menu/delete_files.h"

#include <string>

#include "../elic/elic_fixture.h"

namespace zemro::elic_test {
namespace {

class DeleteFilesTest : public ElicTest {
protected:
    void SetUp() override {
        ElicTest::SetUp();
        Settings.Locality = "MNOQ";
        CurrentLocalityText = "MNOQ";
        // The remembered database is the one on the drive, so deleting it must clear the name and
        // the year together, while every withdrawal must leave them.
        Settings.LastDatabaseFile = "MNOQ00ZM.DBS";
        Settings.LastDatabaseYear = 1993;
        Files({"MNOQ00ZM.DBS", "MNOQ1992.ZMS", "MNOQ1993.ZMS"});
    }
};

TEST_F(DeleteFilesTest, DeletingTheLastGraphedDatabaseForgetsIt) {
    Keys("d");  // the only database is taken without a list
    Then([&] {
        EXPECT_TRUE(
            ShowsCentred(11, "Press <Del> to delete MNOQ00ZM.DBS.  Any other key to withdraw. "));
        EXPECT_TRUE(ShowsAt(4, 30, "Current locality: MNOQ"));
    });
    Keys("<Del>");
    Then([&] { EXPECT_TRUE(ShowsCentred(13, "Delete MNOQ00ZM.DBS for sure? [Y/N]: ")); });
    Keys("ym");
    // Proves that the callback ran; if the pause never came, the check inside it would be skipped
    // silently.
    bool paused = false;
    AtNextPause([&] {
        EXPECT_TRUE(ShowsCentred(15, "FILE DELETED"));
        paused = true;
    });
    DeleteFiles();
    EXPECT_TRUE(paused);
    EXPECT_FALSE(Exists("MNOQ00ZM.DBS"));
    EXPECT_TRUE(Settings.LastDatabaseFile.Blank());
    EXPECT_EQ(Settings.LastDatabaseYear, 0);
    EXPECT_TRUE(ScriptDone());
}

TEST_F(DeleteFilesTest, WithdrawingKeepsTheFileAndTheRecall) {
    // The scripts withdraw at each stage: another key at the first prompt, N at the second, Esc or
    // Ctrl-Esc, and a menu key that deletes nothing. The final m leaves the menu.
    const char* scripts[] = {"d<Enter>m", "d<Del>nm", "d<Esc>m", "d<C-Esc>m", "<F5>m"};
    for (const char* keys : scripts) {
        // Set again for each script, so that one which ends the run does not affect the next.
        RunFlag = -1;
        Keys(keys);
        DeleteFiles();
        EXPECT_TRUE(Exists("MNOQ00ZM.DBS")) << keys;
        EXPECT_EQ(Settings.LastDatabaseFile.Trimmed(), "MNOQ00ZM.DBS") << keys;
        EXPECT_TRUE(ScriptDone()) << keys;
    }
}

TEST_F(DeleteFilesTest, AnAnnualFileIsChosenFromTheList) {
    Keys("e");
    Then([&] { EXPECT_TRUE(ShowsAt(2, 2, "Delete which annual data file?")); });
    // The list begins with the newest year, so one step down from 1993 reaches 1992.
    Keys("<Down><Enter><Del>Y<Esc>");
    DeleteFiles();
    EXPECT_FALSE(Exists("MNOQ1992.ZMS"));
    EXPECT_TRUE(Exists("MNOQ1993.ZMS"));
    EXPECT_EQ(Settings.LastDatabaseFile.Trimmed(), "MNOQ00ZM.DBS");
}

TEST_F(DeleteFilesTest, AFileAlreadyGoneCountsAsDeleted) {
    Keys("e<Enter>");
    // The file disappears after it was chosen but before the confirmation. The aim of the deletion
    // is met, so the user sees the normal message and no error.
    Then([&] { std::filesystem::remove(drive_ / "MNOQ1993.ZMS"); });
    Keys("<Del>ym");
    bool paused = false;
    AtNextPause([&] {
        EXPECT_TRUE(ShowsCentred(15, "FILE DELETED"));
        paused = true;
    });
    DeleteFiles();
    EXPECT_TRUE(paused);
    EXPECT_TRUE(ScriptDone());
}

TEST_F(DeleteFilesTest, AFileThatCannotBeDeletedIsExplained) {
    pc::ResetDos();
    // Maps the same directory again with the last argument true, which makes the deletion fail
    // while the files can still be listed.
    ASSERT_EQ(pc::MapDrive('C', drive_, true), pc::kDosOk);
    Keys("d<Del>y");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(15, "Error #70. Premission denied."));
        EXPECT_TRUE(ShowsCentred(16, "Unable to access file MNOQ00ZM.DBS."));
        EXPECT_TRUE(ShowsCentred(17, "Press any key to continue. "));
    });
    // The blank dismisses the error message and m leaves the menu.
    Keys(" m");
    DeleteFiles();
    EXPECT_TRUE(Exists("MNOQ00ZM.DBS"));
    EXPECT_EQ(Settings.LastDatabaseFile.Trimmed(), "MNOQ00ZM.DBS");
}

TEST_F(DeleteFilesTest, NoAnnualFileIsSaid) {
    // Only the database remains, and it must not count as an annual file.
    std::filesystem::remove(drive_ / "MNOQ1992.ZMS");
    std::filesystem::remove(drive_ / "MNOQ1993.ZMS");
    Keys("e");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(8, "There is no annual weather file for MNOQ.  Press any key. "));
    });
    Keys(" m");
    DeleteFiles();
    EXPECT_TRUE(ScriptDone());
}

TEST_F(DeleteFilesTest, OnlyPlainFileNamesOfTheLocalityInTheDataDirectoryAreDeleted) {
    std::filesystem::create_directories(drive_ / "DATA");
    DataDirectory = "C:\\DATA\\";
    // The data directory and its parent both hold MNOQ1993.ZMS, so a deletion in the wrong place
    // would show. Accepted names are the locality with four digits and .ZMS, or with two digits
    // and ZM.DBS. The refused ones break this by a path, another locality, wrong digits, lower
    // case, a trailing blank or a wildcard.
    Files({"DATA/MNOQ1993.ZMS", "DATA/MNOQ01ZM.DBS", "DATA/JNCY1993.ZMS", "ZEMRO2D.INI"});
    // clang-format off
    const char* refused[] = {
        "..\\MNOQ1993.ZMS", "..\\ZEMRO2D.INI", "MNOQ1993.ZMS\\..\\..\\ZEMRO2D.INI", "C:\\MNOQ1993.ZMS",
        "\\MNOQ1993.ZMS", "JNCY1993.ZMS", "MNOQ.ZMS", "MNOQ19A3.ZMS", "MNOQ1993.ZM", "MNOQ1993.ZMS ",
        "mnoq1993.zms", "MNOQ*.ZMS", "MNOQ????.ZMS", "MNOQ1ZM.DBS", "MNOQ01ZM.DBS\\X", "", "ZEMRO2D.INI",
    };
    // clang-format on
    for (const char* name : refused) EXPECT_EQ(DeleteDataFile(name), pc::kBadFileName) << name;
    // Checked after all refusals, since an error code alone would not prove that nothing was
    // deleted.
    for (const char* file : {"MNOQ1992.ZMS", "MNOQ1993.ZMS", "MNOQ00ZM.DBS", "ZEMRO2D.INI",
                             "DATA/MNOQ1993.ZMS", "DATA/MNOQ01ZM.DBS", "DATA/JNCY1993.ZMS"}) {
        EXPECT_TRUE(Exists(file)) << file;
    }
    EXPECT_EQ(DeleteDataFile("MNOQ1993.ZMS"), pc::kDosOk);
    EXPECT_EQ(DeleteDataFile("MNOQ01ZM.DBS"), pc::kDosOk);
    // A well-formed name without a file gets a different code from a refused one, which lets the
    // menu treat it as already deleted.
    EXPECT_EQ(DeleteDataFile("MNOQ02ZM.DBS"), pc::kFileNotFound);
    EXPECT_FALSE(Exists("DATA/MNOQ1993.ZMS"));
    EXPECT_FALSE(Exists("DATA/MNOQ01ZM.DBS"));
    EXPECT_TRUE(Exists("MNOQ1993.ZMS"));  // the same name outside the data directory
    EXPECT_TRUE(Exists("MNOQ00ZM.DBS"));
}

}  // namespace
}  // namespace zemro::elic_test
