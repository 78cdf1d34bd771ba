// zemro-import on small station files made here: the GHCN forms and header CSVs into
// annual files byte for byte, merging, refusals, malformed lines, dry runs and the exit
// statuses.
#include "hostcmd/import_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../edit/scripted_keys.h"
#include "core/settings.h"
#include "edit/number_field.h"
#include "hostcmd/daily_records.h"
#include "hostcmd/line_reader.h"
#include "hostcmd_fixture.h"

namespace zemro {
namespace {

using hostcmd::ImportMain;

// One GHCN value: tenths of degrees C, -9999 missing, with its quality flag.
struct GhcnValue {
    int tenths;
    // A blank is an unflagged value; any other letter makes the import count the value as flagged
    // and leave it out, as Annual() expects for 1999-06-01.
    char quality = ' ';
};

// Two years of a station, 1999 and the leap year 2000: lows and highs cycling through
// four pairs whose Fahrenheit values are known, with a low missing on 1999-01-05, the
// whole of 1999-03-10 missing, the high of 1999-06-01 flagged, a leap day of its own and
// the high of 2000-12-31 missing.
struct Station {
    // Both maps get the same keys, which GhcnCsv() relies on when it looks up the high of each low
    // with at(). Keys of eight digits sort by date, so walking a map gives the days in order.
    std::map<std::string, GhcnValue> low, high;  // by YYYYMMDD

    // Entry k of these four tables belongs together: 37.2 degrees C is 98.96 F, kept as 99, and
    // -17.8 C is -0.04 F, kept as 0. Each low must stay below the high at the same place, or the
    // import would refuse both values.
    static constexpr int kLowTenths[4] = {-400, -178, 0, 100};   // -40, 0, 32, 50 degrees F
    static constexpr int kHighTenths[4] = {250, 372, 100, 300};  //  77, 99, 50, 86 degrees F
    static constexpr int kLowF[4] = {-40, 0, 32, 50};
    static constexpr int kHighF[4] = {77, 99, 50, 86};

    Station() {
        for (int year : {1999, 2000}) {
            // The cycle starts again at pair 0 on each January 1. Annual() counts the same way, so
            // the two must be changed together.
            int k = 0;
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= DaysIn(year, month); ++day, ++k) {
                    low[Key(year, month, day)] = {kLowTenths[k % 4]};
                    high[Key(year, month, day)] = {kHighTenths[k % 4]};
                }
        }
        // From here the exceptions, written over the cycle. Each one has its counterpart in
        // Annual(), found there by its place in the year counted from 0.
        low["19990105"] = {-9999};
        low["19990310"] = high["19990310"] = {-9999};
        // The value itself stays in place and only the flag changes, so the import has to drop it
        // because of the flag and not because a number is absent.
        high["19990601"].quality = 'I';
        // February 29 is place 59 of the year and would get pair 3 of the cycle, 50 and 86 F. It
        // gets -40 and 99 F instead, which no pair of the cycle has, so a leap day lost or shifted
        // shows in the bytes.
        low["20000229"] = {-400};
        high["20000229"] = {372};
        high["20001231"] = {-9999};
    }

    static int DaysIn(int year, int month) {
        static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // Divisible by four is enough for the two years of this station, 1999 and 2000.
        return month == 2 && year % 4 == 0 ? 29 : kDays[month];
    }
    static std::string Key(int year, int month, int day) {
        char text[16];
        // The remainders bound the number of digits, so the text is eight characters and fits the
        // buffer: 1999, 3, 10 gives 19990310.
        std::snprintf(text, sizeof text, "%04d%02d%02d", year % 10000, month % 100, day % 100);
        return text;
    }

    // The expected annual file of a year: pair k of the cycle with the exceptions.
    std::vector<uint8_t> Annual(int year) const {
        // One pair of low and high in degrees F for each day, January 1 at place 0. -99 stands for
        // a missing value and becomes the byte 255, since a value is stored as 156 less the
        // degrees.
        std::vector<std::pair<int, int>> days;
        int k = 0;
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DaysIn(year, month); ++day, ++k)
                days.push_back({kLowF[k % 4], kHighF[k % 4]});
        if (year == 1999) {
            // January 5 is place 4; March 10 is place 68 (31 + 28 + 10 - 1); June 1 is place 151,
            // after the 151 days of January to May. The flagged high is expected as missing, just
            // like the absent ones.
            days[4].first = -99;
            days[68] = {-99, -99};
            days[151].second = -99;
        } else {
            // Place 59 is February 29 and place 365 is December 31, which exists because the year
            // has 366 days.
            days[59] = {-40, 99};
            days[365].second = -99;
        }
        return fixture::AnnualBytes(days);
    }

