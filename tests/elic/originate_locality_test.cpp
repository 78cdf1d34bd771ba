/*
 * Plays the dialogue that originates a locality: a four-character code, a year, a confirmation,
 * and then an annual file filled with 255. SetUp makes JNCY the current locality, so a run that
 * was withdrawn or failed shows by JNCY still standing in both the settings and the displayed
 * text. Most tests queue keys and screen checks and then call OriginateLocality once for the whole
 * dialogue; the last one calls the code screen and its reader directly for the database use.
 */
#include <string>
#include <vector>

#include "core/calendar.h"
#include "elic/originate_locality.h"
#include "elic_fixture.h"

namespace zemro::elic_test {
namespace {

class OriginateTest : public ElicTest {
protected:
    void SetUp() override {
        ElicTest::SetUp();
        Settings.Locality = "JNCY";
        CurrentLocalityText = "JNCY";
    }
    // Looks at the locality and the script but not at the drive; a test that might leave a file
    // behind has to check Exists itself.
    void ExpectNothingMade() {
        EXPECT_EQ(Settings.Locality.Trimmed(), "JNCY");
        EXPECT_EQ(CurrentLocalityText, "JNCY");
        EXPECT_TRUE(ScriptDone());
    }
};

TEST_F(OriginateTest, ANewLocalityGetsItsFirstEmptyAnnualFile) {
    struct Case {
        const char* keys;
        const char* file;
        std::size_t size;
    };
    // In the second case the 1 is refused, <Left> steps back onto the x, c replaces it and d fills
    // the fourth place: ABCD. The codes differ from case to case because the files of earlier
    // cases remain, and a code with an annual file is no longer unique.
    const Case cases[] = {
        // The data-entry screen opens on the new file; Esc leaves it.
        {"mnoq<Enter>1993<Enter>Y<Esc>", "MNOQ1993.ZMS", 730},
        {"1abx<Left>cd<Enter>1992<Enter>y<Esc>", "ABCD1992.ZMS",
         732},  // a leading digit is refused
        {"W2<Enter> <End>X9<Enter>1900<Enter>Y<Esc>", "W2X91900.ZMS", 730},  // kept after a refusal
    };
    for (const Case& c : cases) {
        RunFlag = -1;
        Settings.Locality = "JNCY";
        Keys(c.keys);
        OriginateLocality();
        const std::string code = std::string(c.file).substr(0, 4);
        EXPECT_EQ(Settings.Locality.Trimmed(), code) << c.keys;
        EXPECT_EQ(CurrentLocalityText, code) << c.keys;
        EXPECT_EQ(WorkingYear, std::stoi(std::string(c.file).substr(4, 4))) << c.keys;
        EXPECT_EQ(Settings.LastAnnualFile.Trimmed(), c.file)
            << c.keys;  // left by the data-entry screen
        const std::vector<uint8_t> bytes = Host(c.file);
        // Two bytes a day: 365 * 2 = 730, and 366 * 2 = 732 for the leap year 1992. 1900 is a
        // common year in the Gregorian calendar.
        EXPECT_EQ(bytes.size(), c.size) << c.keys;
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 255), static_cast<long>(c.size)) << c.keys;
        EXPECT_TRUE(ScriptDone()) << c.keys;
    }
}

TEST_F(OriginateTest, TheScreenLeadsFromTheCodeToTheYearAndTheQuestion) {
    const std::string prompt = "Enter a unique locality name:    ";
    Then([&] {
        EXPECT_TRUE(ShowsCentred(8, "ORIGINATE A LOCALITY"));
        EXPECT_TRUE(ShowsAt(4, 30, "Current locality: JNCY"));
        EXPECT_TRUE(ShowsCentred(10, prompt));
        // The question takes 29 characters, and the four blanks after it are the field. They count
        // towards the centring, so they must stay in the prompt string.
        EXPECT_EQ(Attr(10, CentredColumn(prompt) + 29), Colours(14, 4));  // the field
        EXPECT_TRUE(ShowsAt(18, 15, "Each locality name must:"));
        EXPECT_TRUE(ShowsAt(23, 15, "Locality name USER is reserved for program parameters."));
        EXPECT_TRUE(ShowsAt(25, 2, "<Esc>:WITHDRAW"));
    });
    Keys("MNOQ<Enter>");
    const std::string year = "Enter some year for which you have daily temperatures: MNOQ    ";
    Then([&] {
        EXPECT_TRUE(ShowsCentred(10, "Locality name MNOQ is, indeed, unique."));
        EXPECT_TRUE(ShowsAt(12, CentredColumn(year),
                            "Enter some year for which you have daily temperatures: MNOQ"));
        EXPECT_TRUE(ShowsCentred(14, "Valid years: 1795 - 2050."));
    });
    // One below the lowest valid year, 1795. The blank that starts the next keys dismisses the
    // notice.
    Keys("1794<Enter>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(14, "Invalid year. Must come after 1794: Press any key. "));
    });
    Keys(" 1850<Enter>");
    // 1850 is asked about twice, first the year and then the file, while 1900 in the test above
    // needs a single Y.
    Then([&] { EXPECT_TRUE(ShowsCentred(14, "Year 1850 for sure? (Y/N): ")); });
    Keys("y");
    Then([&] {
        EXPECT_TRUE(
            ShowsCentred(14, "Am about to create a file named MNOQ1850.ZMS.   OK? (Y/N): "));
    });
    Keys("N");
    OriginateLocality();
    EXPECT_FALSE(Exists("MNOQ1850.ZMS"));
    ExpectNothingMade();
}

