// The database printout as the bytes that reach the printer: page 1 with its years
// lines, the section pages, the page ends, the closing reset and a printer fault.
#include <string>
#include <vector>

#include "report_fixture.h"
#include "show/database_text.h"
#include "show/day_table.h"

namespace zemro::show_test {
namespace {

const std::string kCrLf = "\r\n";
const std::string kIbmStartup = "\x1b@\x1bO\x1bI\x02\r";
const std::string kEpsonStartup = "\x1b@\x1bO\x1bx\x01\r";
const std::string kOtherStartup = "\r\n\r\n";

std::string S(int n) { return std::string(n, ' '); }

std::string PageOne(const std::vector<std::string>& yearLines) {
    std::string page = "\n\n\n" + kCrLf;
    page += S(26) + " WEATHER HISTOGRAPH FACILITY " + kCrLf;
    page += S(11) + "ZEMRO weather histograph facility, version 3.0, revision 1" + kCrLf;
    page += kCrLf;
    page += S(17) + "Contents of database file MNOQ00ZM.DBS follows." + kCrLf;
    page += kCrLf;
    page += "Years represented in this database:" + kCrLf;
    for (const std::string& line : yearLines) page += "    " + line + kCrLf;
    page += S(10) + "\n\n" + kCrLf;
    page += S(10) + "In the tables that follow, Day 366 values are to be plugged" + kCrLf;
    page += S(10) + "in as February 29th (Day 60) on leap years only.  And then" + kCrLf;
    page += S(10) + "Days 60 through 365 become Days 61 through 366.  Day 366 is" + kCrLf;
    page += S(10) + "to be ignored on non-leap years." + kCrLf;
    const int lines = 9 + static_cast<int>(yearLines.size()) + 2 + 5;
    return page + std::string(60 - lines, '\n') + S(37) + "- 1 -\f";
}

// The pages of a printout after the start-up bytes, each ending in its form feed.
std::vector<std::string> Pages(const std::string& printed, const std::string& startup) {
    std::vector<std::string> pages;
    std::size_t at = startup.size();
    while (at < printed.size()) {
        const std::size_t end = printed.find('\f', at);
        if (end == std::string::npos) break;
        pages.push_back(printed.substr(at, end + 1 - at));
        at = end + 1;
    }
    return pages;
}

class PrintDatabaseTest : public ReportFixture {
protected:
    void Print(const std::string& keys) {
        Keys(keys);
        PrintDatabase();
        EXPECT_TRUE(front_.keys.empty());
    }
};

TEST_F(PrintDatabaseTest, OneYearPrintsSeventeenPages) {
    WriteFixtureDatabase({1991});
    Print("y");
    const std::string printed = Printed();
    ASSERT_EQ(printed.substr(0, kIbmStartup.size()), kIbmStartup);
    const std::vector<std::string> pages = Pages(printed, kIbmStartup);
    ASSERT_EQ(pages.size(), 17u);
    EXPECT_EQ(pages[0], PageOne({"1991"}));

    // Page 2: the unsmoothed days 1 to 50 and 51 to 100, one line feed before the number.
    const std::string columns = "DAY    LOW     HIGH   MEDIAN";
    std::string header = "\n\n\n" + kCrLf + S(26) + " WEATHER HISTOGRAPH FACILITY " + kCrLf +
                         S(17) + "Contents of database file MNOQ00ZM.DBS follows." + kCrLf + kCrLf +
                         S(19) + " UNSMOOTHED AVERAGES in DEGREES FAHRENHEIT." + kCrLf + S(6) +
                         columns + S(12) + columns + kCrLf;
    EXPECT_EQ(pages[1].substr(0, header.size()), header);
    const std::string first =
        pages[1].substr(header.size(), pages[1].find(kCrLf, header.size()) + 2 - header.size());
    // Day 1: -23.1 and -13.1, median -18.1; day 51: low 357 % 100 - 30 = 27, high 37.
    EXPECT_EQ(first, S(6) + "  1  -23.1    -13.1    -18.1" + S(12) +
                         " 51   26.9     36.9     31.9" + kCrLf);
    // Day 100 has no low: -99.0 for its low and its median, in the last line's right column.
    EXPECT_NE(pages[1].find("100  -99.0    -20.0    -99.0" + kCrLf + "\n" + S(37) + "- 2 -\f"),
              std::string::npos);
    // The section headings follow the pages: four of each.
    EXPECT_NE(pages[5].find("3-DAY MOVING AVERAGES in DEGREES FAHRENHEIT."), std::string::npos);
    EXPECT_NE(pages[16].find("7-DAY MOVING AVERAGES in DEGREES FAHRENHEIT."), std::string::npos);
    // The last page of a section: days 301 to 350 and, on the right, 351 to 366 only.
    const std::string& last = pages[16];
    EXPECT_NE(last.find(S(12) + "366 "), std::string::npos);
    EXPECT_EQ(last.find(S(12) + "367 "), std::string::npos);
    EXPECT_EQ(last.substr(last.size() - 44), "\n" + S(36) + "- 17 -\f");
    for (std::size_t p = 1; p < pages.size(); ++p) {
        std::size_t lines = 0;
        for (const char c : pages[p]) lines += c == '\n';
        EXPECT_EQ(lines, 60u) << "page " << p + 1;  // 59 lines and one feed
    }
    // The closing reset after the last form feed.
    EXPECT_EQ(printed.substr(printed.size() - 2), "\x1b@");
    EXPECT_EQ(Row(9).substr(32, 17), std::string(17, '\x02'));  // all sent
    EXPECT_EQ(front_.Count(kClickTune), 2);                     // the question and the end
    EXPECT_EQ(RunFlag, -1);
}

TEST_F(PrintDatabaseTest, ThirteenYearsTakeTwoLines) {
    WriteFixtureDatabase(YearsFrom1901(13));
    Print("y");
    const std::vector<std::string> pages = Pages(Printed(), kIbmStartup);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0],
              PageOne({"1901, 1902, 1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910, 1911, 1912",
                       "1913"}));
}

