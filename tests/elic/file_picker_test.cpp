/*
 * Runs FilePicker from start to finish against files put on the test drive and checks both the
 * screens it draws and the state it leaves. A test first makes its files, then lines up screen
 * checks (Then) and key presses (Keys) in the order they are to happen, and calls FilePicker last,
 * so an expectation written above the call is met during it. The outcome is read from globals:
 * RunFlag is -1 after a choice and 0 after a withdrawal or when there is nothing to choose, while
 * PickerList, FileNameText and DatabaseYearList hold what was found and chosen.
 */
#include <string>
#include <vector>

#include "elic/database_parameters.h"
#include "elic_fixture.h"
#include "pc/machine/cp437.h"
#include "util/key_hints.h"

namespace zemro::elic_test {
namespace {

class FilePickerTest : public ElicTest {
protected:
    void SetUp() override {
        ElicTest::SetUp();
        Settings.Locality = "MNOQ";
        // The picker goes by this text: tests below empty it or set it to "?" to reach the cases
        // without a usable locality, and leave Settings.Locality alone.
        CurrentLocalityText = "MNOQ";
    }
    // Annual files of MNOQ for the years first..last.
    void Years(int first, int last) {
        for (int year = first; year <= last; ++year)
            Files({"MNOQ" + std::to_string(year) + ".ZMS"});
    }
    // Valid only after a file was picked: modeResult is then an index into names, whose entries
    // count from 1, but it is -1 when the list was left or never shown.
    static std::string Chosen() { return PickerList.names[PickerList.modeResult].name.Trimmed(); }
};

TEST_F(FilePickerTest, SevenAnnualFilesStandInTwoColumnsNewestFirst) {
    Years(1987, 1993);
    // Each name misses in one part: letters instead of a year, another locality, another
    // extension. The count of 7 at the end shows that none of them was taken.
    Files({"MNOQABCD.ZMS", "JNCY1990.ZMS", "MNOQ1994.ZMF"});  // not annual files of MNOQ
    Then([&] {
        EXPECT_TRUE(ShowsAt(2, 2, "Select one of the following files."));
        EXPECT_EQ(Text(4, 4, 8), "MNOQ1993");
        EXPECT_EQ(Text(7, 4, 8), "MNOQ1990");
        EXPECT_EQ(Text(4, 15, 8), "MNOQ1989");
        EXPECT_EQ(Text(6, 15, 8), "MNOQ1987");
        EXPECT_EQ(Text(7, 15, 8), "        ");
        EXPECT_EQ(Text(3, 2, 1), "\xC9");  // the box from row 3 to the row below the list
        EXPECT_EQ(Text(8, 79, 1), "\xBC");
        EXPECT_TRUE(ShowsCentred(
            9, ArrowKeysHint + "BROWSE     " + EnterKeyHint + "PROCEED     <Esc>:WITHDRAW"));
    });
    // <Right> keeps the row and changes the column: from MNOQ1993, at the top of the first, to
    // MNOQ1989, at the top of the second.
    Keys("<Right><Enter>");
    FilePicker(kChooseAnnualFile, "Select one of the following files.");
    EXPECT_EQ(RunFlag, -1);
    EXPECT_EQ(Chosen(), "MNOQ1989");
    EXPECT_EQ(PickerList.filesFound, 7);
}

TEST_F(FilePickerTest, TickListStartsWithEveryFileTicked) {
    Years(1990, 1993);
    Then([&] {
        EXPECT_TRUE(
            ShowsAt(2, 2, "  PRE-SELECTED weather files.  DE-SELECT files to be omitted:-"));
        EXPECT_TRUE(ShowsCentred(10, "Leave at least two years in the data base."));
        EXPECT_TRUE(ShowsCentred(9, " " + ArrowKeysHint +
                                        "BROWSE   <Spacebar>:DE-SELECT/SELECT   " + EnterKeyHint +
                                        "PROCEED   <Esc>:WITHDRAW"));
        // Row 5 is the second entry, MNOQ1992, as the highlight starts on row 4. The same entry is
        // then unticked by <Down><Space>, so 1992 is the year absent from the result.
        EXPECT_EQ(Attr(5, 5), Colours(0, 3));  // ticked, not highlighted
    });
    Keys("<Down><Space><Enter>");
    FilePicker(kTickAnnualFiles, "");
    EXPECT_EQ(RunFlag, -1);
    std::vector<std::string> ticked;
    for (int i = 1; i <= PickerList.Count(); ++i) {
        if (PickerList.names[i].chosen != 0) ticked.push_back(PickerList.names[i].name.Trimmed());
    }
    EXPECT_EQ(ticked, (std::vector<std::string>{"MNOQ1993", "MNOQ1991", "MNOQ1990"}));
}

// The cases fit seven columns with at least four rows: 28 files fill 7 x 4, a 29th makes it five
// rows, 36 exceed 7 x 5, and 133 are 7 x 19. For 29 files (1850 to 1878) the first column ends on
// row 8 with 1874, which is 1850 + 29 - 5, and the bottom line is on row 9.
TEST_F(FilePickerTest, RowsPerColumnGrowWithTheList) {
    struct Case {
        int files;
        int rows;
    };
    const Case cases[] = {{4, 4}, {28, 4}, {29, 5}, {36, 6}, {133, 19}};
    for (const Case& c : cases) {
        // Starting from an empty drive keeps the number of files at c.files whatever the order of
        // the cases.
        for (const auto& file : std::filesystem::directory_iterator(drive_))
            std::filesystem::remove(file.path());
        Years(1850, 1850 + c.files - 1);
        Then([&] {
            EXPECT_EQ(Text(3 + c.rows + 1, 2, 1), "\xC8") << c.files;  // the box's bottom line
            EXPECT_EQ(Text(3 + c.rows, 4, 8), "MNOQ" + std::to_string(1850 + c.files - c.rows))
                << c.files;
        });
        Keys("<Esc>");
        // The <Esc> of the case before left 0 here; without the reset the check for 0 below would
        // prove nothing.
        RunFlag = -1;
        FilePicker(kChooseAnnualFile, "");
        EXPECT_EQ(PickerList.modeResult, -1);
        EXPECT_EQ(RunFlag, 0);
    }
}

TEST_F(FilePickerTest, MoreThan133FilesKeepTheNewest) {
    Years(1800, 1939);
    const std::string message =
        "There are 140 data files.  Too many to show them all.  Maximum is 133.";
    Then([&] {
        EXPECT_EQ(Text(4, 4, static_cast<int>(message.size())), message);
        EXPECT_EQ(Text(5, 4, 27), "Press any key to continue. ");
    });
    Keys(" ");
    Then([&] {
        // The notice must be dismissed first. The bottom line on row 24 means twenty rows, one
        // more than 133 files need, which matches the 140 found (7 x 20) and not the 133 kept.
        EXPECT_EQ(Text(4, 3, 10), " MNOQ1939 ");
        EXPECT_EQ(Text(24, 1, 2), " \xC8");  // twenty rows a column
    });
    // <End> goes to the oldest year kept: 133 years back from 1939 end at 1807, so 1800 to 1806
    // are dropped.
    Keys("<End><Enter>");
    FilePicker(kChooseAnnualFile, "");
    EXPECT_EQ(PickerList.Count(), 133);
    EXPECT_EQ(PickerList.filesFound, 140);
    EXPECT_EQ(Chosen(), "MNOQ1807");
}

// The one database is taken without a question, and its years 1990 and 1991 are left out of the
// four annual files, so 1992 and 1989 remain, newest first.
TEST_F(FilePickerTest, CompareModeLeavesOutTheDatabaseYears) {
    Put("MNOQ00ZM.DBS", DatabaseBytes({1990, 1991}));
    Years(1989, 1992);
    Then([&] {
        EXPECT_TRUE(
            ShowsAt(2, 2, "  Select a file to compare against existing database MNOQ00ZM.DBS."));
        EXPECT_EQ(Text(4, 4, 8), "MNOQ1992");
        EXPECT_EQ(Text(5, 4, 8), "MNOQ1989");
        EXPECT_EQ(Text(6, 4, 8), "        ");
        // The key line has no browse part here, yet <Down> still moves to the second file.
        EXPECT_TRUE(ShowsCentred(9, EnterKeyHint + "PROCEED     <Esc>:WITHDRAW"));
    });
    Keys("<Down><Enter>");
    FilePicker(kChooseAnnualFileNotInDatabase, "");
    EXPECT_EQ(FileNameText, "MNOQ00ZM.DBS");
    EXPECT_EQ(DatabaseYearList, (std::vector<int16_t>{1990, 1991}));
    EXPECT_EQ(Chosen(), "MNOQ1989");
}

// No keys are lined up, since the picker returns by itself. The count is 0 because a search was
// made and found nothing; without a locality it is -1.
TEST_F(FilePickerTest, NoAnnualFileEndsWithoutAList) {
    Files({"MNOQ00ZM.DBS", "JNCY1993.ZMS"});
    FilePicker(kChooseAnnualFile, "");
    EXPECT_EQ(RunFlag, 0);
    EXPECT_EQ(PickerList.modeResult, -1);
    EXPECT_EQ(PickerList.filesFound, 0);
    EXPECT_TRUE(ShowsCentred(3, "Seeking exising weather records."));
}

// The files are made out of order, so the ascending list comes from sorting. The title and the
// <Tab> hint take rows 3 and 4, which puts the first entry on row 6 instead of row 4.
TEST_F(FilePickerTest, DatabasesAreListedAscendingAndTabShowsTheirParameters) {
    Put("MNOQ03ZM.DBS", DatabaseBytes({1980}));
    Put("MNOQ00ZM.DBS", DatabaseBytes({1970}));
    Put("MNOQ01ZM.DBS", DatabaseBytes({1990, 1991}, "Nice caption", "By us"));
    pc::FileStamp stamp;
    ASSERT_EQ(pc::GetFileStamp("C:\\MNOQ01ZM.DBS", stamp), pc::kDosOk);
    Then([&] {
        EXPECT_TRUE(ShowsCentred(3, "Delete which built-up database?"));
        const std::string hint =
            "Press <Tab> to display the parameters within the highlighted file.";
        EXPECT_TRUE(ShowsCentred(4, hint));
        // "Press " is six characters long, so an offset of 7 lands on the T of <Tab>, which has a
        // colour of its own.
        EXPECT_EQ(Attr(4, CentredColumn(hint) + 7), Colours(14, 1));
        EXPECT_EQ(Text(6, 4, 8), "MNOQ00ZM");
        EXPECT_EQ(Text(7, 4, 8), "MNOQ01ZM");
        EXPECT_EQ(Text(8, 4, 8), "MNOQ03ZM");
        EXPECT_TRUE(ShowsCentred(11, ArrowKeysHint + "BROWSE      <Tab>:PARAMETERS      " +
                                         EnterKeyHint + "PROCEED      <Esc>:WITHDRAW"));
    });
    Keys("<Down><Tab>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(4, "Parameters within database file MNOQ01ZM dated " +
                                        DirectoryListingDate(stamp) + "."));
        EXPECT_EQ(Text(6, 5, 5), "YEARS");
        EXPECT_EQ(Text(7, 6, 4), "1990");
        EXPECT_EQ(Text(8, 6, 4), "1991");
        EXPECT_EQ(Text(9, 6, 4), "    ");
        EXPECT_TRUE(ShowsCentred(6, "Nice caption"));
        EXPECT_TRUE(ShowsCentred(23, "By us"));
        EXPECT_TRUE(ShowsCentred(25, "PRESS ANY KEY TO CONTINUE"));
    });
    Keys(" ");
    Then([&] {
        EXPECT_EQ(Text(7, 4, 8), "MNOQ01ZM");  // the list is back, the same entry highlighted
        EXPECT_EQ(Attr(7, 4), Colours(14, 3));
    });
    Keys("<Enter>");
    FilePicker(kChooseDatabase, "Delete which built-up database?");
    EXPECT_EQ(RunFlag, -1);
    EXPECT_EQ(FileNameText, "MNOQ01ZM.DBS");
    EXPECT_EQ(DatabaseYearList, (std::vector<int16_t>{1990, 1991}));
}