    // .dly lines: for each year and month TMIN, TMAX and a precipitation line.
    std::string Dly() const {
        std::string text;
        // Two years of twelve months with three elements give the 72 lines that the summary is
        // expected to count.
        for (int year : {1999, 2000})
            for (int month = 1; month <= 12; ++month)
                for (const char* element : {"TMIN", "PRCP", "TMAX"}) {
                    char head[32];
                    std::snprintf(head, sizeof head, "USW00094728%04d%02d%s", year, month, element);
                    text += head;
                    // A line has 31 fields whatever the month's length. Days past its end keep the
                    // -9999 set here, and the lookup below is skipped for them because the maps
                    // have no such key.
                    for (int day = 1; day <= 31; ++day) {
                        GhcnValue v{-9999};
                        const std::string key = Key(year, month, day);
                        // The element is told by its letters: an R in second place is
                        // precipitation, MI after the T the lows, anything else the highs. The
                        // 9000 of the precipitation would be 900 degrees C, so reading that line
                        // as a temperature could not go unnoticed.
                        if (day <= DaysIn(year, month))
                            v = element[1] == 'R'
                                    ? GhcnValue{9000}
                                    : (element[1] == 'M' && element[2] == 'I' ? low : high).at(key);
                        char field[16];
                        // A field is eight characters: five for the value, a blank, the quality
                        // flag and a source flag. -9999 fills its five exactly, so the fields stay
                        // aligned; a missing value has a blank for its source too.
                        std::snprintf(field, sizeof field, "%5d %c%c", v.tenths, v.quality,
                                      v.tenths == -9999 ? ' ' : '7');
                        text += field;
                    }
                    text += '\n';
                }
        return text;
    }

    // By-station CSV lines, with a snow line between the days.
    std::string GhcnCsv(bool header) const {
        // The header ends in a carriage return and line feed, the data lines in a line feed alone,
        // so the form with a header mixes both line ends.
        std::string text = header ? "ID,DATE,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBS-TIME\r\n" : "";
        for (const auto& [key, v] : low) {
            const GhcnValue h = high.at(key);
            // A missing value has no line at all here, unlike the -9999 of the .dly form. March 10
            // of 1999 is left with its snow line alone and must still come out as a missing day.
            // An unflagged low has a blank in the quality column.
            if (v.tenths != -9999)
                text += "USW00094728," + key + ",TMIN," + std::to_string(v.tenths) + ",," +
                        v.quality + ",7,\n";
            text += "USW00094728," + key + ",SNOW,9999,,,7,\n";
            // An unflagged high leaves the quality column empty where the low has a blank, and the
            // high has an observation time where the low has none. The reader has to take both
            // spellings as unflagged to give the expected bytes.
            if (h.tenths != -9999)
                text += "USW00094728," + key + ",TMAX," + std::to_string(h.tenths) + ",," +
                        (h.quality == ' ' ? std::string() : std::string(1, h.quality)) +
                        ",7,0700\n";
        }
        return text;
    }
};

class ImportTest : public fixture::HostToolTest {
protected:
    // The words are taken by value because the data folder is put in front of them; it points the
    // tool at this test's temporary folder.
    fixture::ToolRun Import(std::vector<std::string> words) {
        words.insert(words.begin(), DataDir());
        return RunTool(ImportMain, words);
    }
    // The summary row of a year: its numbers and state.
    static std::string YearRow(const std::string& out, const std::string& year) {
        // The line feed and the two blanks after the year pick out the summary row: a line about a
        // single day, such as 2001-01-01: low 20 in the file, has a hyphen there. Without such a
        // row the result is empty, so a comparison fails and shows that.
        const size_t at = out.find("\n" + year + "  ");
        return at == std::string::npos ? "" : out.substr(at + 1, out.find('\n', at + 1) - at - 1);
    }
};

TEST_F(ImportTest, TwoYearDlyGivesTheAnnualFilesByteForByte) {
    const Station station;
    // The code is given in small letters, and the files are expected under MNOQ in capitals.
    const auto run = Import({"--code=mnoq", Write("USW00094728.dly", station.Dly())});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(DataNames(), (std::vector<std::string>{"MNOQ1999.ZMS", "MNOQ2000.ZMS"}));
    EXPECT_EQ(DataFile("MNOQ1999.ZMS"), station.Annual(1999));
    EXPECT_EQ(DataFile("MNOQ2000.ZMS"), station.Annual(2000));
    // 364 days have a low or a high, which is 365 less March 10. Three days lack at least one of
    // the two: January 5, March 10 and June 1. The single 1 after the 0 is the flagged high.
    EXPECT_EQ(YearRow(run.out, "1999"),
              "1999  MNOQ1999.ZMS     364        3        0        1     0  new");
    EXPECT_EQ(YearRow(run.out, "2000"),
              "2000  MNOQ2000.ZMS     366        1        0        0     0  new");
    EXPECT_NE(run.out.find("GHCN-Daily .dly records, 72 lines"), std::string::npos) << run.out;
}

// The .dly reader keeps the value texts it has read in a table of limited size and reads
// further ones each time: ten years of lows, each value another text (far too cold to
// store), come before the two known years, which must still give their bytes.
TEST_F(ImportTest, ADlyFileOfThousandsOfDistinctValuesGivesTheSameBytes) {
    const Station station;
    std::string filler;
    // Counting down from -3000 by one gives 10 * 12 * 31 = 3720 different texts, the last -6719,
    // each exactly five characters wide. The warmest is -300 degrees C, far below the -98 F a file
    // can hold.
    int tenths = -3000;
    for (int year = 1900; year < 1910; ++year)
        for (int month = 1; month <= 12; ++month) {
            char line[400];
            int at = std::snprintf(line, sizeof line, "USW00094728%04d%02dTMIN", year, month);
            // Short months get 31 values too. The ones for days that do not exist must not be
            // counted: the row of 1904 has 366 refused values, not 372.
            for (int day = 1; day <= 31; ++day)
                at += std::snprintf(line + at, sizeof line - at, "%5d  7", tenths--);
            filler += std::string(line) + "\n";
        }
    const auto run = Import({"--code=MNOQ", Write("USW00094728.dly", filler + station.Dly())});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(DataFile("MNOQ1999.ZMS"), station.Annual(1999));
    EXPECT_EQ(DataFile("MNOQ2000.ZMS"), station.Annual(2000));
    EXPECT_EQ(YearRow(run.out, "1904"),
              "1904  MNOQ1904.ZMS       0      366      366        0     0  new");
    // A year whose values were refused throughout still gets its row and is new, with 0 days
    // stored; 1909 is a common year, so its counts are 365 where 1904 has 366.
    EXPECT_EQ(YearRow(run.out, "1909"),
              "1909  MNOQ1909.ZMS       0      365      365        0     0  new");
}

