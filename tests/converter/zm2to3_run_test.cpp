// Headless runs of ZM2TO3 from the PC's DOS prompt in a folder of version-2 files, and
// the converted files opened in ZM2D30.
#include <filesystem>
#include <set>

#include "../e2e/e2e_fixture.h"
#include "core/database_file.h"
#include "version2_fixture.h"

namespace zemro::e2e {
namespace {

using testing::OldBase;
using testing::OldYear;
using testing::PutInteger;

// Keeps the version-2 files in a folder of their own on the drive. A test writes its input with
// Put, runs the program through Convert with dump marks among the keys, then reads the dumped
// screens by name with Rows and Attr and the results with File and Names, from the host side after
// the run has ended.
class Zm2to3Run : public ZemroRun {
protected:
    // The host path of the folder that DOS knows as C:\OLD.
    fs::path old() const { return drive() / "OLD"; }

    void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
        fs::create_directories(old());
        pc::testing::WriteWholeFile(old() / name, std::string(bytes.begin(), bytes.end()));
    }
    std::string File(const std::string& name) const {
        return pc::testing::ReadWholeFile(old() / name);
    }

    // A set, because the host lists a folder in no fixed order. It also holds names DOS does not
    // show, and the folder must exist already.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(old()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // ZM2TO3 typed at the prompt in C:\OLD, then `keys`, then EXIT.
    void Convert(const std::string& keys, const std::string& options = "") {
        fs::create_directories(old());
        // The keys must bring the program back to the prompt, or it would take EXIT as its own
        // input. A failed assertion leaves only this method, not the calling test.
        ASSERT_EQ(Run("ZM2TO3<Enter>" + keys + "EXIT<Enter>", options, 5, "C:\\OLD"), 0) << errors_;
    }