TEST_F(OriginateTest, RefusedCodesAreExplainedAndAskedAgain) {
    Files({"MNOQ1990.ZMS", "ABCD00ZM.DBS"});
    struct Case {
        const char* keys;
        const char* says;
    };
    const Case cases[] = {
        {"ab<Enter>", "Invalid name.  Press any key. "},
        {"<Enter>", "Invalid name.  Press any key. "},
        {"user<Enter>", "USER is a reserved name (see below).  Press any key. "},
        {"mnoq<Enter>", "MNOQ is not a unique locality name.  Press any key."},
    };
    for (const Case& c : cases) {
        // Withdrawing leaves RunFlag at 0, so it is set back to -1 for the 0 below to come from
        // this run.
        RunFlag = -1;
        Keys(c.keys);
        Then([&] { EXPECT_TRUE(ShowsCentred(12, c.says)) << c.keys; });
        Keys(" ");
        Then([&] { EXPECT_EQ(Row(12), std::string(80, ' ')) << c.keys; });
        Keys("<Esc>");
        OriginateLocality();
        EXPECT_EQ(RunFlag, 0);
        ExpectNothingMade();
    }
    // Databases alone do not make a code taken.
    RunFlag = -1;
    Keys("abcd<Enter>");
    Then([&] { EXPECT_TRUE(ShowsCentred(10, "Locality name ABCD is, indeed, unique.")); });
    Keys("<Esc>");
    OriginateLocality();
    ExpectNothingMade();
}

TEST_F(OriginateTest, AFileThatCannotBeWrittenIsReported) {
    pc::ResetDos();
    // C: is mapped anew so that creating a file fails. The code and the year are still accepted,
    // and the failure shows after the final Y. Without the mapping the rest would prove nothing,
    // hence ASSERT.
    ASSERT_EQ(pc::MapDrive('C', drive_, true), pc::kDosOk);
    Keys("MNOQ<Enter>1993<Enter>Y");
    Then([&] { EXPECT_TRUE(ShowsCentred(14, "Unable to create file C:\\MNOQ1993.ZMS.")); });
    Keys(" ");
    OriginateLocality();
    EXPECT_EQ(RunFlag, 0);
    EXPECT_FALSE(Exists("MNOQ1993.ZMS"));
    ExpectNothingMade();
}

TEST_F(OriginateTest, TheDatabaseUseAcceptsAnExistingCode) {
    Files({"MNOQ1990.ZMS"});
    ShowLocalityCodeScreen(LocalityCodeScreen::NormalsDatabase);
    EXPECT_TRUE(ShowsCentred(8, "Create a built-up database."));
    EXPECT_TRUE(ShowsAt(19, 9, "The locality name must:"));
    // USER stays reserved in this use too; the blank dismisses that refusal before the existing
    // code is typed.
    Keys("user<Enter> mnoq<Enter>");
    std::string code;
    EXPECT_TRUE(ReadLocalityCode(LocalityCodeScreen::NormalsDatabase, code));
    EXPECT_EQ(code, "MNOQ");
    // The field covers the four blanks before the two bullets.
    const std::string prompt = "Enter a new or existing locality name:     \xF9\xF9ZM.DBS";
    EXPECT_TRUE(ShowsAt(10, CentredColumn(prompt) + 39, "MNOQ\xF9\xF9"));
}

}  // namespace
}  // namespace zemro::elic_test