TEST_F(ImportTest, ByStationCsvPlainAndGzipGiveTheSameBytes) {
    const Station station;
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"plain", Write("USW00094728.csv", station.GhcnCsv(false))},
        {"gzip with header", WriteGzip("USW00094728.csv.gz", station.GhcnCsv(true))},
    };
    for (const auto& [form, path] : inputs) {
        SCOPED_TRACE(form);
        // The data folder is emptied for each form. With the files of the first form left in it,
        // the second import would find the same values there and its row would not say new.
        std::filesystem::remove_all(data_);
        std::filesystem::create_directory(data_);
        const auto run = Import({"--code=MNOQ", path});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("GHCN-Daily by-station CSV"), std::string::npos) << run.out;
        EXPECT_EQ(DataFile("MNOQ1999.ZMS"), station.Annual(1999));
        EXPECT_EQ(DataFile("MNOQ2000.ZMS"), station.Annual(2000));
        EXPECT_EQ(YearRow(run.out, "1999"),
                  "1999  MNOQ1999.ZMS     364        3        0        1     0  new");
    }
}

// What an annual file holds for day 1 of 2001 after importing one value.
int StoredLow(const std::vector<uint8_t>& file) {
    // The byte is 156 less the degrees, so 124 gives 32 F. An empty file, which is also what
    // reading an absent one gives, counts as a missing low.
    return file.empty() || file[0] == 255 ? -99 : 156 - file[0];
}

TEST_F(ImportTest, CelsiusDecimalsAreConvertedAsTheEntryScreenRoundsThem) {
    // (C + 40) * 1.8 - 40 in single precision, halves to even.
    const struct {
        // The halves trace as follows: 2.5 C is 42.5 * 1.8 - 40 = 36.5 and goes down to 36, while
        // 7.5 C is 45.5 and goes up to 46, the even neighbour each time. -72.2 and 68.8 C round to
        // -98 and 156 F, the two limits of what is stored.
        const char* celsius;
        int fahrenheit;
    } cases[] = {
        {"0", 32},   {"-40", -40}, {"45", 113},  {"0.3", 33},  {"-0.3", 31},   {"2.5", 36},
        {"7.5", 46}, {"12.5", 54}, {"-17.5", 0}, {"37.2", 99}, {"-72.2", -98}, {"68.8", 156},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.celsius);
        // The cases share one folder and one date, so without --replace the 32 F of the first case
        // would be kept against the later ones. The high is left empty, so no low can be refused
        // for being above it.
        const auto run = Import(
            {"--code=MNOQ", "--units=C", "--replace",
             Write("c.csv", std::string("date,tmin,tmax\n2001-01-01,") + c.celsius + ",\n")});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(StoredLow(DataFile("MNOQ2001.ZMS")), c.fahrenheit);
    }
}

// A whole Celsius value typed into the entry screen's number field and imported from a
// CSV ends up as the same stored degrees Fahrenheit.
class ImportLikeTypingTest : public edit_test::EditTest {};

TEST_F(ImportLikeTypingTest, WholeCelsiusValuesMatchTheDataEntryField) {
    // The field is told that entries are in Celsius; together with kNumberConvert in the mode it
    // hands back Fahrenheit, which is what a stored byte is compared with below.
    Settings.DataInCelsius = -1;
    std::string csv = "date,low,high\n";
    std::vector<int16_t> typed;
    // From -72 C, which is -97.6 and rounds to the lower limit of -98 F, up to 68 C, which is
    // 154.4 and gives 154 F. With the sign, the widest of these numbers takes the three characters
    // of the field.
    for (int celsius = -72; celsius <= 68; ++celsius) {
        Script(std::to_string(celsius) + "<Enter>");
        int16_t value = 0;
        int column = 10, width = 3, mode = kNumberSigned + kNumberConvert;
        NumberField(5, column, value, width, mode);
        typed.push_back(value);
        // The 141 values are spread over the Januaries of 1901 to 1905, 31 to a year. 0 C has
        // index 72 and so goes to 1903 (72 / 31 = 2), January 11 (72 % 31 = 10). The loop that
        // checks the files uses the same arithmetic.
        char line[40];
        std::snprintf(line, sizeof line, "%04d-01-%02d,%d,\n", 1901 + (celsius + 72) / 31,
                      1 + (celsius + 72) % 31, celsius);
        csv += line;
    }
    // This test derives from the entry screen's fixture and not from HostFolder, so it makes a
    // folder of its own and has to pass --data-dir itself.
    fixture::HostFolder files;
    const auto run = files.RunTool(
        ImportMain, {"--code=MNOQ", "--units=C", files.DataDir(), files.Write("c.csv", csv)});
    ASSERT_EQ(run.status, 0) << run.err;
    for (int celsius = -72; celsius <= 68; ++celsius) {
        SCOPED_TRACE(celsius);
        const int index = celsius + 72;
        const auto file = files.DataFile("MNOQ" + std::to_string(1901 + index / 31) + ".ZMS");
        ASSERT_FALSE(file.empty());
        // A day takes two bytes with the low first, so the low of January 11 is at offset 20.
        EXPECT_EQ(156 - file[2 * (index % 31)], typed[index]);
    }
}

