/*
 * Drives YearPicker through its two ways to a year, typing it or picking a file from the list, and
 * checks the WorkingYear, FileNameText and RunFlag it leaves. With annual files for the locality
 * it starts with the list, where <Esc> leads on to typing; with none it starts with a notice that
 * any key dismisses, which is why many key strings begin with a blank. From the typing screen <F1>
 * goes to the list, and <Esc> there withdraws.
 */
#include <string>

#include "core/calendar.h"
#include "elic_fixture.h"

namespace zemro::elic_test {
namespace {

// Centred with its five trailing blanks: 37 characters, one blank, then the four-digit field at
// offset 38. Trimming them would shift the columns the tests work out.
constexpr const char* kPrompt = "Enter the year to be added or edited:     ";
constexpr const char* kNoRecords = "No yearly records found for locatity MNOQ.";

class YearPickerTest : public ElicTest {
protected:
    void SetUp() override {
        ElicTest::SetUp();
        Settings.Locality = "MNOQ";
        CurrentLocalityText = "MNOQ";
        WorkingYear = 1990;
    }
    // Fits years of four digits, because std::to_string adds no leading zero: 999 would give
    // MNOQ999.ZMS, not MNOQ0999.ZMS.
    void ExpectAccepted(int year) {
        EXPECT_EQ(RunFlag, -1) << year;
        EXPECT_EQ(WorkingYear, year);
        EXPECT_EQ(FileNameText, "MNOQ" + std::to_string(year) + ".ZMS");
        EXPECT_TRUE(ScriptDone()) << year;
    }
};

TEST_F(YearPickerTest, TypedYearsAreCheckedAgainstTheUsualRange) {
    struct Case {
        const char* keys;  // after the "no records" notice
        int year;          // 0: withdrawn
        bool asked;        // "for sure?" was asked
    };
    // Years from 1950 to 2020 pass unasked, and the cases stand on both sides of each limit.
    // Answering n or <Esc> to the question returns to the year field rather than withdrawing, so a
    // further <Esc> or another year must follow.
    const Case cases[] = {
        {"1950<Enter>", 1950, false},
        {"2020<Enter>", 2020, false},
        {"1949<Enter>y", 1949, true},
        {"2021<Enter>Y", 2021, true},
        {"1949<Enter>n<Esc>", 0, true},
        {"1949<Enter><Esc>1955<Enter>", 1955, true},
        {"<Esc>", 0, false},
    };
    for (const Case& c : cases) {
        RunFlag = -1;
        // Emptied so that a withdrawn case can show that no name was set. The notice is expected
        // again in each case, as accepting a year writes no annual file.
        FileNameText.clear();
        Then([&] { EXPECT_TRUE(ShowsCentred(3, kNoRecords)) << c.keys; });
        Keys(" ");
        Then([&] {
            EXPECT_TRUE(
                ShowsAt(12, CentredColumn(kPrompt), "Enter the year to be added or edited:"));
            EXPECT_TRUE(
                ShowsAt(12, CentredColumn(kPrompt) + 38, "1990"));  // the working year first
        });
        Keys(c.keys);
        script_.tunes.clear();
        YearPicker();
        if (c.year == 0) {
            EXPECT_EQ(RunFlag, 0) << c.keys;
            EXPECT_EQ(FileNameText, "") << c.keys;
        } else {
            ExpectAccepted(c.year);
        }
        // An accepted year replaces the working year, and the next case expects 1990 in the field
        // again.
        WorkingYear = 1990;
    }
}

TEST_F(YearPickerTest, QuestionAndRefusalStandBelowThePrompt) {
    Keys(" 1582<Enter>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(13, "Too early:-  must be after 1582.  Press any key. "));
        EXPECT_EQ(Attr(13, CentredColumn("Too early")), Colours(12, 1));
    });
    Keys(" ");
    Then([&] {
        // Refusals and questions borrow row 13 from this line, so it has to be put back once they
        // are answered.
        EXPECT_TRUE(ShowsCentred(13, "-- OR --"));  // shown again for the next try
        EXPECT_TRUE(ShowsAt(17, CentredColumn("press <F1> to select from a list of existing files"),
                            "<Esc> Withdraw."));
    });
    Keys("2049<Enter>");
    Then([&] { EXPECT_TRUE(ShowsCentred(13, "Year 2049 for sure? (Y/N) ")); });
    Keys("Y");
    YearPicker();
    ExpectAccepted(2049);
}

TEST_F(YearPickerTest, TheEntryScreenIsFramedAroundTheListLine) {
    const std::string list = "press <F1> to select from a list of existing files";
    // One blank stands between the frame and the text on either side: the text starts at left + 2,
    // and the right edge is at left + its length + 3.
    const int left = CentredColumn(list) - 2;
    Keys(" ");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(8, "Record daily temperatures."));
        EXPECT_TRUE(ShowsCentred(14, list));
        EXPECT_TRUE(ShowsAt(10, left, "\xC9"));
        EXPECT_TRUE(ShowsAt(16, left + static_cast<int>(list.size()) + 3, "\xBC"));
        EXPECT_TRUE(ShowsAt(5, 30, "Current locality: MNOQ"));
    });
    Keys("<Home>");  // any other cursor or function key: the alert
    Keys("<Esc>");
    YearPicker();
    EXPECT_EQ(Played(kAlertTune), 1);
    EXPECT_EQ(RunFlag, 0);
}

