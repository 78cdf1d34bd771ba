// zemro-import's doubt about the units given: a year whose values cannot be in them
// stops the import unless --force; and the list of days that differ from the files,
// bounded to its first 20 and a count.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "hostcmd/import_command.h"
#include "hostcmd_fixture.h"

namespace zemro {
namespace {

using hostcmd::ImportMain;

// A year of daily lows and highs as a CSV in the file's own units: each a yearly wave
// (coldest in late January) with a day-to-day wobble of +-`wobble`, whole degrees.
struct Climate {
    double lowMean, highMean, swing, wobble;
};

std::string YearCsv(int year, const Climate& c, int days = 365) {
    std::string text = "date,tmin,tmax\n";
    for (int day = 0; day < days; ++day) {
        const double season = -std::cos(2 * M_PI * (day - 20) / 365.0) * c.swing;
        const double wobble = c.wobble * std::sin(day * 2.3);
        char line[64];
        // Dates by day of a common year: enough for the months the test uses.
        static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int month = 0, left = day;
        while (left >= kMonthDays[month]) left -= kMonthDays[month++];
        std::snprintf(line, sizeof line, "%d-%02d-%02d,%.0f,%.0f\n", year, month + 1, left + 1,
                      c.lowMean + season + wobble, c.highMean + season + wobble);
        text += line;
    }
    return text;
}

class ImportUnitsTest : public fixture::HostToolTest {
protected:
    fixture::ToolRun Import(std::vector<std::string> words) {
        words.insert(words.begin(), DataDir());
        return RunTool(ImportMain, words);
    }
};

TEST_F(ImportUnitsTest, ValuesThatCannotBeInTheUnitsGivenNeedForce) {
    const Climate temperateC{5, 15, 9, 3};    // degrees C: lows -7..17, highs 3..27
    const Climate temperateF{40, 60, 18, 5};  // degrees F
    const Climate arcticF{3, 16, 28, 8};      // degrees F: lows down to -33, highs to 52
    const Climate winterF{5, 20, 10, 4};      // degrees F, only its first 90 days
    const struct {
        const char* what;
        Climate climate;
        const char* units;
        int days;
        const char* doubt;  // nullptr: imported without a word
    } cases[] = {
        {"Celsius as F", temperateC, "F", 365,
         "2001: the highs average 15.0 F and the lows lie within -7..17 F: these look like "
         "degrees C; "
         "nothing was imported (--units=C reads them so; --force imports them as given)\n"},
        {"Fahrenheit as C", temperateF, "C", 365,
         "2001: the highs average 60.0 C: these look like degrees F; "
         "nothing was imported (--units=F reads them so; --force imports them as given)\n"},
        {"Celsius as C", temperateC, "C", 365, nullptr},
        {"Fahrenheit as F", temperateF, "F", 365, nullptr},
        {"a cold station that is really Fahrenheit", arcticF, "F", 365, nullptr},
        {"a winter alone is not judged", winterF, "F", 90, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(data_);
        std::filesystem::create_directory(data_);
        const std::string csv = Write("year.csv", YearCsv(2001, c.climate, c.days));
        auto run = Import({"--code=MNOQ", std::string("--units=") + c.units, csv});
        if (!c.doubt) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(DataNames(), std::vector<std::string>{"MNOQ2001.ZMS"});
            continue;
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, std::string("zemro-import: ") + c.doubt);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(DataNames().empty());

        run = Import({"--code=MNOQ", std::string("--units=") + c.units, "--force", csv});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.rfind("zemro-import: warning: 2001: the highs average ", 0), 0u)
            << run.err;
        EXPECT_NE(run.err.find("; imported as given (--force)\n"), std::string::npos) << run.err;
        EXPECT_EQ(DataNames(), std::vector<std::string>{"MNOQ2001.ZMS"});
    }
}

// A year entered by hand and then imported with every day different: the summary lists
// the first 20 days and counts the rest.
TEST_F(ImportUnitsTest, TheListOfDifferingDaysShowsTwentyAndCountsTheRest) {
    PutDataFile("MNOQ2001.ZMS",
                fixture::AnnualBytes(std::vector<std::pair<int, int>>(365, {10, 20})));
    const std::string csv = Write("year.csv", YearCsv(2001, {40, 60, 18, 5}));
    const auto run = Import({"--code=MNOQ", "--units=F", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    const size_t head = run.out.find("Days on which the file and the import differ");
    ASSERT_NE(head, std::string::npos) << run.out;
    std::vector<std::string> lines;
    for (size_t at = run.out.find('\n', head) + 1; at < run.out.size();
         at = run.out.find('\n', at) + 1)
        lines.push_back(run.out.substr(at, run.out.find('\n', at) - at));
    ASSERT_EQ(lines.size(), 21u) << run.out;
    EXPECT_EQ(lines[0].rfind("  2001-01-01: low 10 in the file, ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[19].rfind("  2001-01-20: low 10 in the file, ", 0), 0u) << lines[19];
    EXPECT_EQ(lines[20], "  ... and 345 more days");
}

}  // namespace
}  // namespace zemro
