// The monthly comparison: the tally of an annual file, the screen for few and many
// years with its keys, and the twelve-month printout's pages.
#include <functional>
#include <string>
#include <vector>

#include "report_fixture.h"
#include "show/comparison_table.h"
#include "show/monthly_comparison.h"

namespace zemro::show_test {
namespace {

constexpr uint8_t kMissing = 255;

// The bytes of an annual file: day d (1-based) gets the low and high of `day`, a value
// below -98 missing.
std::vector<uint8_t> AnnualBytes(int days, const std::function<std::pair<int, int>(int)>& day) {
    std::vector<uint8_t> bytes;
    for (int d = 1; d <= days; ++d) {
        const auto [low, high] = day(d);
        bytes.push_back(low < -98 ? kMissing : static_cast<uint8_t>(156 - low));
        bytes.push_back(high < -98 ? kMissing : static_cast<uint8_t>(156 - high));
    }
    return bytes;
}

// Every day low 30 and high 50: a mean of 40, 25 heating degree-days a day.
std::pair<int, int> Steady(int) { return {30, 50}; }

// Like Steady, but March 21 (day 80) on has nothing and April 1 (day 91) only a low of 10.
std::pair<int, int> Gappy(int d) {
    if (d >= 80 && d <= 90) return {-99, -99};
    if (d == 91) return {10, -99};
    return {30, 50};
}

TEST(TallyAnnualFile, MonthFiguresFromTheDays) {
    ComparisonYear year;
    ASSERT_TRUE(TallyAnnualFile(AnnualBytes(365, Gappy), year));
    const ComparisonMonth& january = year.Months[1];
    EXPECT_EQ(january.ExtremeHigh, 50);
    EXPECT_EQ(january.ExtremeLow, 30);
    EXPECT_EQ(january.HighAverage, 50.0f);
    EXPECT_EQ(january.LowCount, 31);
    EXPECT_EQ(january.HeatingDegreeDays, 31 * 25);
    EXPECT_EQ(january.CoolingDegreeDays, 0);
    EXPECT_EQ(year.Months[3].LowCount, 20);
    // April 1 has only a low: it counts for the lows, not for the degree-days.
    const ComparisonMonth& april = year.Months[4];
    EXPECT_EQ(april.LowCount, 30);
    EXPECT_EQ(april.HighCount, 29);
    EXPECT_EQ(april.ExtremeLow, 10);
    EXPECT_FLOAT_EQ(april.LowAverage, (10 + 29 * 30) / 30.0f);
    EXPECT_EQ(april.HeatingDegreeDays, 29 * 25);

    // A month with nothing, and a leap year's February of 29 days; means round halves
    // to even (low 64, high 67: 65.5 gives 66, one cooling degree-day).
    ComparisonYear leap;
    ASSERT_TRUE(
        TallyAnnualFile(AnnualBytes(366,
                                    [](int d) {
                                        return d <= 31 ? std::pair{-99, -99} : std::pair{64, 67};
                                    }),
                        leap));
    EXPECT_EQ(leap.Months[1].ExtremeLow, 212);
    EXPECT_EQ(leap.Months[1].ExtremeHigh, -99);
    EXPECT_EQ(leap.Months[1].LowAverage, 0.0f);
    EXPECT_EQ(leap.Months[2].LowCount, 29);
    EXPECT_EQ(leap.Months[2].CoolingDegreeDays, 29);
    EXPECT_EQ(leap.Months[3].LowCount, 31);  // March starts after the leap day
}

// A day's mean of low and high to a whole degree, halves to the even neighbour on
// either side of zero, and its degree-days (31 such days in January).
TEST(TallyAnnualFile, DayMeansRoundHalvesToEven) {
    struct Case {
        int low, high;
        int heating, cooling;  // a day's
    };
    const Case cases[] = {
        {64, 65, 1, 0},     // 64.5 -> 64
        {65, 66, 0, 1},     // 65.5 -> 66
        {66, 67, 0, 1},     // 66.5 -> 66
        {67, 68, 0, 3},     // 67.5 -> 68
        {-1, 0, 65, 0},     // -0.5 -> 0
        {-3, 0, 67, 0},     // -1.5 -> -2
        {-4, -1, 67, 0},    // -2.5 -> -2
        {-98, 155, 37, 0},  // 28.5 -> 28
    };
    for (const Case& c : cases) {
        ComparisonYear year;
        ASSERT_TRUE(TallyAnnualFile(AnnualBytes(365,
                                                [&c](int) {
                                                    return std::pair{c.low, c.high};
                                                }),
                                    year));
        EXPECT_EQ(year.Months[1].HeatingDegreeDays, 31 * c.heating) << c.low << " " << c.high;
        EXPECT_EQ(year.Months[1].CoolingDegreeDays, 31 * c.cooling) << c.low << " " << c.high;
    }
}

class CompareMonthsTest : public ReportFixture {
protected:
    // Annual files 1990, 1991, ... of the fixture locality, ticked in the picker newest
    // first as it lists them.
    void Years(int n, const std::function<std::pair<int, int>(int)>& day = Steady) {
        PickerList = {};
        for (int i = n - 1; i >= 0; --i) {
            const std::string stem = "MNOQ" + std::to_string(1990 + i);
            const std::vector<uint8_t> bytes = AnnualBytes(365, day);
            WriteHostFile(stem + ".ZMS", std::string(bytes.begin(), bytes.end()));
            NameEntry entry;
            entry.name = stem;
            entry.chosen = -1;
            entry.order = static_cast<int16_t>(PickerList.names.size());
            PickerList.names.push_back(entry);
        }
    }
    // The comparison with the keys; the screen when it asks for one more.
    std::vector<std::string> Compare(const std::string& keys) {
        Keys(keys);
        EXPECT_THROW(CompareMonths(), ScriptRanOut);
        return ScreenRows();
    }
    static std::string Cells(const std::vector<std::string>& rows, int row, int column,
                             int length) {
        return rows[row].substr(static_cast<std::size_t>(column - 1),
                                static_cast<std::size_t>(length));
    }
};

const std::string kSteadyRow = "1990     50     30      50.0    30.0       -       775";

TEST_F(CompareMonthsTest, OneYearWarnsThenShowsThreeRows) {
    Years(1);
    const auto rows = Compare(" ");
    EXPECT_NE(front_.seen[0][5].find(
                  "Expected to process more than one year. Press any key to continue."),
              std::string::npos);
    // O = 3 rows from R = 15 to U = 17; the year on the first, two empty.
    EXPECT_EQ(Cells(rows, 15, 14, 54), kSteadyRow);
    EXPECT_EQ(Cells(rows, 16, 14, 54), std::string(54, ' '));
    EXPECT_EQ(Cells(rows, 17, 14, 54), std::string(54, ' '));
    EXPECT_NE(rows[7].find("Locality: MNOQ"), std::string::npos);  // row R - 8
    EXPECT_NE(rows[8].find("COMPARISON of MONTHLY TEMPERATURES OVER TIME"), std::string::npos);
    EXPECT_NE(rows[10].find(" JANUARY \xF8"
                            "F "),
              std::string::npos);
    // "DEGREE DAYS" follows the 31 characters of "EXTREME ... AVERAGE" directly.
    EXPECT_EQ(Cells(rows, 12, 24, 43), "EXTREME    \xB3    AVERAGE    \xB3   DEGREE DAYS ");
    EXPECT_EQ(Cells(rows, 13, 14, 55),
              "YEAR \xB3  HIGH    LOW  \xB3  HIGH    LOW  \xB3 COOLING  HEATING");
    EXPECT_EQ(Cells(rows, 11, 11, 60),
              "\xC7" + std::string(7, '\xC4') + "\xC2" + std::string(15, '\xC4') + "\xC2" +
                  std::string(15, '\xC4') + "\xC2" + std::string(18, '\xC4') + "\xB6");
    // No scrolling: the arrows change the month, the units key beside the printout's.
    EXPECT_EQ(Cells(rows, 19, 13, 17), "\x19 \x18 Change month.");
    EXPECT_EQ(Cells(rows, 19, 54, 16),
              "<U> Units in \xF8"
              "C.");
    EXPECT_NE(rows[25].find("       Cutoff is set at 21 days. "), std::string::npos);
}

TEST_F(CompareMonthsTest, FourYearsStepThroughTheMonths) {
    Years(4);
    // O = 4: rows 14 to 17, newest year first; Down is the next month, Up the one before.
    auto rows = Compare("");
    EXPECT_EQ(Cells(rows, 14, 14, 4), "1993");
    EXPECT_EQ(Cells(rows, 17, 14, 4), "1990");
    const struct {
        const char* keys;
        const char* month;
    } cases[] = {{"<Down>", " FEBRUARY "},      {"<Up>", " DECEMBER "},
                 {"<Right><Right>", " MARCH "}, {"<Left>", " DECEMBER "},
                 {"<Space>", " FEBRUARY "},     {"<Enter>", " DECEMBER "},
                 {"<End>", " DECEMBER "},       {"<Down><Home>", " JANUARY "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        rows = Compare(c.keys);
        EXPECT_NE(rows[9].find(c.month), std::string::npos) << rows[9];
    }
}

TEST_F(CompareMonthsTest, ElevenYearsScroll) {
    Years(11);
    // O = 10 rows from R = 11 to U = 20, S = 1.
    auto rows = Compare("");
    EXPECT_EQ(Cells(rows, 22, 13, 17), "\x19 \x18 Scroll years.");
    EXPECT_EQ(Cells(rows, 22, 53, 17), "\x1B \x1A Change month.");
    EXPECT_EQ(Cells(rows, 23, 35, 16),
              "<U> Units in \xF8"
              "C.");
    EXPECT_EQ(Cells(rows, 11, 14, 4), "2000");
    EXPECT_EQ(Cells(rows, 20, 14, 4), "1991");
    const struct {
        const char* keys;
        const char* first;  // the year on the first row
        const char* month;
    } cases[] = {
        {"<Down>", "1999", " JANUARY "},           {"<Down><Down>", "1999", " JANUARY "},
        {"<Down><Up>", "2000", " JANUARY "},       {"<PgDn>", "1999", " JANUARY "},
        {"<PgDn><PgUp>", "2000", " JANUARY "},     {"<Right>", "2000", " FEBRUARY "},
        {"<End>", "2000", " DECEMBER "},           {"<End><End>", "1999", " DECEMBER "},
        {"<End><End><Home>", "1999", " JANUARY "}, {"<End><End><Home><Home>", "2000", " JANUARY "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        rows = Compare(c.keys);
        EXPECT_EQ(Cells(rows, 11, 14, 4), c.first);
        EXPECT_NE(rows[6].find(c.month), std::string::npos) << rows[6];
    }
    // End at December shows the last ten years: 1999 down to 1990.
    rows = Compare("<End><End>");
    EXPECT_EQ(Cells(rows, 20, 14, 4), "1990");
}

TEST_F(CompareMonthsTest, CutoffWithinOneTo28) {
    Years(2, Gappy);
    Settings.CutoffDays = 28;
    auto rows = Compare("+");
    EXPECT_NE(rows[25].find("Cutoff is set at 28 days. "), std::string::npos);
    EXPECT_EQ(front_.Count(kClickTune), 1);  // refused
    rows = Compare("-");
    EXPECT_NE(rows[25].find("Cutoff is set at 27 days. "), std::string::npos);
    EXPECT_EQ(Settings.CutoffDays, 27);

    Settings.CutoffDays = 1;
    front_.tunes.clear();
    rows = Compare("-");
    EXPECT_NE(rows[25].find("       Cutoff is set at 1 day.  "), std::string::npos);
    EXPECT_EQ(front_.Count(kClickTune), 1);
    rows = Compare("+");
    EXPECT_NE(rows[25].find("Cutoff is set at 2 days. "), std::string::npos);
}

TEST_F(CompareMonthsTest, ShortMonthShowsExtremesOnlyUnderTheCutoff) {
    Years(2, Gappy);
    Settings.CutoffDays = 21;
    // March has 20 days of data: extremes, no averages, no degree-days.
    auto rows = Compare("<Right><Right>");
    EXPECT_EQ(Cells(rows, 15, 14, 54), "1991     50     30" + std::string(36, ' '));
    // April 1 has only a low: it lowers the extreme and the average, not the degree-days.
    rows = Compare("<Right><Right><Right>");
    EXPECT_EQ(Cells(rows, 15, 14, 54), "1991     50     10      50.0    29.3       -       725");
    Settings.CutoffDays = 20;
    rows = Compare("<Right><Right>");
    EXPECT_EQ(Cells(rows, 15, 14, 54), "1991     50     30      50.0    30.0       -       500");
}

TEST_F(CompareMonthsTest, CelsiusScreenGreysAndBlanksTheDegreeDays) {
    Years(2);
    const auto rows = Compare("u");
    EXPECT_EQ(Cells(rows, 15, 14, 54),
              "1991     10     -1      10.0    -1.1" + std::string(18, ' '));
    EXPECT_NE(rows[10].find(" JANUARY \xF8"
                            "C "),
              std::string::npos);
    // The grey run is "DEGREE DAYS" itself, columns 55 to 65.
    EXPECT_EQ(pc::ScreenAttr(12, 54),
              Attr(ScreenColours.TextColour, ScreenColours.BackgroundColour));
    EXPECT_EQ(pc::ScreenAttr(12, 55), Attr(8, ScreenColours.BackgroundColour));
    EXPECT_EQ(pc::ScreenAttr(12, 65), Attr(8, ScreenColours.BackgroundColour));
    EXPECT_EQ(pc::ScreenAttr(13, 53), Attr(8, ScreenColours.BackgroundColour));
    EXPECT_EQ(Cells(rows, 19, 54, 16),
              "<U> Units in \xF8"
              "F.");
    // Back to degrees F: the headings in the text colour again.
    Compare("uu");
    EXPECT_EQ(pc::ScreenAttr(12, 55),
              Attr(ScreenColours.TextColour, ScreenColours.BackgroundColour));
}

TEST_F(CompareMonthsTest, WrongLengthFileIsNamedAndLeftOut) {
    Years(3);
    WriteHostFile("MNOQ1991.ZMS", std::string(100, '\x7A'));
    const auto rows = Compare(" ");
    const auto& notice = front_.seen[0];
    EXPECT_NE(notice[5].find("Left out, not annual files of 730 or 732 bytes:"), std::string::npos);
    EXPECT_NE(notice[7].find("MNOQ1991.ZMS (100 bytes)"), std::string::npos);
    EXPECT_EQ(Cells(rows, 15, 14, 4), "1992");
    EXPECT_EQ(Cells(rows, 16, 14, 4), "1990");
    EXPECT_EQ(Cells(rows, 17, 14, 4), "    ");
}

TEST_F(CompareMonthsTest, MoreLeftOutFilesThanRowsSayHowManyMore) {
    Years(19);
    for (int year = 1990; year <= 2006; ++year)
        WriteHostFile("MNOQ" + std::to_string(year) + ".ZMS", "short");
    Compare(" ");
    const auto& notice = front_.seen[0];
    // Newest first: 2006 down to 1993 on rows 7 to 20, and the three others counted.
    EXPECT_NE(notice[7].find("MNOQ2006.ZMS (5 bytes)"), std::string::npos);
    EXPECT_NE(notice[20].find("MNOQ1993.ZMS (5 bytes)"), std::string::npos);
    EXPECT_EQ(notice[21], std::string(33, ' ') + "... and 3 more." + std::string(32, ' '));
}

TEST_F(CompareMonthsTest, WithdrawnPrintoutLeavesNoPrintingBehind) {
    Years(4);
    FailWrite(4);
    // Esc at the fault prompt gives the printout up; the next month is drawn after it.
    const auto rows = Compare("py<Esc><Right>");
    EXPECT_NE(rows[9].find(" FEBRUARY "), std::string::npos);
    EXPECT_EQ(rows[23], std::string(80, ' '));
    EXPECT_EQ(rows[24], std::string(80, ' '));
}

TEST_F(CompareMonthsTest, EscLeavesAndEscWhileReadingWithdraws) {
    Years(3);
    Keys("<Esc>");  // trapped while the files are read
    CompareMonths();
    EXPECT_EQ(RunFlag, -1);
    EXPECT_TRUE(ComparisonTable.empty());
    EXPECT_EQ(Row(14).find("1992"), std::string::npos);  // no comparison screen

    Keys("<Right><Esc>");
    CompareMonths();
    EXPECT_TRUE(front_.keys.empty());
    EXPECT_TRUE(ComparisonTable.empty());
}

// The pages of a comparison printout: the bytes between form feeds.
std::vector<std::string> FormFeedPages(const std::string& printed) {
    std::vector<std::string> pages;
    std::size_t at = std::string("\x1b@\x1bO\x1bI\x02\r").size();
    for (std::size_t end; (end = printed.find('\f', at)) != std::string::npos; at = end + 1)
        pages.push_back(printed.substr(at, end + 1 - at));
    return pages;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(CompareMonthsTest, FourYearsPrintThreePagesOfFourMonths) {
    Years(4);
    Compare("py");
    const std::string printed = Printed();
    const std::vector<std::string> pages = FormFeedPages(printed);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(printed.size(), std::string("\x1b@\x1bO\x1bI\x02\r").size() + pages[0].size() +
                                  pages[1].size() + pages[2].size());  // no closing reset
    const std::string title =
        "\r\n\n\n" + std::string(27, ' ') + " WEATHER HISTOGRAPH FACILITY\r\n";
    EXPECT_EQ(pages[0].substr(0, title.size()), title);
    EXPECT_NE(pages[0].find("ZEMRO weather histograph facility, version 3.0, revision 1\r\n"),
              std::string::npos);
    EXPECT_EQ(pages[1].find("version 3.0"), std::string::npos);
    EXPECT_NE(pages[0].find(std::string(33, ' ') + "Locality: MNOQ\r\n"), std::string::npos);
    EXPECT_EQ(Count(pages[0],
                    " \xF8"
                    "F\r\n"),
              4u);
    EXPECT_NE(pages[1].find(std::string(36, ' ') + "MAY \xF8"
                                                   "F\r\n"),
              std::string::npos);
    // Page 1 ends without a number; page 2 is filled to 63 lines and numbered.
    EXPECT_EQ(pages[0].substr(pages[0].size() - 5), "\n\n\n\r\f");
    const std::string end2 = "\r" + std::string(63 - 59, '\n') + std::string(39, ' ') + "- 2 -\r\f";
    EXPECT_EQ(pages[1].substr(pages[1].size() - end2.size()), end2);
    const std::string block =
        std::string(11, ' ') +
        pc::Utf8ToCp437("  YEAR │  HIGH    LOW  │  HIGH    LOW  │  COOLING  HEATING\r\n");
    EXPECT_EQ(Count(pages[2], block), 4u);
    EXPECT_NE(pages[0].find(std::string(13, ' ') +
                            "1993     50     30      50.0    30.0        -       775\r\n"),
              std::string::npos);
}

TEST_F(CompareMonthsTest, FortyNineYearsTakeTwoPagesAMonth) {
    Years(49);
    Compare("py");
    const std::vector<std::string> pages = FormFeedPages(Printed());
    ASSERT_EQ(pages.size(), 24u);
    const std::string firstYear = std::string(13, ' ') + "2038";
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_EQ(Count(pages[p], std::string(13, ' ') + "20") +
                      Count(pages[p], std::string(13, ' ') + "19"),
                  p % 2 == 0 ? 26u : 23u);
        EXPECT_EQ(pages[p].find(firstYear) != std::string::npos, p % 2 == 0);
    }
    EXPECT_NE(pages[23].find("DECEMBER"), std::string::npos);
    EXPECT_NE(pages[23].find("- 24 -\r\f"), std::string::npos);
}

TEST_F(CompareMonthsTest, PrintoutFollowsTheDataUnitsNotTheScreen) {
    Years(2);
    Compare("upy");
    const std::string printed = Printed();
    EXPECT_NE(printed.find("JANUARY \xF8"
                           "F\r\n"),
              std::string::npos);
    EXPECT_NE(printed.find("    DEGREE DAYS\r\n"), std::string::npos);

    std::filesystem::remove(Spool(1));
    Settings.DataInCelsius = -1;
    Compare("py");
    const std::string celsius = Printed();
    EXPECT_NE(celsius.find("JANUARY \xF8"
                           "C\r\n"),
              std::string::npos);
    EXPECT_EQ(celsius.find("DEGREE DAYS"), std::string::npos);
    EXPECT_NE(celsius.find(std::string(13, ' ') + "1991     10     -1      10.0    -1.1\r\n"),
              std::string::npos);
}

TEST_F(CompareMonthsTest, PrintoutRoundsTenthsToEvenAndConvertsBoxesForEpson) {
    // January has four days: lows -1, 0, 0, 0 and highs 50, 50, 50, 51 (averages -0.25
    // and 50.25); the screen rounds halves away from zero, the printout to even.
    Years(2, [](int d) {
        if (d > 4) return std::pair{-99, -99};
        return std::pair{d == 1 ? -1 : 0, d == 4 ? 51 : 50};
    });
    Settings.CutoffDays = 1;
    Settings.PrinterEpson = -1;
    const auto rows = Compare("py");
    EXPECT_EQ(Cells(rows, 15, 14, 40), "1991     51     -1      50.3    -0.3    ");
    const std::string printed = Printed();
    EXPECT_NE(printed.find(std::string(13, ' ') + "1991     51     -1      50.2    -0.2"),
              std::string::npos);
    EXPECT_NE(printed.find(std::string(11, ' ') +
                           "-------------------------------------------------------"
                           "----\r\n"),
              std::string::npos);
    EXPECT_NE(printed.find(std::string(11, ' ') +
                           "       |    EXTREME    |    AVERAGE    |    DEGREE DAYS\r\n"),
              std::string::npos);
    for (const char c : printed.substr(std::string("\x1b@\x1bO\x1bx\x01\r").size())) {
        ASSERT_LT(static_cast<uint8_t>(c), 128) << "a character the Epson printer is not sent";
    }
}

}  // namespace
}  // namespace zemro::show_test