TEST_F(ImportTest, HeaderAndColumnFormsReadTheSameDays) {
    // January 3 has no row in any of the forms and must come out as missing. January 2 and 4 have
    // one value each, so an empty field must not cost the day its other value.
    const std::vector<uint8_t> expected = fixture::AnnualBytes(
        {{30, 50}, {-99, 41}, {-99, -99}, {-5, -99}});  // the first four days of 2020; then missing
    // The forms differ in the order of the columns, in quoting (with a comma inside a name), in
    // how a date is written and in how a missing value is written, empty or NaN. With decimals,
    // 29.5 rounds to 30, 40.6 to 41 and -5.2 to -5. --columns takes date, low, high in that order,
    // and its names match whatever their case.
    const struct {
        const char* form;
        const char* text;
        std::vector<std::string> options;
    } cases[] = {
        {"tmin/tmax", "DATE,TMAX,TMIN\n2020-01-01,50,30\n2020-01-02,41,\n2020-01-04,,-5\n", {}},
        {"quoted, with a station name",
         "\"STATION\",\"NAME\",\"DATE\",\"TMAX\",\"TMIN\"\n"
         "\"X1\",\"TOWN, ST US\",\"2020-01-01\",\"50\",\"30\"\n"
         "\"X1\",\"TOWN, ST US\",\"2020-01-02\",\"41\",\"\"\n"
         "\"X1\",\"TOWN, ST US\",\"2020-01-04\",\"\",\"-5\"\n",
         {}},
        {"temp_min, times, decimals",
         "time,temp_max,temp_min\n2020-01-01T00:00,50.4,29.5\n20200102,40.6,NaN\n"
         "2020-01-04 00:00,,-5.2\n",
         {}},
        {"low/high", "Date,Low,High\n2020-01-01,30,50\n2020-01-02,,41\n2020-01-04,-5,\n", {}},
        {"numbered columns, no header",
         "2020-01-01,x,30,50\n2020-01-02,x,,41\n2020-01-04,x,-5,\n",
         {"--columns=1,3,4"}},
        {"named columns",
         "day,lo_f,hi_f\n2020-01-01,30,50\n2020-01-02,,41\n2020-01-04,-5,\n",
         {"--columns=DAY,lo_f,HI_F"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        std::filesystem::remove_all(data_);
        std::filesystem::create_directory(data_);
        std::vector<std::string> words = {"--code=MNOQ", "--units=F", Write("f.csv", c.text)};
        words.insert(words.end(), c.options.begin(), c.options.end());
        const auto run = Import(words);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const auto file = DataFile("MNOQ2020.ZMS");
        // 2020 is a leap year: 366 days of two bytes.
        ASSERT_EQ(file.size(), 732u);
        EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 8), expected);
        // After the eight bytes of the first four days, the rest of the year must be 255, the mark
        // of a missing value.
        EXPECT_EQ(std::count(file.begin() + 8, file.end(), 255), 732 - 8);
    }
}