TEST_F(PrintDatabaseTest, ClosingResetOnlyForIbmAndEpson) {
    WriteFixtureDatabase({1991});
    struct Case {
        int16_t epson, other;
        const std::string& startup;
        bool reset;
    };
    const Case cases[] = {
        {0, 0, kIbmStartup, true}, {-1, 0, kEpsonStartup, true}, {0, -1, kOtherStartup, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startup.size());
        Settings.PrinterEpson = c.epson;
        Settings.PrinterOther = c.other;
        std::filesystem::remove(Spool(1));
        Print("y");
        const std::string printed = Printed();
        EXPECT_EQ(printed.substr(0, c.startup.size()), c.startup);
        EXPECT_EQ(Pages(printed, c.startup).size(), 17u);
        EXPECT_EQ(printed.substr(printed.size() - 2), c.reset ? "\x1b@" : "-\f");
    }
}

TEST_F(PrintDatabaseTest, FaultRetriesTheLineOrWithdraws) {
    WriteFixtureDatabase({1991});
    Print("y");
    const std::string whole = Printed();

    // The 30th write after opening fails: Enter sends it again and the printout is whole.
    std::filesystem::remove(Spool(1));
    FailWrite(30);
    Print("yx<Enter>");
    EXPECT_EQ(Printed(), whole);
    EXPECT_NE(front_.seen.back()[18].find("PRINTING FAILURE.  <Esc>:Withdraw   <Enter>:Try again"),
              std::string::npos);

    // Esc withdraws: nothing more is sent, no reset, RunFlag stays 0.
    std::filesystem::remove(Spool(1));
    FailWrite(30);
    Print("y<Esc>");
    const std::string part = Printed();
    EXPECT_LT(part.size(), whole.size());
    EXPECT_EQ(whole.substr(0, part.size()), part);
    EXPECT_EQ(RunFlag, 0);
}

TEST_F(PrintDatabaseTest, DecliningOrNoPrinter) {
    WriteFixtureDatabase({1991});
    Print("n");
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(front_.seen.back()[6].find("The printout will reflect Fahrenheit values."), 18u);
    EXPECT_NE(front_.seen.back()[4].find("(NOTICE:- The printout will be seventeen pages long.)"),
              std::string::npos);

    Bind(1, "none");
    Print("y ");
    EXPECT_EQ(RunFlag, 0);
    EXPECT_NE(front_.seen.back()[8].find("Unable to access printer LPT1. Press any key. "),
              std::string::npos);
}

}  // namespace
}  // namespace zemro::show_test
