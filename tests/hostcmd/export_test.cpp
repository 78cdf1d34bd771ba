// zemro-export: round trips through the importer, a database's rows against its bytes,
// JSON, and damaged or missing input.
#include "hostcmd/export_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../support/killed_write.h"
#include "hostcmd/import_command.h"
#include "hostcmd/output_file.h"
#include "hostcmd_fixture.h"

namespace zemro {
namespace {

using hostcmd::ExportMain;
using hostcmd::ImportMain;

namespace fs = std::filesystem;

// The database generated at build time, beside the program; the tests read it as input and damage
// only copies of it.
fs::path SampleDatabase() {
    return fs::path(ZEMRO_PC_BINARY).parent_path() / "sample" / "MNOQ00ZM.DBS";
}

// Runs the importer and the exporter in turn on one data folder. Both helpers put the folder's
// argument ahead of the test's own words, so a test names just the files and options it is about.
class ExportTest : public fixture::HostToolTest {
protected:
    fixture::ToolRun Import(std::vector<std::string> words) {
        words.insert(words.begin(), DataDir());
        return RunTool(ImportMain, words);
    }
    fixture::ToolRun Export(std::vector<std::string> words) {
        words.insert(words.begin(), DataDir());
        return RunTool(ExportMain, words);
    }
};

TEST_F(ExportTest, AnImportedYearExportsAsItsInput) {
    std::string csv = "date,low,high\n";
    for (int day = 1; day <= 31; ++day) {
        const std::string date =
            "2000-02-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        if (day > 29) break;
        // Day 3 lacks its low and day 5 its high, giving "2000-02-03,,23" and "2000-02-05,-35,",
        // so empty fields have to survive the round trip on either side.
        csv += date + "," + (day == 3 ? "" : std::to_string(day - 40)) + "," +
               (day == 5 ? "" : std::to_string(day + 20)) + "\n";
    }
    ASSERT_EQ(Import({"--code=MNOQ", "--units=F", Write("in.csv", csv)}).status, 0);

    const auto run = Export({"MNOQ2000.ZMS"});
    ASSERT_EQ(run.status, 0) << run.err;
    const size_t february = run.out.find("2000-02-01");
    ASSERT_NE(february, std::string::npos);
    EXPECT_EQ(run.out.substr(0, 14), "date,low,high\n");
    // The export covers the whole year, so only the stretch from February 1 is compared. The 14
    // characters left out of the input are its header line with the newline.
    EXPECT_EQ(run.out.substr(february, csv.size() - 14), csv.substr(14));
    EXPECT_NE(run.out.find("\n2000-03-01,,\n"), std::string::npos);
    // One header line and a row for each day of the leap year 2000, whether it was imported or
    // not.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1 + 366);
}

// Every value an annual file holds, exported in degrees C and imported again, comes back
// as the same whole degree F.
TEST_F(ExportTest, CelsiusExportReadsBackToTheSameBytes) {
    std::vector<std::pair<int, int>> days;
    // These are 255 values, which with -99 for missing make up the 256 that a byte can hold. The
    // remaining days of the year are filled with missing pairs.
    for (int t = -98; t <= 156; ++t) days.push_back({t, t});
    days.resize(365, {-99, -99});
    const std::vector<uint8_t> bytes = fixture::AnnualBytes(days);
    PutDataFile("MNOQ2001.ZMS", bytes);

    const auto run = Export({"MNOQ2001.ZMS", "--units=C", "-o", (folder_ / "c.csv").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::vector<uint8_t> written = Bytes(folder_ / "c.csv");
    const std::string text(written.begin(), written.end());
    // -98 degrees F is -130 * 5 / 9 = -72.22 degrees C. Rounding to one decimal is off by at most
    // 0.05 degrees C, or 0.09 degrees F, so the importer still lands on the same whole degree.
    EXPECT_NE(text.find("2001-01-01,-72.2,-72.2\n"), std::string::npos);
    // 32 is the 131st value from -98, and day 131 of a common year is May 11.
    EXPECT_NE(text.find("2001-05-11,0,0\n"), std::string::npos);  // 32 degrees F

    // Without the removal, the last comparison could pass on the original file even if the import
    // wrote nothing.
    fs::remove(data_ / "MNOQ2001.ZMS");
    ASSERT_EQ(Import({"--code=MNOQ", "--units=C", (folder_ / "c.csv").string()}).status, 0);
    EXPECT_EQ(DataFile("MNOQ2001.ZMS"), bytes);
}

TEST_F(ExportTest, ADatabaseExportsItsDecodedBytes) {
    const std::vector<uint8_t> bytes = Bytes(SampleDatabase());
    // The statistics take 4 levels * 366 slots * 4 bytes = 5856 bytes and 48 more follow, so the
    // year count stands at 5904 and the years start at 5905.
    ASSERT_GT(bytes.size(), 5905u);
    const auto run = Export({SampleDatabase().string()});
    ASSERT_EQ(run.status, 0) << run.err;

    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "# MNOQ00ZM.DBS, degrees F; day 366 is February 29");
    std::getline(lines, line);
    std::string years = "# years:";
    // The count is stored with 48 added, so 29 years are the byte 77; each year is a byte counted
    // from 1795.
    for (int i = 0; i < bytes[5904] - 48; ++i)
        years += " " + std::to_string(1795 + bytes[5905 + i]);
    EXPECT_EQ(line, years);
    std::getline(lines, line);
    EXPECT_EQ(line, "# caption: Northern Wisconsin, 1964-1992 (simulated)");
    std::getline(lines, line);
    EXPECT_EQ(line.substr(0, 11), "# credit: S");
    std::getline(lines, line);
    EXPECT_EQ(
        line,
        "# columns: level: 0 unsmoothed, 1 to 3 the 3-, 5- and 7-day moving averages; "
        "day: the day slot, 1 to 365 the days of a common year, 366 February 29; "
        "low: the mean low of the slot's years; high: the mean high of the slot's years; "
        "median: the midpoint of low and high; "
        "low_count: how many day slots of the level's window had a low (0 to 7; not years); "
        "high_count: how many day slots of the level's window had a high (0 to 7; not years); "
        "month_day: the slot's date, MM-DD; temperatures in degrees F, empty where missing");
    std::getline(lines, line);
    EXPECT_EQ(line, "level,day,low,high,median,low_count,high_count,month_day");

    // A value byte b is b - 72 PlotValues, that is (b - 72) / 1.6 degrees F; 255 is missing.
    auto degrees = [](uint8_t b) {
        if (b == 255) return std::string();
        // One step is 1 / 1.6 = 0.625 degrees, so counting in thousandths keeps the expected text
        // exact. Byte 73 gives 625, padded to 0625 and then 0.625; byte 71 gives -0.625.
        std::string text = std::to_string((b - 72) * 625);  // thousandths
        const bool negative = text[0] == '-';
        if (negative) text.erase(0, 1);
        text.insert(0, std::string(text.size() < 4 ? 4 - text.size() : 0, '0'));
        text.insert(text.size() - 3, ".");
        while (text.back() == '0') text.pop_back();
        // Trailing zeros were stripped only as far as the point, so byte 88 goes from 10.000 to
        // "10." and then to 10, keeping its own zero. Byte 72 ends as a plain 0.
        if (text.back() == '.') text.pop_back();
        return (negative && text != "0" ? "-" : "") + text;
    };
    // The slots' dates: a common year's days in turn, February 29 last.
    static constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<std::string> monthDays;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= kMonthDays[month]; ++day) {
            char text[8];
            // The % 100 leaves real dates unchanged and keeps each number to two digits, so that
            // five characters and the terminator fit the buffer.
            std::snprintf(text, sizeof text, "%02d-%02d", month % 100, day % 100);
            monthDays.push_back(text);
        }
    monthDays.push_back("02-29");
    ASSERT_EQ(monthDays.size(), 366u);
    int rows = 0;
    for (int level = 0; level < 4; ++level)
        for (int slot = 1; slot <= 366; ++slot, ++rows) {
            // A slot's four bytes are the counts, the low, the high and the median. The count byte
            // holds the low count in its bottom three bits and the high count in the next three,
            // so 175 reads as 7 and 5.
            const uint8_t* cell = &bytes[4 * (366 * level + slot - 1)];
            const std::string expected =
                std::to_string(level) + "," + std::to_string(slot) + "," + degrees(cell[1]) + "," +
                degrees(cell[2]) + "," + degrees(cell[3]) + "," + std::to_string(cell[0] & 7) +
                "," + std::to_string((cell[0] >> 3) & 7) + "," + monthDays[slot - 1];
            ASSERT_TRUE(std::getline(lines, line));
            ASSERT_EQ(line, expected) << "level " << level << ", slot " << slot;
        }
    // The rows must end here; a further line would mean more than 4 * 366 = 1464 of them.
    EXPECT_FALSE(std::getline(lines, line));
    EXPECT_EQ(rows, 1464);
}

TEST_F(ExportTest, JsonCarriesTheSameValues) {
    // A high of -99 is the missing mark, which JSON has to show as null and not as a number.
    PutDataFile("MNOQ2001.ZMS",
                fixture::AnnualBytes(std::vector<std::pair<int, int>>(365, {32, -99})));
    auto run = Export({"MNOQ2001.ZMS", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 63),
              "{\"file\": \"MNOQ2001.ZMS\", \"year\": 2001, \"units\": \"F\", \"days\": [\n");
    EXPECT_NE(run.out.find("  {\"date\": \"2001-12-31\", \"low\": 32, \"high\": null}\n]}\n"),
              std::string::npos);

    run = Export({SampleDatabase().string(), "--json", "--units=C"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"caption\": \"Northern Wisconsin, 1964-1992 (simulated)\""),
              std::string::npos);
    EXPECT_NE(run.out.find(
                  ",\n \"columns\": {\"level\": \"0 unsmoothed, 1 to 3 the 3-, 5- and 7-day moving "
                  "averages\", "
                  "\"day\": "),
              std::string::npos);
    EXPECT_NE(run.out.find("\"month_day\": \"the slot's date, MM-DD\"},\n \"rows\": [\n"),
              std::string::npos);
    const struct {
        int slot;
        const char* monthDay;
    } slots[] = {{1, "01-01"}, {59, "02-28"}, {60, "03-01"}, {365, "12-31"}, {366, "02-29"}};
    // The slots on either side of the end of February show that dates follow a common year, with
    // March 1 directly after February 28 and the leap day put last.
    for (const auto& [slot, monthDay] : slots) {
        // The comma after the number keeps slot 1 from matching slot 10 or 100.
        const size_t at = run.out.find("{\"level\": 3, \"day\": " + std::to_string(slot) + ", ");
        ASSERT_NE(at, std::string::npos) << slot;
        const std::string row = run.out.substr(at, run.out.find('\n', at) - at);
        EXPECT_NE(row.find(std::string(", \"month_day\": \"") + monthDay + "\"}"),
                  std::string::npos)
            << row;
    }
    // Four lines come before the rows, each row has its own line, and one line closes the object.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4 + 1464 + 1);
}

TEST_F(ExportTest, DamagedOrMissingInputIsOneLineAndStatusOne) {
    std::vector<uint8_t> database = Bytes(SampleDatabase());
    std::vector<uint8_t> noCount = database;
    // Offset 40 is the count byte of level 0, slot 11. The message counts bytes from 1 and
    // therefore says 41.
    noCount[4 * 10] = 5;
    // 3000 bytes end inside the statistics, while the 5920 kept for the third database end inside
    // the year list, after 15 of its 29 years. Both must give the same message.
    PutDataFile("MNOQ01ZM.DBS", std::vector<uint8_t>(database.begin(), database.begin() + 3000));
    PutDataFile("MNOQ02ZM.DBS", noCount);
    PutDataFile("MNOQ03ZM.DBS", std::vector<uint8_t>(database.begin(), database.begin() + 5920));
    PutDataFile("MNOQ2000.ZMS", std::vector<uint8_t>(730, 255));
    // Its length suits a common year, so the name without a year is what makes the export fail.
    PutDataFile("STATION.ZMS", std::vector<uint8_t>(730, 255));
    const struct {
        std::vector<std::string> words;
        int status;
        const char* says;
    } cases[] = {
        {{"MNOQ01ZM.DBS"},
         1,
         "MNOQ01ZM.DBS: damaged: the file is too short for a database of this program"},
        {{"MNOQ02ZM.DBS"},
         1,
         "MNOQ02ZM.DBS: damaged: the file is damaged at byte 41: not a database of this program"},
        {{"MNOQ03ZM.DBS"},
         1,
         "MNOQ03ZM.DBS: damaged: the file is too short for a database of this program"},
        {{"MNOQ2000.ZMS"}, 1, "MNOQ2000.ZMS: damaged: 730 bytes where a year of 366 days has 732"},
        {{"STATION.ZMS"}, 1, "STATION.ZMS: the year cannot be told from the name"},
        {{"MNOQ1999.ZMS"}, 1, "MNOQ1999.ZMS: no such file"},
        {{}, 2, "no file to export"},
        {{"MNOQ2000.ZMS", "--units=K"}, 2, "--units takes F or C"},
    };
    // Status 1 stands for an input that cannot be exported and 2 for a wrong command line. The
    // case with --units=K also names a damaged file, yet the option is what gets reported.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.words));
        const auto run = Export(c.words);
        EXPECT_EQ(run.status, c.status);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix; more text may follow it.
        EXPECT_EQ(run.err.rfind(std::string("zemro-export: ") + c.says, 0), 0u) << run.err;
        if (c.status == 1) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        }
        EXPECT_EQ(run.out, "");
    }
}

