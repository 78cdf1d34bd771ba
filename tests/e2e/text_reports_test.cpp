// Whole runs of ZM2D30 through "Database in ASCII (as text)." and "Compare monthly
// temperatures." on the sample data of locality MNOQ (1964 to 1993 and database 00).
#include "e2e_fixture.h"

#include <filesystem>

namespace zemro::e2e {
namespace {

class TextReportRuns : public ZemroRun {
protected:
    void InstallSample() {
        ZemroRun::InstallSample([] { Settings.CutoffDays = 21; });
    }
    std::string Spool() const { return "--lpt1=file:" + (home_.path() / "lpt1.spool").string(); }
    std::string Printed() const { return pc::testing::ReadWholeFile(home_.path() / "lpt1.spool"); }

    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(TextReportRuns, ViewTheSampleDatabase) {
    InstallSample();
    // D for the text menu, V to view; the only database is taken at once.
    ASSERT_EQ(Run("dv<Down><Up><dump first><PgUp><dump last><Esc><dump menu>mq", "ZM2D30"), 0)
        << errors_;
    const auto first = Rows("first");
    EXPECT_EQ(first[1], Centred("Contents of database MNOQ00ZM.DBS"));
    EXPECT_EQ(first[2].substr(4, 28),
              " UNSMOOTHED AVERAGES in \xF8"
              "F  ");
    EXPECT_EQ(first[5].substr(2, 5), "   1 ");
    EXPECT_EQ(first[22].substr(11, 11), "Box 1 of 88");
    // The basis years of the sample database, 1992 down to 1964, beside the days.
    EXPECT_EQ(first[5].substr(37, 4), "1992");
    EXPECT_EQ(first[5].substr(43, 4), "1975");
    EXPECT_EQ(Rows("last")[22].substr(11, 12), "Box 88 of 88");
    EXPECT_NE(Rows("menu")[8].find("FOR THIS LOCALITY:"), std::string::npos);
}

TEST_F(TextReportRuns, PrintTheSampleDatabase) {
    InstallSample();
    ASSERT_EQ(Run("dpy<wait 2><dump done>mq", Spool() + " ZM2D30"), 0) << errors_;
    const std::string printed = Printed();
    EXPECT_EQ(Count(printed, "\f"), 17u);
    EXPECT_EQ(printed.substr(printed.size() - 2), "\x1b@");  // IBM: the closing reset
    EXPECT_NE(printed.find(
                  "    1992, 1991, 1990, 1989, 1988, 1987, 1986, 1985, 1984, 1983, 1982, 1981\r\n"),
              std::string::npos);
    EXPECT_NE(printed.find("7-DAY MOVING AVERAGES in DEGREES FAHRENHEIT."), std::string::npos);
    // Back on the text menu with "Print a database in ASCII values." highlighted.
    EXPECT_NE(Rows("done")[11].find("\xD7  Print a database in ASCII values."), std::string::npos);
}

TEST_F(TextReportRuns, FileTheSampleDatabase) {
    InstallSample();
    ASSERT_EQ(Run("dfy<wait 2><dump done>mq", "ZM2D30"), 0) << errors_;
    const std::string text = File("MNOQ00ZM.DBF");
    EXPECT_EQ(text.rfind("ZEMRO version 3.0, revision 1\r\n", 0), 0u);
    EXPECT_EQ(Count(text, " averages follow:\r\n"), 4u);
    EXPECT_EQ(Count(text, "\r\n"), 5u + 4 * (3 + 366) + 2 + 29);
    EXPECT_EQ(text.substr(text.size() - 12), "1965\r\n1964\r\n");
    EXPECT_GT(text.size(), 40000u);
}

TEST_F(TextReportRuns, CompareTheSampleYears) {
    InstallSample();
    // C, Enter on the ticked list of all thirty years; July; the printout of 12 pages.
    ASSERT_EQ(
        Run("c<Enter><Right><Left><dump january><Right><Right><Right><Right><Right><Right><dump "
            "july>"
            "py<wait 2><dump printed><Esc><dump menu>q",
            Spool() + " ZM2D30"),
        0)
        << errors_;
    const auto january = Rows("january");
    EXPECT_EQ(january[2], Centred("Locality: MNOQ"));
    EXPECT_NE(january[5].find(" JANUARY \xF8"
                              "F "),
              std::string::npos);
    EXPECT_EQ(january[10].substr(13, 4), "1993");  // newest first, ten rows
    EXPECT_EQ(january[19].substr(13, 4), "1984");
    EXPECT_NE(january[21].find(" Scroll years."), std::string::npos);
    EXPECT_NE(Rows("july")[5].find(" JULY \xF8"
                                   "F "),
              std::string::npos);
    EXPECT_EQ(Count(Printed(), "\f"), 12u);  // 30 years: one month a page
    EXPECT_NE(Rows("menu")[4].find("MAIN MENU"), std::string::npos);
}

}  // namespace
}  // namespace zemro::e2e