TEST_F(ImportTest, TheSummaryNamesWhatWasReadAndWhatWasPassedOver) {
    const Station station;
    const struct {
        const char* form;
        std::string text;
        std::vector<std::string> options;
        // The columns used are listed as date, low, high, not in the file's order: the first
        // header has TMAX before TMIN. Its last comma makes a column without a name, which is not
        // listed as ignored.
        const char* parts;  // nullptr: no such line
    } cases[] = {
        {"header",
         "STATION,DATE,PRCP,TMAX,TMIN,AWND,\nX1,2020-01-01,0.1,50,30,4,\n",
         {"--units=F"},
         "    columns used: DATE, TMIN, TMAX; ignored: STATION, PRCP, AWND\n"},
        {"named columns",
         "day,lo_f,hi_f\n2020-01-01,30,50\n",
         {"--units=F", "--columns=day,lo_f,hi_f"},
         "    columns used: day, lo_f, hi_f\n"},
        {"numbered columns", "2020-01-01,x,30,50\n", {"--units=F", "--columns=1,3,4"}, nullptr},
        {".dly", station.Dly(), {}, "    elements used: TMIN, TMAX; ignored: PRCP\n"},
        {"by-station CSV",
         station.GhcnCsv(true),
         {},
         "    elements used: TMIN, TMAX; ignored: SNOW\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        std::filesystem::remove_all(data_);
        std::filesystem::create_directory(data_);
        std::vector<std::string> words = {"--code=MNOQ", "--dry-run", Write("f.txt", c.text)};
        words.insert(words.end(), c.options.begin(), c.options.end());
        const auto run = Import(words);
        ASSERT_EQ(run.status, 0) << run.err;
        // Looking for the end of the file's own line together with the names proves that the names
        // stand directly below it. With numbered columns there are no names to tell, so the words
        // must not occur anywhere.
        if (c.parts)
            EXPECT_NE(run.out.find(std::string(" lines\n") + c.parts), std::string::npos)
                << run.out;
        else EXPECT_EQ(run.out.find(" used: "), std::string::npos) << run.out;
    }
}

TEST_F(ImportTest, MergeKeepsAHandEnteredDayAndReplaceOverwritesIt) {
    // The year starts with 365 missing days, so what differs from that is either entered below or
    // imported.
    std::vector<std::pair<int, int>> days(365, {-99, -99});
    days[0] = {20, 40};   // entered by hand; the import says 30, 50
    days[1] = {-99, 45};  // a high entered, the low missing: the import fills the low
    PutDataFile("MNOQ2001.ZMS", fixture::AnnualBytes(days));
    const std::string csv =
        Write("m.csv", "date,tmin,tmax\n2001-01-01,30,50\n2001-01-02,31,51\n2001-01-03,32,52\n");

    auto run = Import({"--code=MNOQ", "--units=F", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    auto file = DataFile("MNOQ2001.ZMS");
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 6),
              fixture::AnnualBytes({{20, 40}, {31, 45}, {32, 52}}));
    // Days are counted here, not values: three values disagree, but on two days. Two days take
    // something from the import, the low of January 2 and the whole of January 3, and 362 days
    // stay incomplete.
    EXPECT_EQ(YearRow(run.out, "2001"),
              "2001  MNOQ2001.ZMS       2      362        0        0     2  changed");
    EXPECT_NE(run.out.find(
                  "2001-01-01: low 20 in the file, 30 imported, high 40 in the file, 50 imported"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("2001-01-02: high 45 in the file, 51 imported"), std::string::npos)
        << run.out;

    // The same import again finds its values already in place. The counts stay as they were,
    // values that agree still being counted, and just the state turns to unchanged.
    run = Import({"--code=MNOQ", "--units=F", csv});
    EXPECT_EQ(YearRow(run.out, "2001"),
              "2001  MNOQ2001.ZMS       2      362        0        0     2  unchanged");

    run = Import({"--code=MNOQ", "--units=F", "--replace", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    file = DataFile("MNOQ2001.ZMS");
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 6),
              fixture::AnnualBytes({{30, 50}, {31, 51}, {32, 52}}));
    // With --replace January 1 counts as imported as well, which makes 3 days, and no disagreement
    // is left to report.
    EXPECT_EQ(YearRow(run.out, "2001"),
              "2001  MNOQ2001.ZMS       3      362        0        0     0  changed");
    // Replacing changes bytes in place; the length stays that of a common year, 2 * 365.
    EXPECT_EQ(file.size(), 730u);
}

// The limits come from the byte: 156 less the degrees gives 0 for 156 F and 254 for -98 F, and 255
// is left for a missing value. A value outside them is refused alone, but a low above its high
// costs both, as neither can be told to be the right one.
TEST_F(ImportTest, ValuesTheFileCannotHoldAndLowsAboveHighsAreRefused) {
    const std::string csv =
        Write("r.csv",
              "date,low,high\n"
              "2001-01-01,-99,40\n"   // below -98 F: the low refused, the high kept
              "2001-01-02,30,157\n"   // above 156 F
              "2001-01-03,60,50\n"    // a low above its high: both refused
              "2001-01-04,-98,156\n"  // the very limits are stored
              "2001-01-05,45,45\n");
    const auto run = Import({"--code=MNOQ", "--units=F", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto file = DataFile("MNOQ2001.ZMS");
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 10),
              fixture::AnnualBytes({{-99, 40}, {30, -99}, {-99, -99}, {-98, 156}, {45, 45}}));
    // Four days keep at least one value and two of them keep both, so 365 - 2 = 363 are
    // incomplete. The four refused values are the -99, the 157 and the two of January 3.
    EXPECT_EQ(YearRow(run.out, "2001"),
              "2001  MNOQ2001.ZMS       4      363        4        0     0  new");
}

TEST_F(ImportTest, AMalformedLineIsReportedWithItsNumberAndSkipped) {
    const std::string csv = Write("bad.csv",
                                  "date,tmin,tmax\n2001-01-01,30,50\n2001-13-01,30,50\n"
                                  "2001-01-03,thirty,50\n\n2001-01-05,\"31,50\n2001-01-06,32,52\n");
    const auto run = Import({"--code=MNOQ", "--units=F", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, csv + ":3: no such date 2001-13-01 (or a year before 1583), skipped\n" +
                           csv + ":4: the low 'thirty' is not a number, skipped\n" + csv +
                           ":6: a quoted field is not closed, skipped\n");
    EXPECT_NE(run.out.find("7 lines, 3 malformed (skipped)"), std::string::npos) << run.out;
    EXPECT_EQ(YearRow(run.out, "2001"),
              "2001  MNOQ2001.ZMS       2      363        0        0     0  new");

    const std::string dly =
        Write("bad.dly", "USW00094728200101TMAX  100  7" + std::string(240, ' ') +
                             "\n"
                             "USW00094728200101TMIN  1x0  7\n");
    const auto dlyRun = Import({"--code=MNOQ", dly});
    EXPECT_EQ(dlyRun.err, dly + ":2: the value of day 1 is not a number, skipped\n");
}

// A line longer than the reader keeps is passed over, not gathered into memory: within a
// file it is one malformed line; as the first line (a file without line ends) the file is
// of no known form.
TEST_F(ImportTest, AnOverlongLineIsPassedOver) {
    // One byte more than the limit before the date is even added. The line after it must still be
    // read, and must still be numbered correctly, so the reader has to find the end of a line it
    // does not keep.
    const std::string overlong(hostcmd::kLongestLine + 1, '7');
    const std::string csv = Write("long.csv", "date,tmin,tmax\n2001-01-01,30,50\n2001-01-02," +
                                                  overlong + "\n2001-01-03,32,52\n");
    const auto run = Import({"--code=MNOQ", "--units=F", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, csv + ":3: a line of more than 1048576 bytes, skipped\n");
    EXPECT_EQ(YearRow(run.out, "2001"),
              "2001  MNOQ2001.ZMS       2      363        0        0     0  new");

    // Three megabytes without a line end, packed small by gzip. With no first line to tell the
    // form by, the whole file fails with status 1, where the overlong line inside a file above
    // left the status at 0.
    const auto endless = Import(
        {"--code=MNOQ", "--units=F", WriteGzip("endless.csv.gz", std::string(3 << 20, 'a'))});
    EXPECT_EQ(endless.status, 1);
    EXPECT_NE(endless.err.find("not a known form of daily records (a line of more than"),
              std::string::npos)
        << endless.err;
}

TEST_F(ImportTest, DryRunWritesNothing) {
    std::vector<std::pair<int, int>> days(365, {-99, -99});
    PutDataFile("MNOQ2001.ZMS", fixture::AnnualBytes(days));
    // The file's bytes are taken before the run, so that a rewrite is noticed as well as an added
    // file. One of the two years has a file and the other has none, which shows both wordings of
    // the state.
    const auto before = DataFile("MNOQ2001.ZMS");
    const std::string csv = Write("d.csv", "date,tmin,tmax\n2001-01-01,30,50\n2002-01-01,30,50\n");
    const auto run = Import({"--code=MNOQ", "--units=F", "--dry-run", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(DataNames(), std::vector<std::string>{"MNOQ2001.ZMS"});
    EXPECT_EQ(DataFile("MNOQ2001.ZMS"), before);
    EXPECT_EQ(YearRow(run.out, "2001"),
              "2001  MNOQ2001.ZMS       1      364        0        0     0  would change");
    EXPECT_EQ(YearRow(run.out, "2002"),
              "2002  MNOQ2002.ZMS       1      364        0        0     0  would be new");
    EXPECT_NE(run.out.find("Dry run: nothing was written."), std::string::npos);
}

TEST_F(ImportTest, AnExistingFileOfTheWrongLengthIsLeftAlone) {
    // A common year needs 730 bytes. A file of another length cannot be matched to days, so the
    // import must neither merge into it nor replace it, and the status says that a year was not
    // stored.
    PutDataFile("MNOQ2001.ZMS", std::vector<uint8_t>(100, 255));
    const auto run =
        Import({"--code=MNOQ", "--units=F", Write("d.csv", "date,tmin,tmax\n2001-01-01,30,50\n")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(YearRow(run.out, "2001"),
              "2001  MNOQ2001.ZMS  left alone: 100 bytes where a year of 365 days has 730");
    EXPECT_EQ(DataFile("MNOQ2001.ZMS"), std::vector<uint8_t>(100, 255));
}

TEST_F(ImportTest, UnknownFormatsAndBadUsage) {
    // Readable, but with nothing in its header to say whether the degrees are C or F; the cases
    // that are about something else therefore give --units=F, or fail before the units matter.
    const std::string good = Write("g.csv", "date,tmin,tmax\n2001-01-01,30,50\n");
    const struct {
        std::vector<std::string> words;
        // Status 2 is for a command line that has to be changed, 1 for input that cannot be
        // opened, recognised or matched to the named columns.
        int status;
        const char* says;
    } cases[] = {
        {{"--code=MNOQ", Write("n.txt", "Dear diary,\nit was cold.\n")},
         1,
         "not a known form of daily records"},
        {{"--code=MNOQ", Write("e.csv", "")}, 1, "the file is empty"},
        {{"--code=MNOQ", folder_.string() + "/none.dly"}, 1, "none.dly: No such file"},
        {{"--code=MNOQ", good}, 2, "does not say its units"},
        {{good}, 2, "--code=XXXX is needed"},
        {{"--code=1ABC", good}, 2, "'1ABC' is not a locality code"},
        {{"--code=user", "--units=F", good}, 2, "not USER"},
        {{"--code=MNOQRS", "--units=F", good}, 2, "is not a locality code"},
        {{"--code=MNOQ", "--units=K", good}, 2, "--units takes C or F"},
        {{"--code=MNOQ", "--units=F"}, 2, "no files to import"},
        {{"--code=MNOQ", "--colour=red", good}, 2, "unknown option --colour"},
        {{"--code=MNOQ", "--units=F", "--columns=1,2", good}, 2, "--columns takes three columns"},
        {{"--code=MNOQ", "--units=F", "--columns=date,lo,hi", good},
         1,
         "no column 'lo' in the header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.words));
        const auto run = Import(c.words);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The cases share one data folder, so a file written by any of them would also fail the
        // ones after it.
        EXPECT_TRUE(DataNames().empty());
    }
}

// A date given twice keeps its last values, and the file's line says how many came again.
TEST_F(ImportTest, ADateGivenAgainKeepsTheLastValuesAndIsCounted) {
    // January 1 comes three times, and not in one run. Its second and third rows bring two values
    // each, which makes the 4 counted values, and 32 and 52 are the ones that stay.
    const std::string csv = Write(
        "again.csv",
        "date,tmin,tmax\n2001-01-01,30,50\n2001-01-01,31,51\n2001-01-02,1,2\n2001-01-01,32,52\n");
    const auto run = Import({"--code=MNOQ", "--units=F", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(
        run.out.find(
            ": CSV with a date, low and high header, 5 lines, 4 values for a date already given "
            "(the last one kept)\n"),
        std::string::npos)
        << run.out;
    const std::vector<uint8_t> year = DataFile("MNOQ2001.ZMS");
    ASSERT_EQ(year.size(), 730u);
    EXPECT_EQ(year[0], 156 - 32);
    EXPECT_EQ(year[1], 156 - 52);
    // Another code keeps this import apart from the files made above. With no date repeated, the
    // remark must be missing altogether and not appear with a 0.
    const auto once = Import(
        {"--code=ABCD", "--units=F", Write("once.csv", "date,tmin,tmax\n2001-01-01,30,50\n")});
    EXPECT_EQ(once.out.find("already given"), std::string::npos) << once.out;
}

// A compressed file cut short or damaged inside is a failure, said once with its name.
TEST_F(ImportTest, ADamagedGzipFileIsAFailureNamedOnce) {
    // The lows run from 0 to 39 and the highs are 60, so no row is refused and the damage is the
    // one thing that can go wrong.
    std::string csv = "date,tmin,tmax\n";
    for (int day = 1; day <= 365; ++day)
        csv += hostcmd::DateText(2001, day) + "," + std::to_string(day % 40) + ",60\n";
    const std::vector<uint8_t> gzip = Bytes(WriteGzip("whole.csv.gz", csv));
    const std::string whole(gzip.begin(), gzip.end());
    std::string flipped = whole;
    // One byte in the middle of the compressed data is inverted. The length is unchanged, and the
    // expected message is that of the check value gzip keeps at the end of its data.
    flipped[flipped.size() / 2] = static_cast<char>(~flipped[flipped.size() / 2]);
    const struct {
        const char* name;
        // A gzip file ends in eight bytes of check value and length, so taking off 20 also removes
        // the last 12 bytes of the compressed data.
        std::string bytes;
        const char* says;
    } cases[] = {
        {"cut.csv.gz", whole.substr(0, whole.size() - 20), "cut.csv.gz: unexpected end of file"},
        {"flipped.csv.gz", flipped, "flipped.csv.gz: incorrect data check"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name, c.bytes);
        const auto run = Import({"--code=MNOQ", "--units=F", path});
        EXPECT_EQ(run.status, 1);
        // The whole error text is compared, so neither a second message nor complaints about
        // half-read lines may come with it. The path is cut back to its folder because the
        // expected words already start with the file's name.
        EXPECT_EQ(run.err, "zemro-import: " + path.substr(0, path.size() - std::strlen(c.name)) +
                               c.says + "\n");
        EXPECT_TRUE(DataNames().empty());
    }
}

TEST_F(ImportTest, BuildMakesTheNextFreeDatabaseFromTheOlderYears) {
    // The contents do not matter, just that the number is in use: the build has to go on to 01 and
    // not overwrite this file.
    PutDataFile("MNOQ00ZM.DBS", std::vector<uint8_t>(6000, 200));  // number 00 is taken
    std::string csv = "date,tmin,tmax\n";
    for (int year : {1990, 1991, 1992})
        for (int day = 1; day <= 28; ++day) {
            // The lows are 30, 40 and 0, with highs 20 degrees above. 1992 is far colder than the
            // others, so if the current year were mixed into the averages, the slot checked below
            // would come out wrong.
            const int low = year == 1990 ? 30 : year == 1991 ? 40 : 0;
            csv += std::to_string(year) + "-02-" + (day < 10 ? "0" : "") + std::to_string(day) +
                   "," + std::to_string(low) + "," + std::to_string(low + 20) + "\n";
        }
    const auto run = Import({"--code=MNOQ", "--units=F", "--build", Write("b.csv", csv)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(
        run.out.find(
            "Built MNOQ01ZM.DBS from the 2 years 1990 to 1991, with 1992 as its current year.\n"),
        std::string::npos)
        << run.out;
    const auto database = DataFile("MNOQ01ZM.DBS");
    ASSERT_GT(database.size(), 5907u);
    // The count of years is stored with 48 added, so 2 is 50. The years follow with the latest
    // first, each less 1795, which lets a byte reach 1795 + 255 = 2050, the last year a database
    // takes.
    EXPECT_EQ(std::vector<uint8_t>(database.begin() + 5904, database.begin() + 5907),
              (std::vector<uint8_t>{50, 1991 - 1795, 1990 - 1795}));
    // February 10, slot 41, unsmoothed: one slot with lows (30 and 40 F, mean 35 = 56 PlotValues),
    // one with highs (55 F = 88); the median 45 F = 72. January has no values at all.
    const uint8_t* slot41 = &database[4 * 40];
    EXPECT_EQ(std::vector<uint8_t>(slot41, slot41 + 4),
              (std::vector<uint8_t>{128 + 8 + 1, 56 + 72, 88 + 72, 72 + 72}));
    // January had no rows: 128 stands without the 8 and the 1 that mark a high and a low, and the
    // three values are 255.
    EXPECT_EQ(std::vector<uint8_t>(database.begin(), database.begin() + 4),
              (std::vector<uint8_t>{128, 255, 255, 255}));

    const auto single = Import({"--code=ABCD", "--units=F", "--build",
                                Write("s.csv", "date,tmin,tmax\n2001-01-01,1,2\n")});
    EXPECT_EQ(single.status, 1);
    EXPECT_EQ(single.err,
              "zemro-import: --build: a database needs two years or more from 1795 to 2050\n");
    // The file is written again, now empty, which alone would give status 1. The 2 shows that
    // --build with --dry-run is refused before the file is looked at.
    EXPECT_EQ(
        Import({"--code=ABCD", "--units=F", "--build", "--dry-run", Write("s.csv", "")}).status, 2);
}

// --caption and --credit give the built database its lines, stored in code page 437
// after the year list; without --build they are refused, as is text a database cannot hold.
TEST_F(ImportTest, BuildTakesTheCaptionAndCreditGiven) {
    const std::string csv = Write("b.csv", "date,tmin,tmax\n1990-02-01,30,50\n1991-02-01,31,51\n");
    const auto run =
        Import({"--code=MNOQ", "--units=F", "--build", "--caption=Z\u00FCrich-Fluntern, 556 m",
                "--credit=MeteoSwiss via GHCN-Daily", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto database = DataFile("MNOQ00ZM.DBS");
    // The count of years is at 5904, then come one year, 22 characters with a zero and 25 with a
    // zero. The caption is 23 bytes long as given, but its umlaut becomes the single byte 81
    // hexadecimal in code page 437.
    ASSERT_EQ(database.size(), 5905u + 1 + 22 + 1 + 25 + 1);
    EXPECT_EQ(database[5904], 48 + 1);  // one basis year, 1990
    const std::string lines(database.begin() + 5906, database.end());
    // The zeros are added as separate characters: a literal with a zero inside would end there
    // when made into a string.
    EXPECT_EQ(lines,
              std::string("Z\x81rich-Fluntern, 556 m") + '\0' + "MeteoSwiss via GHCN-Daily" + '\0');

    const struct {
        std::vector<std::string> words;
        const char* says;
    } refused[] = {
        {{"--code=MNOQ", "--units=F", "--caption=Duluth", csv},
         "--caption and --credit are for the database --build"},
        {{"--code=MNOQ", "--units=F", "--build", "--credit=" + std::string(58, 'x'), csv},
         "--credit takes at most 57 characters"},
        {{"--code=MNOQ", "--units=F", "--build", "--caption=\u2603", csv}, "--caption cannot hold"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(::testing::PrintToString(r.words));
        const auto refusal = Import(r.words);
        EXPECT_EQ(refusal.status, 2);
        EXPECT_NE(refusal.err.find(r.says), std::string::npos) << refusal.err;
    }
    // The refused runs must leave nothing behind; what is there comes from the first import, so a
    // second database numbered 01 would show that a refusal came too late.
    EXPECT_EQ(DataNames(),
              (std::vector<std::string>{"MNOQ00ZM.DBS", "MNOQ1990.ZMS", "MNOQ1991.ZMS"}));
}

TEST_F(ImportTest, ALargeFileShowsAProgressBarOnATerminalOnly) {
    std::string csv = "date,tmin,tmax\n";
    // Rows are padded with decimals to reach five megabytes with fewer of them, enough reading for
    // the bar to be drawn several times. The date is the same throughout, so one annual file
    // results.
    while (csv.size() < (5u << 20))
        csv += "2001-01-01,30,50.000000000000000000000000000000000000000000000000\n";
    const std::string path = Write("big.csv", csv);
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal);
        std::ostringstream out, err;
        // The tool is called directly because RunTool always passes false for the terminal. Its
        // status must be 0 either way; the second run meets the year written by the first, which
        // does not affect the error text checked here.
        ASSERT_EQ(ImportMain({"--code=MNOQ", "--units=F", DataDir(), path}, out, err, terminal), 0)
            << err.str();
        const std::string bar = err.str();
        if (terminal) {
            EXPECT_EQ(bar.rfind("\r  " + path + "  [", 0), 0u) << bar.substr(0, 200);
            EXPECT_GE(std::count(bar.begin(), bar.end(), '\r'), 3);  // redrawn as the file is read
            // The last 47 characters are the 40 marks of a full bar and the 7 of its ending, line
            // feed included, so the bar must finish at 100% and leave the cursor on a new line.
            EXPECT_EQ(bar.substr(bar.size() - 47), std::string(40, '#') + "] 100%\n");
        } else {
            EXPECT_EQ(bar, "");
        }
    }
}

}  // namespace
}  // namespace zemro
