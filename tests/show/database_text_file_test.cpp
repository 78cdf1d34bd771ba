// The text file of a database: every line checked against a computation of its own from
// the database's bytes, in degrees F and C, and the ways it must not be written.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "report_fixture.h"
#include "show/database_text.h"
#include "show/day_table.h"

namespace zemro::show_test {
namespace {

// A value byte of the database in degrees F: the PlotValue over 1.6; 255 is missing.
float StoredDegrees(uint8_t byte) { return byte == 255 ? -99.0f : (byte - 72) / 1.6f; }

// -99 marks a missing value and must pass through unconverted, or it would come out as an ordinary
// temperature. The exact comparison works because the marker is assigned and not computed. Both
// scales meet at -40, hence the shift: -20 F gives 20 / 1.8 - 40 = -28.9 C.
float ToCelsius(float f) { return f == -99.0f ? f : (f + 40.0f) / 1.8f - 40.0f; }

// "###.#": the single-precision value read as seven significant digits, rounded to a
// tenth with halves away from zero, right-aligned in five columns.
std::string OneDecimal(float value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", value);
    const double read = std::strtod(digits, nullptr);
    // Works on the size without the sign, so halves go away from zero on both sides. 1.25 gives
    // 12.5 + 0.5 = 13 tenths and shows as 1.3, where a plain %.1f would commonly give 1.2. The
    // tiny addend catches halves that fall just short in binary.
    const long tenths = static_cast<long>(std::floor(std::fabs(read) * 10 + 0.5 + 1e-9));
    char field[32];
    // The sign is written separately because the whole part of a value such as -0.6 is 0 and would
    // lose it. A value that rounds to zero gets no sign, so -0.04 shows as 0.0.
    std::snprintf(field, sizeof field, "%s%ld.%ld", read < 0 && tenths != 0 ? "-" : "", tenths / 10,
                  tenths % 10);
    char aligned[32];
    std::snprintf(aligned, sizeof aligned, "%5s", field);
    return aligned;
}

// The whole text file, worked out from the bytes of the database file.
std::string ExpectedTextFile(const std::string& dbs, bool celsius, const std::vector<int>& years) {
    const char* const labels[] = {"Unsmoothed", "3-day moving", "5-day moving", "7-day moving"};
    std::string text =
        "ZEMRO version 3.0, revision 1\r\nReadings at the old mill\r\nKept by the test suite\r\n";
    text += std::string("Temperatures are given in degrees ") +
            (celsius ? "Celsius" : "Fahrenheit") + ".\r\n";
    text += " -99 degrees represents a non-temperature.\r\n";
    // The four sections follow each other in the database in this order. Their lines begin with 1,
    // 3, 5 and 7, from 2 * s + 1, so the unsmoothed values count as 1.
    for (int s = 0; s < 4; ++s) {
        text += std::string("\r\n") + labels[s] + " averages follow:\r\n";
        // 0xF8 is the degree sign in the PC's code page 437.
        text += std::string("    Day   Low   High  Median \xF8") + (celsius ? "C" : "F") + "\r\n";
        for (int d = 1; d <= 366; ++d) {
            // Each day takes four bytes and each section 366 days. Day 100 of the first section
            // starts at 4 * 99 = 396, with its low at 397 and its high at 398.
            const std::size_t at = 4 * (static_cast<std::size_t>(s) * 366 + d - 1);
            const float low = StoredDegrees(static_cast<uint8_t>(dbs[at + 1]));
            const float high = StoredDegrees(static_cast<uint8_t>(dbs[at + 2]));
            float median = -99.0f;
            // The median exists only if both ends do. It is the mean rounded to a tenth: 26.875
            // and 36.875 add up to 63.75, times 5 is 318.75, rounded 319, so 31.9. Exact halves go
            // to the even tenth here, unlike in OneDecimal.
            if (low != -99.0f && high != -99.0f)
                median = std::nearbyint((low + high) * 5.0f) / 10.0f;
            // The median is converted only after it was rounded in Fahrenheit. Converting first
            // and rounding later could change the last digit.
            const auto shown = [celsius](float f) {
                return OneDecimal(celsius ? ToCelsius(f) : f);
            };
            char line[64];
            std::snprintf(line, sizeof line, "%d  %3d  %s  %s  %s\r\n", 2 * s + 1, d,
                          shown(low).c_str(), shown(high).c_str(), shown(median).c_str());
            text += line;
        }
    }
    text += "\r\nYears represented in this database:\r\n";
    // The years keep the order they are given in and are not sorted, which is why the test below
    // passes 1991, 1933, 1990.
    for (int year : years) text += std::to_string(year) + "\r\n";
    return text;
}

class FileDatabaseTest : public ReportFixture {};

TEST_F(FileDatabaseTest, FahrenheitFileMatchesTheDatabaseBytes) {
    WriteFixtureDatabase({1991, 1933, 1990});
    // Keys are queued before the call, since FileDatabase asks its questions and returns only when
    // it is through.
    Keys("y");
    FileDatabase();
    const std::string file = HostFile("MNOQ00ZM.DBF");
    EXPECT_EQ(file, ExpectedTextFile(HostFile("MNOQ00ZM.DBS"), false, {1991, 1933, 1990}));
    // Day 100 unsmoothed has no low: -99.0 as its Low and Median.
    EXPECT_NE(file.find("1  100  -99.0  -20.0  -99.0\r\n"), std::string::npos);
    EXPECT_EQ(Row(9).find("DONE!"), 38u);  // from column 41 - 2
    EXPECT_NE(Row(8).find("Creating C:\\MNOQ00ZM.DBF."), std::string::npos);
    EXPECT_EQ(RunFlag, -1);
}

TEST_F(FileDatabaseTest, CelsiusTwinEndsInCAndConverts) {
    WriteFixtureDatabase({1991, 1933});
    // -1 stands for true here. It changes both the unit and the last letter of the file name.
    Settings.DataInCelsius = -1;
    Keys("y");
    FileDatabase();
    EXPECT_FALSE(HostExists("MNOQ00ZM.DBF"));
    const std::string file = HostFile("MNOQ00ZM.DBC");
    EXPECT_EQ(file, ExpectedTextFile(HostFile("MNOQ00ZM.DBS"), true, {1991, 1933}));
    // The literal is split because a hex escape swallows all hex digits after it, and C is one.
    EXPECT_NE(file.find("Median \xF8"
                        "C\r\n"),
              std::string::npos);
    // -20 F is -28.9 C; the missing low stays -99.0.
    EXPECT_NE(file.find("1  100  -99.0  -28.9  -99.0\r\n"), std::string::npos);
}

TEST_F(FileDatabaseTest, ExistingFileIsKeptOnNoAndReplacedOnYes) {
    WriteFixtureDatabase({1991, 1933});
    WriteHostFile("MNOQ00ZM.DBF", "old text\r\n");
    Keys("n");
    FileDatabase();
    EXPECT_NE(
        front_.seen.back()[8].find("File C:\\MNOQ00ZM.DBF already exists!  Overwrite it? [Y/N] "),
        std::string::npos);
    EXPECT_EQ(HostFile("MNOQ00ZM.DBF"), "old text\r\n");
    EXPECT_EQ(front_.Count(kBeepTune), 1);

    Keys("y");
    FileDatabase();
    EXPECT_EQ(HostFile("MNOQ00ZM.DBF").rfind("ZEMRO version 3.0, revision 1\r\n", 0), 0u);
}

TEST_F(FileDatabaseTest, FullDiskKeepsTheOldFileAndSaysSo) {
    WriteFixtureDatabase({1991, 1933});
    WriteHostFile("MNOQ00ZM.DBF", "old text\r\n");
    // The disk fills up before the first byte, after one byte and in mid-file: the 1464 day lines
    // of 29 bytes alone make over 42,000.
    for (const uint64_t after : {0ull, 1ull, 20000ull}) {
        SCOPED_TRACE("disk full after " + std::to_string(after) + " bytes");
        pc::SetDosFault({pc::DosFault::Kind::Error, after, pc::kDiskFull});
        // The y agrees to overwrite and the space answers the "Press any key" of the failure
        // message.
        Keys("y ");
        FileDatabase();
        // Lifted right after the call, so that the fault cannot reach later tests.
        pc::SetDosFault({});
        EXPECT_EQ(HostFile("MNOQ00ZM.DBF"), "old text\r\n");
        EXPECT_NE(front_.seen.back()[8].find("Cannot write C:\\MNOQ00ZM.DBF: "), std::string::npos);
        EXPECT_NE(front_.seen.back()[9].find("Press any key. "), std::string::npos);
        EXPECT_EQ(Row(9).find("DONE!"), std::string::npos);
    }
}

TEST_F(FileDatabaseTest, OldFileThatCannotBeReplacedIsKeptAndNamed) {
    WriteFixtureDatabase({1991, 1933});
    WriteHostFile("MNOQ00ZM.DBF", "old text\r\n");
    // Replacing a file by renaming needs write permission only for its folder, so the mode of the
    // old file itself has to be respected for this to be refused.
    ASSERT_EQ(chmod((folder_ / "MNOQ00ZM.DBF").c_str(), 0444), 0);
    Keys("y ");
    FileDatabase();
    const std::string message = "Cannot access C:\\MNOQ00ZM.DBF. Press any key. ";
    const auto& shown = front_.seen.back();
    // The message is centred in 80 columns: with 46 characters there are 17 blanks on each side.
    // The + 1 takes one blank off the right when the length is odd, so the row still comes to 80.
    EXPECT_EQ(shown[8], std::string(40 - message.size() / 2, ' ') + message +
                            std::string(40 - (message.size() + 1) / 2, ' '));
    EXPECT_EQ(shown[9], std::string(80, ' '));
    EXPECT_EQ(front_.Count(kBeepTune), 2);  // the overwrite question's and this one's
    EXPECT_EQ(HostFile("MNOQ00ZM.DBF"), "old text\r\n");
}

TEST_F(FileDatabaseTest, DamagedDatabaseIsReportedAndNothingWritten) {
    WriteFixtureDatabase({1991, 1933});
    const std::string good = HostFile("MNOQ00ZM.DBS");
    struct Case {
        std::string bytes;
        std::string why;
    };
    std::string badCount = good;
    // The first byte of day 11 is at offset 40. The message counts bytes from one and calls it 41,
    // just as offset 5904 below becomes 5905.
    badCount[4 * 10] = '\x05';
    std::string badYearCount = good;
    badYearCount[5904] = '\x2F';  // below 48: a negative count
    // The first cut falls within the day values. The second keeps the year count at offset 5904
    // and one byte after it, so the end of the file is tried too.
    const Case cases[] = {
        {good.substr(0, 3000), "the file is too short for a database of this program"},
        {good.substr(0, 5906), "the file is too short for a database of this program"},
        {good + std::string(400, 'x'), "the file is longer than a database of this program"},
        {badCount, "the file is damaged at byte 41: not a database of this program"},
        {badYearCount, "the file is damaged at byte 5905: its number of years is not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        WriteHostFile("MNOQ00ZM.DBS", c.bytes);
        // The single key answers the error message; no question about going on comes before it.
        Keys(" ");
        FileDatabase();
        EXPECT_FALSE(HostExists("MNOQ00ZM.DBF"));
        const auto& shown = front_.seen.back();
        EXPECT_NE(shown[10].find("Cannot read C:\\MNOQ00ZM.DBS:"), std::string::npos) << shown[10];
        EXPECT_NE(shown[11].find(c.why + "."), std::string::npos) << shown[11];
        EXPECT_NE(shown[12].find("Press any key. "), std::string::npos);
    }
    std::filesystem::remove(folder_ / "MNOQ00ZM.DBS");
    Keys(" ");
    FileDatabase();
    EXPECT_NE(front_.seen.back()[10].find("Cannot read C:\\MNOQ00ZM.DBS:"), std::string::npos);
    // Here the reason is the system's own error text, not one of the messages about damage.
    EXPECT_NE(front_.seen.back()[11].find(pc::DosErrorText(pc::kFileNotFound) + "."),
              std::string::npos);
    EXPECT_FALSE(HostExists("MNOQ00ZM.DBF"));
}

TEST_F(FileDatabaseTest, EscWhileLoadingEndsAtOnce) {
    WriteFixtureDatabase({1991, 1933});
    Keys("<Esc>");  // taken by the Esc trap while the statistics are read
    FileDatabase();
    // The flag is -1 after a completed file as well, so it does not tell whether one was written.
    EXPECT_EQ(RunFlag, -1);
    EXPECT_FALSE(HostExists("MNOQ00ZM.DBF"));
    EXPECT_TRUE(front_.keys.empty());
    EXPECT_EQ(Row(8).find("Continue?"), std::string::npos);  // no question was asked
}

}  // namespace
}  // namespace zemro::show_test
