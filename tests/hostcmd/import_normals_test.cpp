// zemro-import --normals against the normals screen: the same normals typed in on
// "Create a built-up database." and imported from a file (NOAA's daily normals, and
// other layouts through --columns and --units) give the same database, byte for byte;
// bad rows are said with their line numbers, the summary names the columns used and
// ignored.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../elic/elic_fixture.h"
#include "build/normals_database.h"
#include "hostcmd/import_command.h"
#include "hostcmd_fixture.h"

namespace zemro {
namespace {

namespace fs = std::filesystem;

constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A year of normals in tenths of degrees F, by day of a common year: a smooth wave, so
// that no day's low is above the day before's high (the entry screen would stop to say
// so), with tenths of 0, 3, 5 and 7 to show the rounding, halves to even.
struct Normals {
    int lowTenths[366] = {}, highTenths[366] = {};
    Normals() {
        static constexpr int kTenths[4] = {0, 3, 5, 7};
        for (int day = 1; day <= 365; ++day) {
            const int wave =
                static_cast<int>(std::lround(25 * std::sin(2 * M_PI * (day - 110) / 365.0)));
            lowTenths[day] = 10 * (30 + wave) + kTenths[day % 4];
            highTenths[day] = lowTenths[day] + 150 + 10 * (day % 3);
        }
    }
    // The whole degrees F typing them in gives.
    static int Typed(int tenths) { return static_cast<int>(std::nearbyint(tenths / 10.0)); }
    static std::string Tenths(int tenths) {
        char text[16];
        std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
        return text;
    }
    static std::string MonthDay(int day) {
        int month = 1;
        while (day > kMonthDays[month]) day -= kMonthDays[month++];
        char text[8];
        std::snprintf(text, sizeof text, "%02d-%02d", month % 100, day % 100);
        return text;
    }

    // NOAA's layout: station columns, the normals with their attribute columns, other
    // elements; February 29 among the days.
    std::string Noaa() const {
        std::string text =
            "\"STATION\",\"DATE\",\"LATITUDE\",\"NAME\",\"DLY-TMAX-NORMAL\",\"DLY-TMAX-ATTRIBUTES\","
            "\"DLY-TMIN-NORMAL\",\"DLY-TMIN-ATTRIBUTES\",\"DLY-PRCP-PCTALL-GE001HI\"\n";
        for (int day = 1; day <= 365; ++day) {
            text += "\"USW00014837\",\"" + MonthDay(day) + "\",\"43.14\",\"MADISON, WI US\",\"" +
                    Tenths(highTenths[day]) + "\",\"C\",\"" + Tenths(lowTenths[day]) +
                    "\",\"C\",\"12.5\"\n";
            if (day == 59)
                text +=
                    "\"USW00014837\",\"02-29\",\"43.14\",\"MADISON, WI "
                    "US\",\"88.8\",\"C\",\"77.7\",\"C\",\"\"\n";
        }
        return text;
    }
    // Numbered columns without a header: date, a note, high, low.
    std::string Numbered() const {
        std::string text;
        for (int day = 365; day >= 1; --day)  // any order
            text += MonthDay(day) + ",x," + Tenths(highTenths[day]) + "," + Tenths(lowTenths[day]) +
                    "\n";
        return text;
    }
    // Named columns in degrees C, to two decimals.
    std::string Celsius() const {
        std::string text = "month_day,tn,tx,wind\n";
        auto value = [](int tenths) {
            char c[16];
            std::snprintf(c, sizeof c, "%.2f", (Typed(tenths) - 32) / 1.8);
            return std::string(c);
        };
        for (int day = 1; day <= 365; ++day)
            text +=
                MonthDay(day) + "," + value(lowTenths[day]) + "," + value(highTenths[day]) + ",3\n";
        return text;
    }

    // The keys that type them on the entry screen, January 1's low first.
    std::string Keys() const {
        std::string keys;
        for (int day = 1; day <= 365; ++day)
            for (const int tenths : {lowTenths[day], highTenths[day]})
                keys += std::to_string(Typed(tenths)) + "<Enter>";
        return keys;
    }
};

class ImportNormalsTest : public elic_test::ElicTest, public fixture::HostFolder {
protected:
    void SetUp() override {
        ElicTest::SetUp();
        ComputeEntryLimits();
    }

    // The database the normals screen saves for the normals typed in, over 1991..2020.
    std::vector<uint8_t> TypedDatabase(const Normals& normals) {
        Keys("ZZTP<Enter>2020<Enter>1991<Enter>y<Enter>y");
        Keys(normals.Keys() + "<F1>y<Enter><Esc>");
        RunFlag = -1;
        BuildDatabaseFromNormals();
        EXPECT_TRUE(ScriptDone());
        return Host("ZZTP00ZM.DBS");
    }