// The first file holds 200 years, 1795 to 1994, more than the page can show; the second ends
// before the number of years its count promises, and the page must stop where the data does.
TEST_F(FilePickerTest, ParametersShowAtMost191YearsAndSurviveAShortFile) {
    std::vector<int> years;
    for (int year = 1795; year < 1995; ++year) years.push_back(year);
    Put("MNOQ00ZM.DBS", DatabaseBytes(years, "Long"));
    std::vector<uint8_t> shortFile = DatabaseBytes({1990, 1991, 1992});
    shortFile.resize(kDatabaseYearCountOffset + 2);  // the count says 3, one year is there
    Put("MNOQ01ZM.DBS", shortFile);
    Keys("<Tab>");
    Then([&] {
        // 1795 + 190 is 1985. The position fits twelve columns, six apart, of sixteen rows from
        // row 7: 192 places, the last of them used by the MORE mark.
        EXPECT_EQ(Text(21, 72, 4), "1985");  // the 191st year
        EXPECT_EQ(Text(22, 72, 7), pc::Utf8ToCp437("MORE∙∙∙"));
        EXPECT_TRUE(ShowsCentred(6, "Long"));
    });
    // The leading blank closes the parameter page of the first file; only then does <Down> reach
    // the list.
    Keys(" <Down><Tab>");
    Then([&] {
        EXPECT_EQ(Text(7, 6, 4), "1990");
        EXPECT_EQ(Text(8, 6, 4), "    ");
    });
    Keys(" <Esc>");
    FilePicker(kChooseDatabase, "");
    EXPECT_EQ(RunFlag, 0);
}