// The output is replaced as the drives' files are: a kill while it is written leaves the
// old file and a temporary file of the drives' pattern, which the next export removes.
TEST_F(ExportTest, AKilledOutputLeavesTheOldFileAndTheNextExportClearsUp) {
    PutDataFile("MNOQ00ZM.DBS", Bytes(SampleDatabase()));
    const fs::path output = folder_ / "normals.csv";
    // The temporary stream closes at the end of this statement, so "old" is on the disk before the
    // child process starts.
    std::ofstream(output) << "old";
    // Lists the names with a leading dot, the form that the temporary files take beside their
    // target.
    const auto hidden = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string()[0] == '.')
                names.push_back(entry.path().filename().string());
        return names;
    };

    // The write runs in a child process, so the kill does not end the test. Its 14 bytes are more
    // than the limit of 3, so it cannot finish.
    const pid_t child = testing::RunKilledAtFileSize(3, [&] {
        std::ostringstream unused;
        std::string error;
        hostcmd::WriteOutput(output.string(), "date,low,high\n", unused, error);
    });
    ASSERT_GT(child, 0);
    EXPECT_EQ(Bytes(output), std::vector<uint8_t>({'o', 'l', 'd'}));
    const std::vector<std::string> left = hidden();
    ASSERT_EQ(left.size(), 1u);
    // The temporary name carries the target's name and the id of the process that wrote it, which
    // ties the leftover to the killed child.
    EXPECT_EQ(left[0].rfind(".normals.csv.~" + std::to_string(child) + "-", 0), 0u) << left[0];

    const auto run = Export({"MNOQ00ZM.DBS", "-o", output.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The leftover belongs to a process that has ended, and the new export has renamed or removed
    // its own temporary file, so no hidden name may remain.
    EXPECT_EQ(hidden(), std::vector<std::string>{});
    // The size shows that the real table has replaced the three old bytes.
    EXPECT_GT(Bytes(output).size(), 1000u);
}

}  // namespace
}  // namespace zemro