    fixture::ToolRun Import(std::vector<std::string> words) {
        words.insert(words.begin(), {"--normals", DataDir()});
        return RunTool(hostcmd::ImportMain, words);
    }
};

TEST_F(ImportNormalsTest, TheDatabaseIsTheNormalsScreensForTheSameValues) {
    const Normals normals;
    const std::vector<uint8_t> typed = TypedDatabase(normals);
    ASSERT_GT(typed.size(), 5905u);
    const struct {
        const char* layout;
        std::string text;
        std::vector<std::string> options;
        const char* columns;  // the summary's line of columns, or "" for none
    } cases[] = {
        {"NOAA",
         normals.Noaa(),
         {},
         "  columns used: DATE, DLY-TMIN-NORMAL, DLY-TMAX-NORMAL; ignored: STATION, LATITUDE, "
         "NAME, "
         "DLY-TMAX-ATTRIBUTES, DLY-TMIN-ATTRIBUTES, DLY-PRCP-PCTALL-GE001HI\n"},
        {"numbered columns", normals.Numbered(), {"--columns=1,4,3", "--units=F"}, ""},
        {"named columns in C",
         normals.Celsius(),
         {"--columns=MONTH_DAY,tn,tx", "--units=C"},
         "  columns used: month_day, tn, tx; ignored: wind\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        fs::remove_all(data_);
        fs::create_directory(data_);
        std::vector<std::string> words = {"--code=zztp", Write("normals.csv", c.text)};
        words.insert(words.end(), c.options.begin(), c.options.end());
        const auto run = Import(words);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(DataFile("ZZTP00ZM.DBS"), typed);
        EXPECT_NE(run.out.find(c.columns), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("columns used") != std::string::npos, *c.columns != '\0') << run.out;
        EXPECT_NE(run.out.find("  365 of 365 days with a normal low, 365 with a normal high\n"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(
            run.out.find("Built ZZTP00ZM.DBS from the normals of the 30 years 1991 to 2020.\n"),
            std::string::npos)
            << run.out;
    }
    // February 29 is left out, as the screen has no such day. The lines given on the
    // command line replace the default ones, which are empty in a fresh installation.
    const auto run =
        Import({"--code=ZZTP", "--caption=Madison, WI", "--credit=NOAA 1991-2020 normals",
                Write("normals.csv", normals.Noaa())});
    EXPECT_NE(run.out.find("February 29 left out"), std::string::npos) << run.out;
    EXPECT_EQ(DataNames(), (std::vector<std::string>{"ZZTP00ZM.DBS", "ZZTP01ZM.DBS"}));
    std::vector<uint8_t> expected(typed.begin(), typed.end() - 2);  // without the two empty lines
    for (const std::string line : {"Madison, WI", "NOAA 1991-2020 normals"}) {
        expected.insert(expected.end(), line.begin(), line.end());
        expected.push_back(0);
    }
    EXPECT_EQ(DataFile("ZZTP01ZM.DBS"), expected);
}

TEST_F(ImportNormalsTest, BadRowsAreSaidWithTheirLineNumbersAndSkipped) {
    const std::string csv = Write("bad.csv",
                                  "DATE,DLY-TMIN-NORMAL,DLY-TMAX-NORMAL\n"
                                  "01-01,20.0,35.0\n"
                                  "13-01,20.0,35.0\n"
                                  "02-30,20.0,35.0\n"
                                  "01-02,cold,35.0\n"
                                  "01-01,21.0,36.0\n"
                                  "01-03,20.0,200.0\n"
                                  "01-04\n"
                                  "01-05,22.0,37.0\n");
    const auto run = Import({"--code=ZZTP", "--years=1981-2010", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              csv + ":3: no such day 13-01, skipped\n" +      //
                  csv + ":4: no such day 02-30, skipped\n" +  //
                  csv + ":5: the low 'cold' is not a number, skipped\n" + csv +
                  ":6: a second row for 01-01 (the first is line 2), skipped\n" + csv +
                  ":7: the high 200.0 cannot be typed in (-98 to 156 degrees F), skipped\n" + csv +
                  ":8: only 1 columns, skipped\n");
    EXPECT_NE(run.out.find("(NOAA daily normals, 9 lines, 6 bad (skipped))"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  2 of 365 days with a normal low, 2 with a normal high\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("the 30 years 1981 to 2010"), std::string::npos) << run.out;
    const auto database = DataFile("ZZTP00ZM.DBS");
    ASSERT_GT(database.size(), 5905u);
    EXPECT_EQ(database[0], 128 + 8 + 1);    // January 1: a low and a high
    EXPECT_EQ(database[1], 20 * 1.6 + 72);  // 20 F
    EXPECT_EQ(database[4 * 1], 128);        // January 2: its row was bad
    EXPECT_EQ(database[5904], 30 + 48);
}

TEST_F(ImportNormalsTest, WhatCannotBeReadSaysSo) {
    const std::string daily = Write("daily.csv", "date,tmin,tmax\n2001-01-01,20,35\n");
    const std::string layout = Write("layout.csv", "day,lo,hi\n01-01,20,35\n");
    const std::string empty = Write("empty.csv", "DATE,DLY-TMIN-NORMAL,DLY-TMAX-NORMAL\n01-01,,\n");
    const struct {
        std::vector<std::string> words;
        int status;
        const char* says;
    } cases[] = {
        {{"--code=ZZTP", daily},
         1,
         "not NOAA daily normals (DATE, DLY-TMIN-NORMAL and DLY-TMAX-NORMAL columns)"},
        {{"--code=ZZTP", "--columns=day,lo,hi", layout}, 2, "give --units=C or --units=F"},
        {{"--code=ZZTP", "--columns=day,low,hi", "--units=F", layout},
         1,
         "no column 'low' in the header"},
        {{"--code=ZZTP", empty}, 1, "no normal lows or highs; no database was built"},
        {{"--code=ZZTP", "--years=2020-2020", layout}, 2, "--years takes FIRST-LAST"},
        {{"--code=ZZTP", "--years=1700-1750", layout}, 2, "--years takes FIRST-LAST"},
        {{"--code=USER", layout}, 2, "is not a locality code"},
        {{"--code=ZZTP", layout, daily}, 2, "one file of normals at a time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const auto run = Import(c.words);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(DataNames().empty());
    }
}

}  // namespace
}  // namespace zemro
