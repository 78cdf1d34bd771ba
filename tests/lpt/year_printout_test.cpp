/*
 * Prints a fixed 1992 year through PrintYear and compares the bytes that reach the printer with
 * text composed here independently. Small builders make the expected blanks, day cells, headings
 * and rules; the fixture class queues keys, runs the printout and returns the spooled stream. A
 * test therefore changes Settings or the year first and prints afterwards, and one that prints
 * repeatedly removes the spool file between runs. Besides the layout, the tests cover the question
 * screen, the printer variants, the progress marks and failing writes.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "lpt/year_printout.h"
#include "lpt_fixture.h"
#include "year_fixture.h"

namespace zemro::lpt_test {
namespace {

const std::string kCrLf = "\r\n";
// Neither start-up sequence contains a zero byte, so building the string from a plain literal
// keeps all of it. The two differ only in the last ESC command and its argument.
const std::string kIbmStartup = std::string("\x1b@\x1bO\x1bI\x02\r");
const std::string kEpsonStartup = std::string("\x1b@\x1bO\x1bx\x01\r");

// n must not be negative: converted to an unsigned size it would ask for an enormous string and
// throw.
std::string S(int n) { return std::string(n, ' '); }

const char* WeekdayOf1992(int dayOfYear) {
    static const char* names[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    // Day 1 gives (1 + 2) % 7 = 3, WED; day 61, March 1, gives 63 % 7 = 0, SUN.
    return names[(dayOfYear + 2) % 7];  // January 1 was a Wednesday
}

// One printed day: ten blanks, day of year in 3, weekday, day of month in 2, low in 3 and
// high in 4, with the printout's spacing.
std::string Day(int dayOfYear, int dayOfMonth, const std::string& low, const std::string& high) {
    char line[80];
    // Ten blanks and 25 characters make a cell 35 wide, so two cells joined end to end fall under
    // the two halves of the heading. A value wider than its field would push the rest to the
    // right, not be cut.
    std::snprintf(line, sizeof line, "%10s%3d   %s %2d   %3s   %4s", "", dayOfYear,
                  WeekdayOf1992(dayOfYear), dayOfMonth, low.c_str(), high.c_str());
    return line;
}

std::string Heading(const std::string& gap) {
    // Each half is 25 wide, so the gap has to be exactly 10 wide, matching the blanks that lead
    // the right-hand day cell; with or without a unit mark the total stays 70.
    const std::string half = S(6) + "Day      Low   High";
    return S(10) + half + gap + half + kCrLf;
}

std::string Underline(char rule) {
    const std::string half = S(10) + std::string(25, rule);
    return half + half + kCrLf;
}

// Page 1 of the fixture year in degrees F on an IBM printer.
std::string FixturePageOne() {
    std::string page = "\n\n\n" + kCrLf;
    page += S(26) + " WEATHER HISTOGRAPH FACILITY" + kCrLf;
    page += S(11) + "ZEMRO weather histograph facility, version 3.0, revision 1" + kCrLf;
    page += kCrLf;
    // Centred lines start after 40 minus half their length, rounded down: these 17 characters get
    // 40 - 8 = 32 blanks, the 24 of the caption get 28.
    page += S(32) + "File MNOQ1992.ZMS" + kCrLf;
    page += S(28) + "Readings at the old mill" + kCrLf;
    page += S(29) + "Kept by the test suite" + kCrLf;
    page += kCrLf;
    page += S(20) + "1992 data for MNOQ in degrees Fahrenheit." + kCrLf;
    page += "\n" + kCrLf;

    // The gap literal is split after \xF8 because F is itself a hex digit and would otherwise be
    // read as part of the escape.
    page += S(34) + "JANUARY 1992" + kCrLf +
            Heading(
                "    \xF8"
                "F    ") +
            Underline('\xC4');
    // 31 days split into 1 to 16 on the left and 17 to 31 on the right, so 15 rows are full. Row 1
    // pairs day 1 (21 and 51) with day 17 (37 and 67).
    for (int k = 1; k <= 15; ++k) {
        const int right = 16 + k;
        page += Day(k, k, std::to_string(20 + k), k == 5 ? "?" : std::to_string(50 + k)) +
                Day(right, right, std::to_string(20 + right), std::to_string(50 + right)) + kCrLf;
    }
    // Day 16 has no partner, and the averages take the free right half of its row. Each average is
    // one decimal in a field of 7.
    page += Day(16, 16, "36", "66") + S(10) + "JAN AVERAGES " + "   36.0" + "   65.5" + kCrLf;
    page += S(16) + "January degree-days: 812 Heating and 0 Cooling." + kCrLf;

    page += "\r\n\n\n\n";
    page += S(34) + "FEBRUARY 1992" + kCrLf +
            Heading(
                "    \xF8"
                "F    ") +
            Underline('\xC4');
    // 29 days split after day 15, so the right half runs from 16 to 29. Row 1 pairs day 32 of the
    // year, February 1 (-9 and 101), with day 47, February 16 (6 and 116).
    for (int k = 1; k <= 14; ++k) {
        page += Day(31 + k, k, std::to_string(k - 10), std::to_string(100 + k)) +
                Day(46 + k, 15 + k, std::to_string(5 + k), std::to_string(115 + k)) + kCrLf;
    }
    // No degree-day line follows, because both of February's counts are zero.
    page += Day(46, 15, "5", "115") + S(10) + "FEB AVERAGES " + "    4.5" + "  114.5" + kCrLf;
    // 13 header + 3 + 16 rows + 1 degree-day line + 5 + 3 + 15 rows = 56 of 62 lines.
    page += std::string(6, '\n') + S(37) + "- 1 -" + "\f";
    return page;
}

// Entry 0 is a filler so that the month number is the index.
const char* const kMonthTitles[13] = {"",        "JANUARY",  "FEBRUARY", "MARCH",  "APRIL",
                                      "MAY",     "JUNE",     "JULY",     "AUGUST", "SEPTEMBER",
                                      "OCTOBER", "NOVEMBER", "DECEMBER"};

// Each piece keeps its closing form feed. Text after the last form feed is dropped, so a test that
// cares about trailing output must check the stream itself.
std::vector<std::string> Pages(const std::string& stream) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = stream.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(stream.substr(start, end + 1 - start));
    return pages;
}

// The search resumes one character after each hit, so overlapping occurrences would be counted
// too.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Pages 2 to 6 begin without the program notice and make up its line at the end.
const std::string kLaterHeader =
    "\n\n\n" + kCrLf + S(26) + " WEATHER HISTOGRAPH FACILITY" + kCrLf + kCrLf + S(32) +
    "File MNOQ1992.ZMS" + kCrLf + S(28) + "Readings at the old mill" + kCrLf + S(29) +
    "Kept by the test suite" + kCrLf + kCrLf + S(20) + "1992 data for MNOQ in degrees Fahrenheit." +
    kCrLf + "\n" + kCrLf + "\n";

class YearPrintoutTest : public PrinterFixture {
protected:
    void SetUp() override {
        PrinterFixture::SetUp();
        FixtureSettings();
        year_ = MakeFixtureYear();
    }
    // Prints the fixture year with the keys given and returns what the printer got.
    std::string Print(std::string_view keys) {
        Keys(keys);
        PrintYear(year_.days, year_.summary, kAnnualPath);
        // A leftover key means the printout asked fewer questions than the script expected, which
        // the printed bytes alone might not show.
        EXPECT_TRUE(front_.keys.empty()) << "keys left over: " << keys;
        return Printed();
    }
    // Gives the undisturbed stream as a reference for the fault tests, then removes the spool file
    // and the recorded tunes and screens so that the next run is judged only by its own.
    std::string CleanRun() {
        std::string stream = Print("Y");
        std::filesystem::remove(Spool(1));
        front_.tunes.clear();
        front_.seen.clear();
        return stream;
    }

    FixtureYear year_;
};

TEST_F(YearPrintoutTest, FirstPageByteForByte) {
    const std::string stream = Print("Y");
    // Fatal on purpose: without the start-up bytes in front, the offset below would compare the
    // wrong stretch or lie beyond the end.
    ASSERT_TRUE(stream.starts_with(kIbmStartup));
    const std::string pageOne = FixturePageOne();
    EXPECT_EQ(stream.substr(kIbmStartup.size(), pageOne.size()), pageOne);
}

TEST_F(YearPrintoutTest, SixPagesOfEqualDepthAndHeader) {
    const std::string stream = Print("Y");
    const std::vector<std::string> pages = Pages(stream.substr(kIbmStartup.size()));
    // Must stop the test on a mismatch, because the loop indexes pages up to 6.
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_TRUE(stream.ends_with("\f")) << "nothing follows the last page";
    std::size_t headerLength = 0;
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        const std::string& page = pages[p - 1];
        EXPECT_EQ(Count(page, "\n"), 62u) << "every page is filled to the same depth";
        EXPECT_TRUE(page.ends_with("\n" + S(37) + "- " + std::to_string(p) + " -\f"));
        EXPECT_EQ(Count(page, "version 3.0"), p == 1 ? 1u : 0u) << "program notice on page 1 only";
        EXPECT_NE(page.find("1992 data for MNOQ in degrees Fahrenheit.\r\n\n\r\n"),
                  std::string::npos);
        // Page p carries months 2p - 1 and 2p: page 3 has May and June.
        const std::string first = std::string(kMonthTitles[2 * p - 1]) + " 1992\r\n";
        const std::string second = std::string(kMonthTitles[2 * p]) + " 1992\r\n";
        ASSERT_NE(page.find(first), std::string::npos);
        // The 2 taken off is the CR LF, which has no printed width: \"FEBRUARY 1992\" is 13 long
        // and gets 40 - 6 = 34 blanks.
        EXPECT_NE(
            page.find("\r\n\n\n\n" + S(40 - static_cast<int>(second.size() - 2) / 2) + second),
            std::string::npos);
        // The cut falls at the month name, so the header still ends with the blanks that centre
        // it; the comparison for later pages adds the same blanks.
        const std::string header = page.substr(0, page.find(first));
        if (p == 1) headerLength = Count(header, "\n");
        EXPECT_EQ(Count(header, "\n"), headerLength) << "same number of header lines";
        if (p > 1) {
            EXPECT_EQ(header, kLaterHeader + S(40 - static_cast<int>(first.size() - 2) / 2));
        }
    }
}

TEST_F(YearPrintoutTest, MonthsWithoutDataAndHalfAverages) {
    const std::string stream = Print("Y");
    // March 1, 1992 is day 61: every field a "?", no averages in row 16.
    EXPECT_NE(stream.find(Day(61, 1, "?", "?") + Day(77, 17, "?", "?") + kCrLf), std::string::npos);
    EXPECT_NE(stream.find(Day(76, 16, "?", "?") + kCrLf + "\r\n\n\n\n"), std::string::npos)
        << "March ends with its day 16 alone";
    EXPECT_EQ(stream.find("MAR AVERAGES"), std::string::npos);
    // April: a low average but no high one; 30 days put the averages in row 15.
    EXPECT_NE(stream.find(Day(106, 15, "?", "?") + S(10) + "APR AVERAGES    40.0    ?  " + kCrLf),
              std::string::npos);
    // 30 days also split after day 16, so the right half ends in row 14. Row 15 is the first with
    // a free right half and takes the averages, leaving day 16 alone in row 16.
    EXPECT_NE(stream.find(Day(107, 16, "?", "?") + kCrLf + S(16) +
                          "April degree-days: 25 Heating and 0 Cooling." + kCrLf),
              std::string::npos);
    EXPECT_EQ(Count(stream, "degree-days:"), 2u) << "only months with degree-days get the line";
}

TEST_F(YearPrintoutTest, CelsiusAndEpsonVariants) {
    // Chosen to exercise rounding and sign in Celsius: 32 gives 0, 45 gives 7.2 and prints as 7,
    // 50.0 gives 10.0 and 31.1 gives -0.5.
    year_.days[1].Low = 32;
    year_.days[1].High = 45;
    year_.summary[1].LowAverage = 50.0f;
    year_.summary[1].HighAverage = 31.1f;
    Settings.Caption = "Readings \xCD at the old mill";
    struct Case {
        int16_t celsius, epson, other;
        std::string startup, gap, unitLine, janFirst, janAverages, caption;
        char rule;
    };
    // With neither Epson nor Other set, the IBM form applies and keeps the line-drawing and degree
    // characters. The other two replace them: the caption's \xCD becomes =, the rule becomes
    // hyphens and the unit mark becomes blanks.
    const Case cases[] = {
        {-1, 0, 0, kIbmStartup,
         "    \xF8"
         "C    ",
         "1992 data for MNOQ in degrees Celsius.", Day(1, 1, "0", "7"),
         "JAN AVERAGES    10.0   -0.5", "Readings \xCD at the old mill", '\xC4'},
        {0, -1, 0, kEpsonStartup, S(10), "1992 data for MNOQ in degrees Fahrenheit.",
         Day(1, 1, "32", "45"), "JAN AVERAGES    50.0   31.1", "Readings = at the old mill", '-'},
        {0, 0, -1, "\r\n\r\n", S(10), "1992 data for MNOQ in degrees Fahrenheit.",
         Day(1, 1, "32", "45"), "JAN AVERAGES    50.0   31.1", "Readings = at the old mill", '-'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.celsius ? "Celsius" : c.epson ? "Epson" : "Other");
        std::filesystem::remove(Spool(1));
        // All three flags are set in every pass, so none carries over from the case before.
        Settings.DataInCelsius = c.celsius;
        Settings.PrinterEpson = c.epson;
        Settings.PrinterOther = c.other;
        const std::string stream = Print("Y");
        EXPECT_TRUE(stream.starts_with(c.startup + "\n\n\n\r\n"));
        EXPECT_EQ(stream.find('\x1b') == std::string::npos, c.other != 0) << "Other gets no ESC";
        // One heading and rule for each of the twelve months.
        EXPECT_EQ(Count(stream, Heading(c.gap) + Underline(c.rule)), 12u);
        EXPECT_NE(stream.find(c.unitLine + kCrLf), std::string::npos);
        EXPECT_NE(stream.find(c.caption + kCrLf), std::string::npos);
        EXPECT_NE(stream.find(c.janFirst), std::string::npos);
        EXPECT_NE(stream.find(c.janAverages), std::string::npos);
        // In Celsius the line is left out although the summary still holds January's 812 and
        // April's 25.
        EXPECT_EQ(Count(stream, "degree-days:"), c.celsius ? 0u : 2u);
    }
}

TEST_F(YearPrintoutTest, QuestionScreenAndDeclining) {
    struct Case {
        std::string keys;
        std::string sink;  // empty: the spool file
    };
    // The third case accepts the question, but channel 1 is bound to \"none\"; the x is then taken
    // by a further wait, as Print insists that no key is left.
    const Case cases[] = {{"N", ""}, {"<Esc>", ""}, {"Yx", "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        if (!c.sink.empty()) Bind(1, c.sink);
        // Makes entry 0 the question screen of this case and not of an earlier one.
        front_.seen.clear();
        EXPECT_EQ(Print(c.keys), "");
        ASSERT_FALSE(front_.seen.empty());
        const std::vector<std::string>& screen = front_.seen[0];
        EXPECT_EQ(screen[1].substr(26, 29), " WEATHER HISTOGRAPH FACILITY ");
        EXPECT_EQ(screen[4].substr(29, 22), "Current locality: MNOQ");
        EXPECT_EQ(screen[7].substr(17, 46), "Print the current 1992 data for this locality.");
        EXPECT_EQ(screen[9].substr(18, 45), "NOTICE:- The printout will be six pages long.");
        EXPECT_EQ(screen[11].substr(19, 43), "The printout will be in degrees Fahrenheit.");
        EXPECT_EQ(screen[13].substr(32, 17), "Continue? [Y/N]: ");
        EXPECT_EQ(screen[25].substr(1, 14), "<Esc>:Withdraw");
    }
    EXPECT_EQ(WorkingYear, 1992);
    EXPECT_EQ(YearLength, 366);
}

TEST_F(YearPrintoutTest, ProgressRowsAfterTheLastPage) {
    Print("Y");
    EXPECT_EQ(Row(13).substr(35, 10), "PAGES SENT");
    // One mark for each page, centred like the text: 40 - 6 / 2 = 37. The row below it holds 16
    // marks, as a 31-day month has 16 rows, and starts at 32.
    EXPECT_EQ(Row(14).substr(37, 6), std::string(6, '\x02'));
    EXPECT_EQ(Row(15).substr(32, 16), std::string(16, '\x01')) << "December's rows all sent";
    EXPECT_EQ(front_.Count(kClickTune), 2) << "the question's click and the closing click";
    EXPECT_EQ(pc::PrinterWrite(1, "x"), pc::kBadFileNumber) << "the channel is closed";
}

// Write 5 is the third line: the program notice, after two start-up writes and the
// header's line feeds and title.
TEST_F(YearPrintoutTest, FaultOnTheThirdLineRetriesOrWithdraws) {
    const std::string clean = CleanRun();
    FailWrite(5);
    // Equality with the clean stream also shows that the retry neither repeats a line already sent
    // nor skips one.
    EXPECT_EQ(Print("Y<Enter>"), clean) << "Enter sends the failed line once more";
    ASSERT_EQ(front_.seen.size(), 2u);
    EXPECT_NE(front_.seen[1][16].find("PRINTING FAILURE."), std::string::npos);

    std::filesystem::remove(Spool(1));
    FailWrite(5);
    const std::string withdrawn = Print("Y<Esc>");
    EXPECT_EQ(withdrawn, kIbmStartup + "\n\n\n\r\n" + S(26) + " WEATHER HISTOGRAPH FACILITY\r\n")
        << "no fill, page number or form feed after a withdrawal";
    EXPECT_EQ(front_.tunes.back(), kClickTune);
}

// January's averages are write 32 and its degree-day line write 34: sent straight to the
// printer, a fault there loses them without a prompt (the script has no key for one).
TEST_F(YearPrintoutTest, FaultsOnDirectLinesAreIgnored) {
    const std::string clean = CleanRun();
    struct Case {
        int write;
        std::string lost;
    };
    // The averages are lost without their line end, which is a write of its own, while the
    // degree-day text goes together with its CR LF. The fill at the page end does not make up for
    // that line.
    const Case cases[] = {
        {32, S(10) + "JAN AVERAGES    36.0   65.5"},
        {34, S(16) + "January degree-days: 812 Heating and 0 Cooling.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        std::filesystem::remove(Spool(1));
        FailWrite(c.write);
        std::string expected = clean;
        // Each text occurs once in the stream. If it were missing, find would return npos and
        // erase would throw, so a wrong pattern cannot pass unnoticed.
        expected.erase(expected.find(c.lost), c.lost.size());
        EXPECT_EQ(Print("Y"), expected);
    }
}

}  // namespace
}  // namespace zemro::lpt_test