TEST_F(FilePickerTest, ADatabaseGoneBeforeTabIsReported) {
    // Two databases are needed, as a single one would be taken without showing a list.
    Files({"MNOQ00ZM.DBS", "MNOQ01ZM.DBS"});
    // This step acts instead of checking: it deletes the highlighted file once the list is up,
    // just before <Tab> tries to read it.
    Then([&] { std::filesystem::remove(drive_ / "MNOQ00ZM.DBS"); });
    Keys("<Tab>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(2, "Cannot access C:\\MNOQ00ZM.DBS. Press any key."));
        EXPECT_EQ(Attr(2, CentredColumn("Cannot access C:\\MNOQ00ZM.DBS. Press any key.")),
                  Colours(12, 1));
    });
    Keys(" ");
    Then([&] { EXPECT_EQ(Row(2), std::string(80, ' ')); });
    Keys("<Esc>");
    FilePicker(kChooseDatabase, "");
    EXPECT_EQ(RunFlag, 0);
}

// MNOQXXZM has no digits before ZM and JNCY00ZM belongs to another locality, so one candidate is
// left and no key is awaited.
TEST_F(FilePickerTest, OneDatabaseIsTakenWithoutAsking) {
    Put("MNOQ07ZM.DBS", DatabaseBytes({1961, 1962}));
    Files({"MNOQXXZM.DBS", "JNCY00ZM.DBS"});
    FilePicker(kChooseDatabase, "");
    EXPECT_EQ(RunFlag, -1);
    EXPECT_EQ(FileNameText, "MNOQ07ZM.DBS");
    EXPECT_EQ(DatabaseYearList, (std::vector<int16_t>{1961, 1962}));
}

