/*
 * Checks how a year of daily temperatures is kept on disk and brought back. A file is a plain run
 * of byte pairs, low then high, starting with January 1, and a byte of 255 means a missing value.
 * Creating, opening, loading and saving work on one file through a DOS handle, and the tests set
 * WorkingYear before they create one. The slot and month readers take a path instead, and go by
 * the length of the file to tell a leap year from a common one. The tables filled by either route
 * are indexed from 1.
 */
#include "core/annual_file.h"

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/temperature.h"
#include "core_fixture.h"
#include "pc/dos/dos.h"

namespace zemro {
namespace {

using AnnualFileTest = fixture::CoreTest;

TEST(AnnualTemperatureBytes, EncodeDecodeAndRefuse) {
    struct Case {
        int16_t t;
        bool storable;
        uint8_t byte;
    };
    // The byte is 156 minus the temperature, so 32 is stored as 124 and -40 as 196. The ends
    // follow from that: 156 gives 0 and -99 gives 255, while 157 would need -1 and -100 would need
    // 256, which no byte can hold.
    const Case cases[] = {{32, true, 124},  {0, true, 156},   {-40, true, 196}, {110, true, 46},
                          {-99, true, 255}, {-98, true, 254}, {156, true, 0},   {157, false, 0},
                          {-100, false, 0}, {-97, true, 253}};
    for (const Case& c : cases) {
        uint8_t byte = 77;
        EXPECT_EQ(EncodeAnnualTemperature(c.t, byte), c.storable) << c.t;
        // For a refused value only the return value is checked; the contents of the byte are left
        // open.
        if (!c.storable) continue;
        EXPECT_EQ(byte, c.byte) << c.t;
        EXPECT_EQ(DecodeAnnualTemperature(byte), c.t) << c.t;
    }
    EXPECT_EQ(AnnualFileName("MNOQ", 1993), "MNOQ1993.ZMS");
}

TEST_F(AnnualFileTest, CreateWritesAYearOfMissingValues) {
    struct Case {
        int16_t year;
        std::size_t size;
    };
    // Two bytes a day: 366 * 2 = 732 for the leap year and 365 * 2 = 730 for the common one.
    for (const Case c : {Case{1992, 732}, Case{1993, 730}}) {
        WorkingYear = c.year;
        const std::string name = AnnualFileName("MNOQ", c.year);
        ASSERT_EQ(CreateAnnualFile("C:\\" + name), pc::kDosOk);
        EXPECT_EQ(Host(name), std::vector<uint8_t>(c.size, 255)) << c.year;
        EXPECT_TRUE(AnnualFileEmpty("C:\\" + name));
    }
    // A year already on disk is never overwritten.
    Put("MNOQ1994.ZMS", {1, 2, 3});
    WorkingYear = 1994;
    EXPECT_EQ(CreateAnnualFile("C:\\MNOQ1994.ZMS"), pc::kFileAlreadyExists);
    EXPECT_EQ(Host("MNOQ1994.ZMS"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(AnnualFileEmpty("C:\\MNOQ1994.ZMS"));
}

TEST_F(AnnualFileTest, SaveRewritesInPlaceAndRefusesUnstorableValues) {
    WorkingYear = 1992;
    ASSERT_EQ(CreateAnnualFile("C:\\A1992.ZMS"), pc::kDosOk);
    int handle = 0;
    ASSERT_EQ(OpenAnnualFile("C:\\A1992.ZMS", handle), pc::kDosOk);
    AnnualDayTable days{};
    int pairs = 0;
    ASSERT_EQ(LoadAnnualFile(handle, days, pairs), pc::kDosOk);
    EXPECT_EQ(pairs, 366);
    EXPECT_EQ(days[366], (DayPair{-99, -99}));

    days[60] = {32, 45};
    int badDay = -1;
    ASSERT_EQ(SaveAnnualFile(handle, days, badDay), pc::kDosOk);
    // Day 60 starts at byte (60 - 1) * 2 = 118. Its low of 32 becomes 156 - 32 = 124 and its high
    // of 45 becomes 156 - 45 = 111; the other days stay missing.
    std::vector<uint8_t> expected(732, 255);
    expected[118] = 124;
    expected[119] = 111;
    EXPECT_EQ(Host("A1992.ZMS"), expected);

    days[200].high = 157;  // too hot for the file
    // One bad value refuses the whole save: badDay names the day, and the file keeps the bytes of
    // the previous save.
    EXPECT_EQ(SaveAnnualFile(handle, days, badDay), kUnstorableTemperature);
    EXPECT_EQ(badDay, 200);
    EXPECT_EQ(Host("A1992.ZMS"), expected);
    pc::CloseFile(handle);
}

TEST_F(AnnualFileTest, ShortFileLoadsAsFarAsItGoes) {
    // 124 and 46 decode to 32 and 110 for day 1. The 156 would be a low of 0 for day 2, but
    // without its high it is dropped and the day counts as missing.
    Put("A1993.ZMS", {124, 46, 156});  // one and a half day pairs
    WorkingYear = 1993;
    SetYearCalendar();
    int handle = 0;
    ASSERT_EQ(OpenAnnualFile("C:\\A1993.ZMS", handle), pc::kDosOk);
    AnnualDayTable days{};
    int pairs = 0;
    ASSERT_EQ(LoadAnnualFile(handle, days, pairs), pc::kDosOk);
    pc::CloseFile(handle);
    EXPECT_EQ(pairs, 1);
    EXPECT_EQ(days[1], (DayPair{32, 110}));
    EXPECT_EQ(days[2], (DayPair{-99, -99}));
    EXPECT_EQ(days[365], (DayPair{-99, -99}));
}

// Day d holds low d - 50 and high d - 40, so every value tells its day.
std::vector<uint8_t> NumberedYear(int days) {
    std::vector<uint8_t> bytes;
    for (int d = 1; d <= days; ++d) {
        // The remainder keeps the values between -50 and 109, inside what a byte can store. They
        // repeat after 150 days, but neighbouring days always differ, which is enough to show a
        // shift by one day.
        bytes.push_back(static_cast<uint8_t>(156 - (d % 150 - 50)));
        bytes.push_back(static_cast<uint8_t>(156 - (d % 150 - 40)));
    }
    return bytes;
}
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, std::size_t size) {
    // The vector is passed by value, so cutting it leaves the caller's copy alone.
    bytes.resize(size);
    return bytes;
}
DayPair Numbered(int d) {
    // Must stay the same formula as in NumberedYear, without the byte coding, or the comparisons
    // below mean nothing.
    return {static_cast<int16_t>(d % 150 - 50), static_cast<int16_t>(d % 150 - 40)};
}

TEST_F(AnnualFileTest, SlotsFollowTheFileLength) {
    Put("LEAP.ZMS", NumberedYear(366));
    Put("COMMON.ZMS", NumberedYear(365));
    AnnualDayTable slots{};
    int calls = 0;
    ASSERT_EQ(ReadAnnualBySlots("C:\\LEAP.ZMS", slots, [&calls](int) { ++calls; }), pc::kDosOk);
    EXPECT_EQ(calls, 366);
    EXPECT_EQ(slots[59], Numbered(59));
    // Day 60 of a leap file is February 29 and goes to slot 366. The days after it move one back,
    // so March 1 has slot 60 in leap and common years alike.
    EXPECT_EQ(slots[366], Numbered(60));
    EXPECT_EQ(slots[60], Numbered(61));
    EXPECT_EQ(slots[365], Numbered(366));

    // The table still holds the leap year's values, so slot 366 reads as missing only if the
    // reader clears what a common year does not fill.
    ASSERT_EQ(ReadAnnualBySlots("C:\\COMMON.ZMS", slots), pc::kDosOk);
    EXPECT_EQ(slots[60], Numbered(60));
    EXPECT_EQ(slots[365], Numbered(365));
    EXPECT_EQ(slots[366], (DayPair{-99, -99}));
}

TEST_F(AnnualFileTest, MonthsGetFebruaryTwentyNinthOnlyFromALeapFile) {
    Put("LEAP.ZMS", NumberedYear(366));
    AnnualMonthTable months{};
    int daysRead = 0;
    ASSERT_EQ(ReadAnnualByMonths("C:\\LEAP.ZMS", months, daysRead), pc::kDosOk);
    EXPECT_EQ(daysRead, 366);
    // February 29 is day 31 + 29 = 60 of a leap year.
    EXPECT_EQ(months[2][29], Numbered(60));
    EXPECT_EQ(months[3][1], Numbered(61));
    EXPECT_EQ(months[12][31], Numbered(366));

    Put("COMMON.ZMS", NumberedYear(365));
    // The same table is filled again: February 29 has to go back to missing, and day 60 now
    // belongs to March 1.
    ASSERT_EQ(ReadAnnualByMonths("C:\\COMMON.ZMS", months, daysRead), pc::kDosOk);
    EXPECT_EQ(months[2][29], (DayPair{-99, -99}));
    EXPECT_EQ(months[3][1], Numbered(60));
}

TEST_F(AnnualFileTest, CorruptFilesReadAsFarAsTheyGo) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int daysRead;
    };
    // 731 bytes hold 365 whole pairs and one odd byte, so the file counts as a common year. The
    // noise holds 2500 pairs, yet reading stops at 365.
    const Case cases[] = {{"empty", {}, 0},
                          {"one byte", {124}, 0},
                          {"a leap year short by one byte", Cut(NumberedYear(366), 731), 365},
                          {"noise longer than a year", fixture::NoiseBytes(5001, 7), 365}};
    for (const Case& c : cases) {
        Put("BAD.ZMS", c.bytes);
        AnnualDayTable slots{};
        ASSERT_EQ(ReadAnnualBySlots("C:\\BAD.ZMS", slots), pc::kDosOk) << c.what;
        AnnualMonthTable months{};
        // Starts at -1 so that a count of 0 must come from the reader.
        int daysRead = -1;
        ASSERT_EQ(ReadAnnualByMonths("C:\\BAD.ZMS", months, daysRead), pc::kDosOk) << c.what;
        EXPECT_EQ(daysRead, c.daysRead) << c.what;
        if (c.daysRead == 0) {
            EXPECT_EQ(slots[1], (DayPair{-99, -99})) << c.what;
        }
        // Bytes 0 to 255 decode to 156 down to -99, so even noise has to stay within these limits.
        for (int slot = 1; slot <= 366; ++slot) {
            EXPECT_GE(slots[slot].low, -99) << c.what;
            EXPECT_LE(slots[slot].high, 156) << c.what;
        }
    }
    AnnualDayTable slots{};
    EXPECT_EQ(ReadAnnualBySlots("C:\\NONE.ZMS", slots), pc::kFileNotFound);
}

}  // namespace
}  // namespace zemro