    // The annual bytes of OldYear(days).
    static std::string ExpectedYear(int days) {
        std::string bytes;
        for (int d = 1; d <= days; ++d) {
            // Day 1 has low 1 and high 41, so the bytes 155 and 115.
            bytes += static_cast<char>(156 - d % 50);
            bytes += static_cast<char>(156 - (d % 50 + 40));
        }
        return bytes;
    }
};

// JNCY1989.WEA could be converted, so an unchanged folder shows that none of the four keys started
// the work.
TEST_F(Zm2to3Run, StartScreenAndKeysThatQuit) {
    Put("JNCY1989.WEA", OldYear(365));
    for (const std::string key : {"N", "<F1>", "<Esc>", " "}) {
        SCOPED_TRACE(key);
        Convert("<dump start>" + key + "<dump after>");
        const auto rows = Rows("start");
        EXPECT_EQ(rows[1], std::string(37, ' ') + "ZM2TO3");
        EXPECT_EQ(rows[3],
                  std::string(15, ' ') + "This utility creates ().ZMS files from ().WEA files");
        EXPECT_EQ(rows[4], std::string(38, ' ') + "and");
        EXPECT_EQ(rows[5], std::string(23, ' ') + "()00ZM.DBS files from ()BASE.DAT files.");
        EXPECT_EQ(rows[7], std::string(12, ' ') +
                               "THE OLD FILES WILL NOT BE ERASED.  THAT IS LEFT UP TO YOU.");
        EXPECT_EQ(rows[8], std::string(31, ' ') + "~~~");
        EXPECT_EQ(rows[9], std::string(14, ' ') +
                               "FILES BEGINNING WITH \"MNOQ\" OR \"XAMP\" WILL BE IGNORED.");
        EXPECT_EQ(rows[11],
                  std::string(5, ' ') +
                      "THIS UTILITY MUST BE IN THE DIRECTORY WITH THE ().WEA & ()BASE.DAT FILES.");
        EXPECT_EQ(rows[12], std::string(18, ' ') + "~~~~");
        EXPECT_EQ(rows[13],
                  std::string(17, ' ') + "PRESS \"Y\" TO CONTINUE.  ANY OTHER KEY TO QUIT.");
        // Attr counts rows and columns from 1, Rows from 0: the title in rows[1] after 37 spaces
        // is at row 2, column 38.
        EXPECT_EQ(Attr("start", 2, 38), 0x07);
        EXPECT_EQ(Attr("start", 4, 16), 0x0F);
        EXPECT_EQ(Attr("start", 14, 18), 0x0F);
        // Cleared in light grey on black; the prompt comes back on row 1.
        EXPECT_EQ(Rows("after")[0], "C:\\OLD>");
        EXPECT_EQ(Attr("after", 10, 10), 0x07);
        EXPECT_EQ(Names(), std::set<std::string>{"JNCY1989.WEA"});
    }
}

// Sorts good input from bad in one run: two yearly files and one database qualify, while the
// sample localities and the files of a wrong length must leave no output.
TEST_F(Zm2to3Run, ConvertsYearsAndDatabasesButNotTheSampleLocalities) {
    Put("MNOQ1992.WEA", OldYear(365));
    Put("XAMP1990.WEA", OldYear(365));
    Put("JNCY1989.WEA", OldYear(365));
    Put("ABCD1992.WEA", OldYear(366));
    std::vector<uint8_t> odd = OldYear(365);
    // 1462 bytes lie between the 1460 of 365 days and the 1464 of 366, so this is no year.
    odd.resize(1462);
    Put("ABCD1993.WEA", odd);
    Put("JNCYBASE.DAT", OldBase({1794, 1990}));
    Put("MNOQBASE.DAT", OldBase({1990}));
    std::vector<uint8_t> shortBase = OldBase({});
    // One byte short of the 4 * 366 cells of 16 bytes, 23424.
    shortBase.resize(23423);
    Put("WXYZBASE.DAT", shortBase);
    // A longer file where a target goes ends up exactly the converted length.
    pc::testing::WriteWholeFile(old() / "JNCY1989.ZMS", std::string(900, 'x'));
    const std::set<std::string> before = {"MNOQ1992.WEA", "XAMP1990.WEA", "JNCY1989.WEA",
                                          "ABCD1992.WEA", "ABCD1993.WEA", "JNCYBASE.DAT",
                                          "MNOQBASE.DAT", "WXYZBASE.DAT", "JNCY1989.ZMS"};
    const std::string oldBase = File("JNCYBASE.DAT");

    // Each space answers a PRESS ANY KEY, the first after the yearly files and the second after
    // the databases.
    Convert("Y<dump years> <dump bases> <dump after>");
    const auto years = Rows("years");
    // Two files were converted but only this one's line remains, as the files take turns on the
    // same rows.
    EXPECT_EQ(years[11], std::string(20, ' ') + "CREATING JNCY1989.ZMS FROM JNCY1989.WEA");
    // One o for each 20 values: 730 / 20 is 36.
    EXPECT_EQ(years[12], std::string(21, ' ') + std::string(36, 'o'));
    EXPECT_EQ(years[13], "");
    EXPECT_EQ(years[14], std::string(18, ' ') + "CREATED 2 ().ZMS FILES FROM ().WEA FILES.");
    EXPECT_EQ(years[15], "");
    EXPECT_EQ(years[16], std::string(19, ' ') + "()BASE.DAT FILES ARE NEXT.  PRESS ANY KEY.");

    const auto bases = Rows("bases");
    EXPECT_EQ(bases[11], std::string(20, ' ') + "CREATING JNCY00ZM.DBS FROM JNCYBASE.DAT");
    // One o for each of the four levels, and below it one for each ten of a level's 366 cells.
    EXPECT_EQ(bases[12], std::string(38, ' ') + "oooo");
    EXPECT_EQ(bases[13], std::string(21, ' ') + std::string(36, 'o'));
    EXPECT_EQ(bases[14], "");
    EXPECT_EQ(bases[15],
              "   CREATED 1 ()00ZM.DBS FILES FROM ()BASE.DAT FILES.  PRESS ANY KEY TO QUIT.");
    EXPECT_EQ(Rows("after")[0], "C:\\OLD>");

    std::set<std::string> after = before;
    after.insert({"ABCD1992.ZMS", "JNCY00ZM.DBS"});
    EXPECT_EQ(Names(), after);
    EXPECT_EQ(File("JNCY1989.ZMS"), ExpectedYear(365));
    EXPECT_EQ(File("ABCD1992.ZMS"), ExpectedYear(366));
    EXPECT_EQ(File("JNCYBASE.DAT"), oldBase);
    const std::string db = File("JNCY00ZM.DBS");
    // The count byte and one year, as 1794 is dropped, then the 19 bytes of caption and credit
    // line.
    ASSERT_EQ(db.size(), 5904u + 2 + 19);
    EXPECT_EQ(db[5904], char(49));
    EXPECT_EQ(uint8_t(db[5905]), 195);
    EXPECT_EQ(db.substr(5906), std::string("OLD CAPTION\0CREDIT\0", 19));
}

// A file of the wrong length and an empty folder must look the same to the user.
TEST_F(Zm2to3Run, NothingToConvertShowsBothFoundNoMessages) {
    Put("ABCD1993.WEA", std::vector<uint8_t>(1462));
    Convert("Y<dump years> <dump bases> ");
    EXPECT_EQ(Rows("years")[11], std::string(21, ' ') + "FOUND NO ().WEA FILES.  PRESS ANY KEY.");
    EXPECT_EQ(Rows("bases")[11],
              std::string(15, ' ') + "FOUND NO ()BASE.DAT FILES.  PRESS ANY KEY TO QUIT.");
    EXPECT_EQ(Names(), std::set<std::string>{"ABCD1993.WEA"});

    fs::remove(old() / "ABCD1993.WEA");
    Convert("Y<dump years> <dump bases> ");
    EXPECT_EQ(Rows("years")[11], std::string(21, ' ') + "FOUND NO ().WEA FILES.  PRESS ANY KEY.");
    EXPECT_EQ(Rows("bases")[11],
              std::string(15, ' ') + "FOUND NO ()BASE.DAT FILES.  PRESS ANY KEY TO QUIT.");
    EXPECT_TRUE(Names().empty());
}

TEST_F(Zm2to3Run, ValuesOutsideTheFileRangeAreStoredAsMissingAndCounted) {
    std::vector<uint8_t> year = OldYear(365);
    year[0] = year[1] = 0;  // day 1's low: 0 stays 0
    std::vector<uint8_t> bad;
    PutInteger(bad, 157);
    PutInteger(bad, -100);
    std::copy(bad.begin(), bad.end(), year.begin() + 2);  // day 1's high and day 2's low
    PutInteger(bad, 400);
    // The third integer starts at byte 4 of bad; day 365 starts at byte 1456 of the year, so its
    // high is at 1458.
    std::copy(bad.begin() + 4, bad.end(), year.begin() + 1458);  // day 365's high
    Put("JNCY1989.WEA", year);
    Convert("Y<dump years> ");
    EXPECT_EQ(Rows("years")[15],
              std::string(18, ' ') + "STORED 3 VALUES OUTSIDE -98 TO 156 DEGREES F AS MISSING.");
    const std::string zms = File("JNCY1989.ZMS");
    ASSERT_EQ(zms.size(), 730u);
    EXPECT_EQ(uint8_t(zms[0]), 156);
    // Two bytes became one: the values at 2, 4 and 1458 are now at 1, 2 and 729.
    EXPECT_EQ(uint8_t(zms[1]), 255);
    EXPECT_EQ(uint8_t(zms[2]), 255);
    EXPECT_EQ(uint8_t(zms[729]), 255);
}

TEST_F(Zm2to3Run, ATargetThatCannotBeWrittenIsNamedAndTheRunGoesOn) {
    Put("ABCD1992.WEA", OldYear(366));
    Put("JNCY1989.WEA", OldYear(365));
    Put("JNCYBASE.DAT", OldBase({1990}));
    fs::create_directories(old() / "ABCD1992.ZMS");  // a directory stands in its way
    Convert("Y<dump years> <dump bases> ");
    const auto years = Rows("years");
    // The failed file is left out of the count, and the one after it is still converted.
    EXPECT_EQ(years[14], std::string(18, ' ') + "CREATED 1 ().ZMS FILES FROM ().WEA FILES.");
    EXPECT_EQ(years[18], std::string(20, ' ') + "UNABLE TO WRITE ABCD1992.ZMS.");
    EXPECT_EQ(File("JNCY1989.ZMS"), ExpectedYear(365));
    EXPECT_EQ(Rows("bases")[18], years[18]);

    // A full disk: nothing is counted and no part-written file is left.
    fs::remove(old() / "ABCD1992.ZMS");
    // The first run's results must go, or the check of the names could not tell them from files
    // left by this run.
    fs::remove(old() / "JNCY1989.ZMS");
    fs::remove(old() / "JNCY00ZM.DBS");
    Convert("Y<dump years> <dump bases> ", "--dos-fault=full:100");
    // With nothing written the screen reads as if there had been no files; the notes below tell
    // the difference.
    EXPECT_EQ(Rows("years")[11], std::string(21, ' ') + "FOUND NO ().WEA FILES.  PRESS ANY KEY.");
    EXPECT_EQ(Rows("years")[12], "");
    EXPECT_EQ(Rows("years")[18], std::string(20, ' ') + "UNABLE TO WRITE ABCD1992.ZMS.");
    EXPECT_EQ(Rows("years")[19], std::string(20, ' ') + "UNABLE TO WRITE JNCY1989.ZMS.");
    // Row 20, because the two yearly notes hold rows 18 and 19.
    EXPECT_EQ(Rows("bases")[20], std::string(20, ' ') + "UNABLE TO WRITE JNCY00ZM.DBS.");
    EXPECT_EQ(Names(), (std::set<std::string>{"ABCD1992.WEA", "JNCY1989.WEA", "JNCYBASE.DAT"}));
}

// More notes than the six rows hold: five listed and the rest counted on the last row,
// the databases' notes with the yearly files'.
TEST_F(Zm2to3Run, NotesBeyondTheRowsAreCounted) {
    // Seven failures against six rows: 1990 to 1994 are listed on rows 18 to 22, and row 23 counts
    // 1995 and 1996.
    for (int year = 1990; year <= 1996; ++year) {
        const std::string stem = "ABCD" + std::to_string(year);
        Put(stem + ".WEA", OldYear(365));
        fs::create_directories(old() / (stem + ".ZMS"));  // a directory stands in its way
    }
    Put("KLMNBASE.DAT", OldBase({1990}));
    fs::create_directories(old() / "KLMN00ZM.DBS");
    Convert("Y<dump years> <dump bases> ");
    const auto years = Rows("years");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(years[18 + i], std::string(20, ' ') + "UNABLE TO WRITE ABCD" +
                                     std::to_string(1990 + i) + ".ZMS.");
    EXPECT_EQ(years[23], std::string(20, ' ') + "... AND 2 MORE NOT WRITTEN.");
    const auto bases = Rows("bases");
    EXPECT_EQ(bases[18], years[18]);
    // The database's failure raises the count from 2 to 3 and the listed names stay.
    EXPECT_EQ(bases[23], std::string(20, ' ') + "... AND 3 MORE NOT WRITTEN.");
}

// A version-2 database of more years than a database holds keeps the first 207 and says
// how many it dropped.
TEST_F(Zm2to3Run, YearsADatabaseCannotHoldAreSaidDropped) {
    std::vector<int16_t> many;
    // 1800 to 2009 can all be stored, so only the limit of 207 drops the last three.
    for (int i = 0; i < 210; ++i) many.push_back(static_cast<int16_t>(1800 + i));
    Put("JNCYBASE.DAT", OldBase(many));
    Convert("Y <dump bases> ");
    const auto bases = Rows("bases");
    EXPECT_EQ(bases[15],
              "   CREATED 1 ()00ZM.DBS FILES FROM ()BASE.DAT FILES.  PRESS ANY KEY TO QUIT.");
    EXPECT_EQ(bases[18], std::string(20, ' ') + "JNCY00ZM.DBS HOLDS 207 YEARS: DROPPED 3 MORE.");
    EXPECT_EQ(uint8_t(File("JNCY00ZM.DBS")[kDatabaseYearCountOffset]), 48 + 207);
}

TEST_F(Zm2to3Run, AKillWhileWritingLeavesTheOldTargetWhole) {
    Put("JNCY1989.WEA", OldYear(365));
    // 900 bytes of x differ in length and content from the 730 of a finished conversion, so a mix
    // or a cut would show.
    pc::testing::WriteWholeFile(old() / "JNCY1989.ZMS", std::string(900, 'x'));
    fs::create_directories(old());
    // Run is called directly, because a killed run cannot come back to the prompt for EXIT and its
    // status is not checked.
    Run("ZM2TO3<Enter>Y ", "--dos-fault=kill:300", 5, "C:\\OLD");
    EXPECT_EQ(File("JNCY1989.ZMS"), std::string(900, 'x'));
    // What DOS can see; a temporary file of the interrupted write has a host-only name.
    for (const std::string& name : Names()) {
        if (name[0] != '.') {
            EXPECT_TRUE(name == "JNCY1989.WEA" || name == "JNCY1989.ZMS") << name;
        }
    }
}

TEST_F(Zm2to3Run, TheDistributionDriveCarriesTheProgramFile) {
    const fs::path file = fs::path(ZEMRO_DIST_DIR) / "ZM2TO3.EXE";
    // Ties the built disk's file to the bytes the virtual PC gives for the program, so that the
    // two cannot drift apart unnoticed.
    EXPECT_EQ(pc::testing::ReadWholeFile(file), pc::ProgramFileContents("ZM2TO3"));
}

// The converted files in use: the year on the data-entry screen, the database as a graph.
TEST_F(Zm2to3Run, ConvertedFilesOpenInZm2d30) {
    Install([] {
        Settings.LogoOff = -1;
        Settings.DemoOff = -1;
        Settings.Locality = "JNCY";
    });
    std::vector<uint8_t> year = OldYear(365);
    // Low byte first, so 32 and 0 make 32; converted, it is 156 - 32 = 124.
    year[0] = 32;  // January 1's low: 32 F
    year[1] = 0;
    // These files go into the program's folder, not old(), since ZM2D30 opens the converted year
    // from there.
    pc::testing::WriteWholeFile(program() / "JNCY1989.WEA", std::string(year.begin(), year.end()));
    const std::vector<uint8_t> base = OldBase({1990, 1991});
    pc::testing::WriteWholeFile(program() / "JNCYBASE.DAT", std::string(base.begin(), base.end()));
    ASSERT_EQ(Run("ZM2TO3<Enter>Y  EXIT<Enter>", ""), 0) << errors_;
    ASSERT_TRUE(fs::exists(program() / "JNCY1989.ZMS"));
    ASSERT_TRUE(fs::exists(program() / "JNCY00ZM.DBS"));

    ASSERT_EQ(
        Run("r<dump list><Enter><dump entry><Esc>g<dump graphmenu>e<dump years><Enter><wait 2>"
            "<dump graph><Esc>Y<Esc><dump back>q",
            "ZM2D30"),
        0)
        << errors_;
    const auto entry = Rows("entry");
    EXPECT_EQ(entry[1], std::string(34, ' ') + "JANUARY 1989");
    // January 1, 1989 was a Sunday; 32 was set above and 41 is OldYear's high, 1 + 40.
    EXPECT_EQ(entry[5].find("  1 SUN   32      41 "), 2u);
    EXPECT_NE(entry[24].find("File C:\\ZEMRO\\JNCY1989.ZMS"), std::string::npos);
    EXPECT_NE(Rows("years")[3].find("JNCY1989"), std::string::npos);
    for (const std::string& row : Rows("graph")) EXPECT_EQ(row, "");  // the graphics screen
    EXPECT_NE(Rows("back")[4].find("MAIN MENU"), std::string::npos);
}

// Only a file of a year's length is read: a huge .WEA is passed over, in a run held to a
// small address space.
TEST_F(Zm2to3Run, AHugeYearlyFileIsPassedOverUnread) {
    // The limit turns reading the whole file into a failed run, so the length must be checked
    // before any read.
    if (!LimitMemory()) GTEST_SKIP() << "no address-space limit under the address sanitizer";
    fs::create_directories(old());
    WriteHugeFile(old() / "JNCY1990.WEA");
    Convert("Y<dump years>  ");
    EXPECT_EQ(Rows("years")[11], std::string(21, ' ') + "FOUND NO ().WEA FILES.  PRESS ANY KEY.");
}

}  // namespace
}  // namespace zemro::e2e