// A negated mode gives the same notice without the building hints, and the compare mode adds a
// second way out below "- OR -".
TEST_F(FilePickerTest, NoDatabaseIsExplainedWithOrWithoutTheBuildingHints) {
    struct Case {
        int mode;
        bool hints;
        bool orCreate;
    };
    const Case cases[] = {{kChooseDatabase, true, false},
                          {kChooseAnnualFileNotInDatabase, true, true},
                          {-kChooseDatabase, false, false}};
    for (const Case& c : cases) {
        Files({"MNOQ1993.ZMS"});
        // A leftover name shows that the picker empties FileNameText when it finds no database.
        FileNameText = "OLD.DBS";
        Then([&] {
            EXPECT_TRUE(ShowsCentred(6, "Database file C:\\MNOQ??ZM.DBS not found.")) << c.mode;
            EXPECT_TRUE(ShowsCentred(8, "There is no built up database for MNOQ.  Press any key. "))
                << c.mode;
            const std::string hint = "Select \"Build a database\" from the main menu if you wish";
            EXPECT_EQ(ShowsCentred(10, hint), c.hints) << c.mode;
            EXPECT_EQ(ShowsAt(11, CentredColumn(hint), "to assemble"), c.hints) << c.mode;
            EXPECT_EQ(ShowsCentred(13, "- OR -"), c.orCreate) << c.mode;
        });
        Keys(" ");
        RunFlag = -1;
        FilePicker(c.mode, "");
        EXPECT_EQ(RunFlag, 0);
        EXPECT_EQ(FileNameText, "");
    }
}

