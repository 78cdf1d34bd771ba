/*
 * Writes the year's readings to a text file on the emulated drive C: and checks the file's bytes,
 * the screens on the way and what is left behind when something goes wrong. SetUp fills the
 * settings and a fixture year; a test may change either before calling File, which scripts the
 * keys and runs FileYear. The result is then read from the host folder behind the drive. Recorded
 * screens show what stood there as each key was handed over, while Row() shows the screen after
 * FileYear has returned.
 */
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "lpt/year_printout.h"
#include "lpt_fixture.h"
#include "pc/dos/dos.h"
#include "year_fixture.h"

namespace zemro::lpt_test {
namespace {

// 1 January 1992 was a Wednesday: (1 + 2) % 7 = 3, which is WED. Day 366 gives 368 % 7 = 4, THU.
const char* WeekdayOf1992(int dayOfYear) {
    static const char* names[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    return names[(dayOfYear + 2) % 7];
}

// "### \ \ \ \ ##  ###   ####" filled with one day, and its line end.
std::string DayLine(int dayOfYear, const char* month, int dayOfMonth, int low, int high) {
    // Day 5 with a low of 25 and no high gives "  5 SUN JAN  5   25    -99".
    char line[80];
    std::snprintf(line, sizeof line, "%3d %s %s %2d  %3d   %4d\r\n", dayOfYear,
                  WeekdayOf1992(dayOfYear), month, dayOfMonth, low, high);
    return line;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

const std::string kRule = " " + std::string(27, '-') + "\r\n";

class YearFileTest : public PrinterFixture {
protected:
    void SetUp() override {
        PrinterFixture::SetUp();
        FixtureSettings();
        year_ = MakeFixtureYear();
    }
    // The check for leftover keys catches a question that was expected but never asked.
    void File(std::string_view keys) {
        Keys(keys);
        FileYear(year_.days, year_.summary, kAnnualPath);
        EXPECT_TRUE(front_.keys.empty()) << "keys left over: " << keys;
    }
    std::string Host(const std::string& name) const { return HostText(folder_ / name); }
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

    FixtureYear year_;
};

TEST_F(YearFileTest, FahrenheitFileLineForLine) {
    File("Y");
    const std::string text = Host("MNOQ1992.ZMF");

    // The literal is broken after \xF8 because a hex escape takes in every hex digit that follows,
    // and the F would become part of it. The same holds for the d of "days." and the C of Celsius.
    std::string start =
        "ZEMRO version 3.0, revision 1\r\n"
        "Readings at the old mill\r\n"
        "Kept by the test suite\r\n"
        "Temperatures are given in degrees Fahrenheit.\r\n"
        " -99 degrees represents a non-temperature.\r\n"
        "Day    1992     Low   High \xF8"
        "F\r\n";
    // Lows run from 21 to 51 and average 36.0. The thirty highs present would average 66.4, yet
    // the next line expects 65.5: averages come from the year's summary and aren't worked out from
    // the days.
    for (int d = 1; d <= 31; ++d) start += DayLine(d, "JAN", d, 20 + d, d == 5 ? -99 : 50 + d);
    start +=
        "  JAN AVERAGES:  36.0   65.5\r\n"
        "       812 Heating \xF8"
        "days.\r\n"
        "         0 Cooling \xF8"
        "days.\r\n" +
        kRule +
        "Day    1992     Low   High \xF8"
        "F\r\n" +
        DayLine(32, "FEB", 1, -9, 101);
    EXPECT_EQ(text.substr(0, start.size()), start);

    // Spot checks around month ends. 1992 is a leap year, so 29 February is day 31 + 29 = 60 and 1
    // April is day 92. A month without readings shows -99.0 for both averages.
    const std::string lines[] = {
        DayLine(60, "FEB", 29, 19, 129),
        "  FEB AVERAGES:   4.5  114.5\r\n         0 Heating \xF8"
        "days.\r\n",
        DayLine(61, "MAR", 1, -99, -99),
        "  MAR AVERAGES: -99.0  -99.0\r\n",
        DayLine(92, "APR", 1, 40, -99),
        "  APR AVERAGES:  40.0  -99.0\r\n        25 Heating \xF8"
        "days.\r\n",
        DayLine(366, "DEC", 31, -99, -99) + "  DEC AVERAGES: -99.0  -99.0\r\n",
    };
    for (const std::string& line : lines) EXPECT_NE(text.find(line), std::string::npos) << line;
    // 5 opening lines, 366 days and per month a heading, averages, two degree-day lines
    // and a rule.
    EXPECT_EQ(Count(text, "\n"), 431u);
    // 5 + 366 + 12 * 5 = 431; the equal counts of LF and CR LF rule out a bare LF.
    EXPECT_EQ(Count(text, "\r\n"), 431u) << "every line ends with CR LF";
    EXPECT_TRUE(text.ends_with(kRule));
}

TEST_F(YearFileTest, CelsiusFileIsNamedZmcAndHasNoDegreeDays) {
    Settings.DataInCelsius = -1;
    // 32 F and 45 F become 0 and 7.2 C, printed as 0 and 7. The changed January average of 50 F
    // must come out as 10.0.
    year_.days[1].Low = 32;
    year_.days[1].High = 45;
    year_.summary[1].LowAverage = 50.0f;
    File("Y");
    EXPECT_FALSE(pc::FileExists("C:\\MNOQ1992.ZMF"));
    const std::string text = Host("MNOQ1992.ZMC");
    EXPECT_NE(text.find("Temperatures are given in degrees Celsius.\r\n"), std::string::npos);
    EXPECT_NE(text.find("Day    1992     Low   High \xF8"
                        "C\r\n" +
                        DayLine(1, "JAN", 1, 0, 7) + DayLine(2, "JAN", 2, -6, 11)),
              std::string::npos)
        << "22 F is -5.56 C, 52 F is 11.1 C";
    EXPECT_NE(text.find("  JAN AVERAGES:  10.0   18.6\r\n" + kRule), std::string::npos);
    // The low of 25 F is -3.9 C and rounds to -4. The missing high must skip the conversion, which
    // would turn -99 into -73.
    EXPECT_NE(text.find(DayLine(5, "JAN", 5, -4, -99)), std::string::npos) << "missing stays -99";
    EXPECT_NE(text.find("  MAR AVERAGES: -99.0  -99.0\r\n"), std::string::npos);
    EXPECT_EQ(text.find("days."), std::string::npos);
    // Without the two degree-day lines each month adds three lines to its days: 5 + 366 + 12 * 3 =
    // 407.
    EXPECT_EQ(Count(text, "\r\n"), 407u);
}

TEST_F(YearFileTest, ScreensOfANewFile) {
    File("Y");
    ASSERT_EQ(front_.seen.size(), 1u);
    const std::vector<std::string>& question = front_.seen[0];
    EXPECT_EQ(question[7].substr(10, 61),
              "Am about to create ASCII file MNOQ1992.ZMF for this locality.");
    EXPECT_EQ(question[9].substr(20, 40), "The file will be approximately 12K long.");
    EXPECT_EQ(question[10].substr(24, 33),
              "Temperatures will be given in \xF8"
              "F.");
    EXPECT_EQ(question[12].substr(32, 17), "Continue? [Y/N]: ");
    EXPECT_EQ(Row(12).substr(28, 25), "Creating C:\\MNOQ1992.ZMF.");
    EXPECT_EQ(Row(14).substr(33, 12), std::string(12, '\x02'));
    EXPECT_EQ(Row(15).substr(38, 5), "DONE!");
    EXPECT_EQ(front_.Count(kBeepTune), 0);
}

// The overwrite question takes the place of the Continue one, so a single key settles it. N and
// Esc both leave the old file as it was.
TEST_F(YearFileTest, ExistingFileIsReplacedOnlyOnYes) {
    struct Case {
        std::string keys;
        bool replaced;
    };
    for (const Case& c : {Case{"N", false}, Case{"<Esc>", false}, Case{"Y", true}}) {
        SCOPED_TRACE(c.keys);
        Put("MNOQ1992.ZMF", "OLD");
        front_.seen.clear();
        front_.tunes.clear();
        File(c.keys);
        const std::string prompt = "C:\\MNOQ1992.ZMF already exists.  Overwrite it? [Y/N]: ";
        ASSERT_EQ(front_.seen.size(), 1u);
        EXPECT_EQ(front_.seen[0][12].substr(40 - prompt.size() / 2, prompt.size()), prompt);
        EXPECT_EQ(front_.tunes.front(), kBeepTune) << "a beep before the question";
        const std::string text = Host("MNOQ1992.ZMF");
        EXPECT_EQ(text == "OLD", !c.replaced);
        if (c.replaced) {
            EXPECT_TRUE(text.starts_with("ZEMRO version 3.0"));
        }
    }
}

// Y answers the overwrite question and x dismisses the message. On a POSIX host a read-only file
// can still be unlinked from a writable folder, so the refusal doesn't come from the host's own
// delete.
TEST_F(YearFileTest, FileThatCannotBeDeletedIsLeftAlone) {
    Put("MNOQ1992.ZMF", "OLD");
    ASSERT_EQ(chmod((folder_ / "MNOQ1992.ZMF").c_str(), 0444), 0);
    File("Yx");
    ASSERT_EQ(front_.seen.size(), 2u);
    const std::string message = "Cannot access C:\\MNOQ1992.ZMF. Press any key. ";
    EXPECT_EQ(front_.seen[1][12].substr(40 - message.size() / 2, message.size()), message);
    EXPECT_EQ(front_.Count(kBeepTune), 2);
    EXPECT_EQ(Host("MNOQ1992.ZMF"), "OLD");
}

TEST_F(YearFileTest, FullDiskLeavesNoHalfFileAndSaysSo) {
    pc::SetDosFault({pc::DosFault::Kind::Error, 100, pc::kDiskFull});
    File("Yx");
    ASSERT_EQ(front_.seen.size(), 2u);
    const std::string message = "Unable to create C:\\MNOQ1992.ZMF. Press any key. ";
    // The failure message stands on row 15, where DONE! would otherwise appear.
    EXPECT_EQ(front_.seen[1][15].substr(40 - message.size() / 2, message.size()), message);
    EXPECT_EQ(Row(15).find("DONE!"), std::string::npos);
    // The printer spools would lie in this folder too, so the check also relies on binding a port
    // creating no file.
    EXPECT_TRUE(std::filesystem::is_empty(folder_)) << "no file and no temporary left behind";
}

}  // namespace
}  // namespace zemro::lpt_test