TEST_F(YearPickerTest, TheFirstListOffersTheFilesOrANewYear) {
    Files({"MNOQ1991.ZMS", "MNOQ1992.ZMS", "MNOQ1993.ZMS"});
    Then([&] {
        EXPECT_TRUE(ShowsAt(
            2, 2, "   Select one of the following files --OR-- press <Esc> to enter a new year."));
        EXPECT_NE(Row(9).find("PROCEED     <Esc> ENTER A NEW YEAR"), std::string::npos);
    });
    Keys("<Down><Enter>");
    YearPicker();
    ExpectAccepted(1992);
    EXPECT_EQ(Row(2), std::string(80, ' '));  // the screen is cleared
}

// A year before 1000 keeps its four digits: the name picked is the file listed.
TEST_F(YearPickerTest, AYearBeforeOneThousandOpensItsOwnFile) {
    Files({"MNOQ0999.ZMS", "MNOQ1993.ZMS"});
    // Years are listed latest first, so <End> lands on 0999 and not on 1993.
    Keys("<End><Enter>");
    YearPicker();
    EXPECT_EQ(WorkingYear, 999);
    EXPECT_EQ(FileNameText, "MNOQ0999.ZMS");
}

TEST_F(YearPickerTest, EscInTheFirstListLeadsToTheYearThenF1BackToTheList) {
    Files({"MNOQ1991.ZMS", "MNOQ1993.ZMS"});
    // Leaving the first list is no withdrawal: the year prompt follows, and the run goes on.
    Keys("<Esc>");
    Then([&] {
        EXPECT_TRUE(ShowsAt(12, CentredColumn(kPrompt), "Enter the year to be added or edited:"));
    });
    Keys("<F1>");
    Then([&] {
        EXPECT_TRUE(ShowsAt(2, 2, "Select one of the following files."));
        EXPECT_NE(Row(9).find("PROCEED     <Esc>:WITHDRAW"), std::string::npos);
    });
    Keys("<Esc>");  // a later list withdraws
    YearPicker();
    EXPECT_EQ(RunFlag, 0);
    EXPECT_TRUE(ScriptDone());

    // The first half ended in a withdrawal and left RunFlag at 0, while ExpectAccepted wants -1.
    RunFlag = -1;
    // <Esc> leaves the first list, <F1> opens the later one, and <End> picks its last and earliest
    // year, 1991.
    Keys("<Esc><F1><End><Enter>");
    YearPicker();
    ExpectAccepted(1991);
}

TEST_F(YearPickerTest, NoRecordsNoticeBeforeTheYear) {
    Then([&] {
        EXPECT_TRUE(ShowsCentred(3, kNoRecords));
        const int column = CentredColumn("Press any key and then you can enter the year");
        EXPECT_TRUE(ShowsAt(5, column, "Press any key and then you can enter the year"));
        EXPECT_TRUE(ShowsAt(6, column, "for which you want to create a new record. "));
    });
    // The blank dismisses the first notice, and <F1> searches again and brings up the same one, so
    // the next keys need a blank of their own.
    Keys(" <F1>");
    Then([&] { EXPECT_TRUE(ShowsCentred(3, kNoRecords)); });  // F1 finds none again
    Keys(" 1993<Enter>");
    YearPicker();
    ExpectAccepted(1993);
    // Accepting a year also sets its length in days; 1993 is a common year.
    EXPECT_EQ(YearLength, 365);
}

}  // namespace
}  // namespace zemro::elic_test