// Annual files do exist here, so the notice comes from the empty locality alone, and -1 tells this
// apart from a search that found none.
TEST_F(FilePickerTest, WithoutALocalityThereIsNothingToProcess) {
    CurrentLocalityText.clear();
    Years(1990, 1991);
    Then([&] { EXPECT_TRUE(ShowsCentred(5, "There is no data to process.  Press any key. ")); });
    Keys(" ");
    FilePicker(kChooseAnnualFile, "");
    EXPECT_EQ(RunFlag, 0);
    EXPECT_EQ(PickerList.filesFound, -1);
}

TEST_F(FilePickerTest, ALocalityWithoutFilesIsChosenAgainFirst) {
    CurrentLocalityText = "?";
    Files({"JNCY1990.ZMS"});
    Then([&] {
        EXPECT_TRUE(ShowsCentred(
            13, "\"JNCY\" is the only locality code in the database. Press any key. "));
    });
    // The blank answers the notice about the only locality, and <Enter> then picks from the list,
    // which appears even for a single annual file.
    Keys(" <Enter>");
    FilePicker(kChooseAnnualFile, "");
    EXPECT_EQ(Settings.Locality.Trimmed(), "JNCY");
    EXPECT_EQ(CurrentLocalityText, "JNCY");
    EXPECT_EQ(Chosen(), "JNCY1990");
}

// Month, day and minute are padded with a zero but the hour with a blank. Hours 0 and 12 both show
// as 12, told apart by a and p, and seconds are dropped without rounding: 23:59:59 stays 11:59p.
TEST(DirectoryListingDate, AsTheListingShowsIt) {
    struct Case {
        pc::FileStamp stamp;
        const char* text;
    };
    const Case cases[] = {
        {{1993, 12, 22, 13, 26, 5}, "12-22-93   1:26p"},
        {{2000, 1, 2, 0, 5, 0}, "01-02-00  12:05a"},
        {{2026, 7, 4, 12, 0, 0}, "07-04-26  12:00p"},
        {{1989, 3, 9, 23, 59, 59}, "03-09-89  11:59p"},
        {{1992, 10, 31, 9, 7, 0}, "10-31-92   9:07a"},
    };
    for (const Case& c : cases) EXPECT_EQ(DirectoryListingDate(c.stamp), c.text) << c.text;
}

}  // namespace
}  // namespace zemro::elic_test
