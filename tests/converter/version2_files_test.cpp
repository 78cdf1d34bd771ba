/*
 * Feeds the converters old files built in memory and compares the bytes they return. A yearly
 * value t becomes the byte 156 - t, and a database value the rounded number plus 72, with 255 for
 * missing in both. The tests go from single values through the header to files cut short or filled
 * with random bytes. The expected numbers depend on the patterns and defaults of the fixture's
 * OldYear and OldBase.
 */
#include "converter/version2_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/database_check.h"
#include "core/database_file.h"
#include "version2_fixture.h"

namespace zemro {
namespace {

using testing::OldBase;
using testing::OldCell;
using testing::OldYear;
using testing::PutInteger;

TEST(ConvertOldYear, EveryValueBecomesOneByteWithAMarkEveryTwenty) {
    for (const int days : {365, 366}) {
        SCOPED_TRACE(days);
        const std::vector<uint8_t> old = OldYear(days);
        int marks = 0;
        const ConvertedYear year = ConvertOldYear(old, [&] { ++marks; });
        ASSERT_EQ(year.bytes.size(), 2u * days);
        // Two values a day give 730 or 732, and both make 36 marks: the last 10 or 12 values earn
        // none.
        EXPECT_EQ(marks, 2 * days / 20);
        EXPECT_EQ(year.storedMissing, 0);
        EXPECT_EQ(year.bytes[0], 156 - 1);       // day 1: low 1
        EXPECT_EQ(year.bytes[1], 156 - 41);      // high 41
        EXPECT_EQ(year.bytes[2 * 49], 156 - 0);  // day 50: low 0
    }
}

// The limits follow from 156 - t in one byte: 156 gives 0 and -98 gives 254. -99 gives 255, the
// missing mark itself, so it is not counted, while 157 and -100 would give -1 and 256.
TEST(ConvertOldYear, ValuesTheAnnualFileCannotHoldAreStoredAsMissingAndCounted) {
    const struct {
        int16_t t;
        uint8_t byte;
        bool counted;
    } cases[] = {
        {-99, 255, false}, {-98, 254, false}, {156, 0, false},     {32, 124, false},
        {-100, 255, true}, {157, 255, true},  {-32768, 255, true}, {32767, 255, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        std::vector<uint8_t> old;
        PutInteger(old, c.t);
        const ConvertedYear year = ConvertOldYear(old);
        ASSERT_EQ(year.bytes.size(), 1u);
        EXPECT_EQ(year.bytes[0], c.byte);
        EXPECT_EQ(year.storedMissing, c.counted ? 1 : 0);
    }
}

TEST(ConvertOldBase, StatisticsBecomeCountAndValueBytes) {
    const std::vector<uint8_t> old = OldBase({1990}, OldCell{3, 2, -99.0f, 182.4f, 183.0f});
    int begun = 0, tens = 0, ended = 0;
    // Comparing with the counter before raising it proves that the levels arrive as 0, 1, 2, 3 and
    // that none begins or ends twice.
    BaseProgress progress{[&](int level) { EXPECT_EQ(level, begun++); }, [&] { ++tens; },
                          [&](int level) { EXPECT_EQ(level, ended++); }};
    const std::vector<uint8_t> db = ConvertOldBase(old, progress).bytes;
    EXPECT_EQ(begun, 4);
    EXPECT_EQ(ended, 4);
    // Each level has 366 cells, so 36 full tens; the last six cells give no call.
    EXPECT_EQ(tens, 4 * 36);
    ASSERT_GE(db.size(), static_cast<size_t>(kDatabaseYearCountOffset));
    for (int cell = 0; cell < 4 * 366; ++cell) {
        // The top bit is set, the low three bits hold the low count 3, and the high count 2 sits
        // above them: 147.
        ASSERT_EQ(db[4 * cell], 128 + 8 * 2 + 3) << cell;
        ASSERT_EQ(db[4 * cell + 1], 255) << cell;  // -99
        ASSERT_EQ(db[4 * cell + 2], 254) << cell;  // 182.4 rounds to 182
        ASSERT_EQ(db[4 * cell + 3], 255) << cell;  // 183 is beyond 182
    }
}

// Halves go to the even neighbour: 2.5 becomes 2, so 74, and 3.5 becomes 4, so 76. At the ends
// -72.5 rounds to -72 and 182.5 to 182, so both still fit, while -73 would need the byte -1 and
// turns into missing.
TEST(ConvertOldBase, ValueBytesRoundHalvesToEven) {
    const struct {
        float real;
        uint8_t byte;
    } cases[] = {
        {51.2f, 123}, {2.5f, 74},    {3.5f, 76},    {-72.0f, 0},
        {-72.5f, 0},  {-73.0f, 255}, {182.5f, 254}, {0.0f, 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.real);
        const std::vector<uint8_t> db =
            ConvertOldBase(OldBase({}, OldCell{0, 0, c.real, 0, 0})).bytes;
        EXPECT_EQ(db[1], c.byte);
        EXPECT_EQ(db[0], 128);
    }
}

TEST(ConvertOldBase, HeaderIsSignatureOptionsPaletteYearsAndTheRestCopied) {
    const std::vector<uint8_t> db = ConvertOldBase(OldBase({1794, 1990})).bytes;
    const std::vector<uint8_t> header(db.begin() + kDatabaseHeaderOffset, db.end());
    std::vector<uint8_t> expected = {'Z', 'E', 'M', 'R', 'O', ' ', '2', '.',
                                     '0', ' ', 'B', 'A', 'S', 'E', ' ', ' '};
    // Colour scheme 0 with the Fahrenheit scale, every element shown, colours-menu item 1.
    expected.insert(expected.end(), {4, 0, '1'});
    expected.insert(expected.end(), 13, 246);
    for (int value : {8, 20, 43, 38, 44, 55, 54, 47, 39, 62, 39, 0, 0, 0, 0, 0})
        expected.push_back(static_cast<uint8_t>(value + 48));
    // 48 + 1 year, then 1990 - 1795. The unused 0x4242 that OldBase writes after the years must
    // not show up behind them.
    expected.insert(expected.end(), {49, 195});  // 1794 is dropped
    const std::string tail("OLD CAPTION\0CREDIT\0", 19);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(header, expected);
}

// A database holds 207 years: the first 207 storable ones are kept, the rest counted;
// years outside 1795 to 2050 are no part of either.
TEST(ConvertOldBase, YearsBeyondWhatADatabaseHoldsAreCounted) {
    const struct {
        int storable;
        int dropped;
    } cases[] = {{207, 0}, {208, 1}, {215, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storable);
        // The two unstorable years stand first, so they would take up places if the converter
        // counted them.
        std::vector<int16_t> years = {1700, 2100};
        for (int i = 0; i < c.storable; ++i) years.push_back(static_cast<int16_t>(1800 + i));
        const ConvertedBase base = ConvertOldBase(OldBase(years));
        EXPECT_EQ(base.droppedYears, c.dropped);
        // 48 + 207 is 255, the most this byte can hold.
        EXPECT_EQ(base.bytes[kDatabaseYearCountOffset], 48 + 207);
        EXPECT_EQ(base.bytes[kDatabaseYearCountOffset + 207], 1800 + 206 - 1795);  // the 207th kept
    }
}

TEST(ConvertOldBase, CountsOutOfRangeAreKeptToTheCountByte) {
    const std::vector<uint8_t> db = ConvertOldBase(OldBase({}, OldCell{-5, 300, 0, 0, 0})).bytes;
    // The counts are clamped to 0 to 7: -5 gives 0 and 300 gives 7.
    EXPECT_EQ(db[0], 128 + 8 * 7);
}

TEST(ConvertOldBase, AFileEndingEarlyStopsAtItsEnd) {
    std::vector<uint8_t> old = OldBase({});
    old.resize(kOldStatisticsBytes + 16);
    PutInteger(old, 500);  // years claimed but not there but for one
    PutInteger(old, 1933);
    const std::vector<uint8_t> db = ConvertOldBase(old).bytes;
    // The year, then an empty caption and credit line: their bytes 0 are always written.
    ASSERT_EQ(db.size(), static_cast<size_t>(kDatabaseYearCountOffset + 4));
    EXPECT_EQ(db[kDatabaseYearCountOffset], 49);
    EXPECT_EQ(db[kDatabaseYearCountOffset + 1], 138);
    EXPECT_EQ(db[kDatabaseYearCountOffset + 2], 0);
    EXPECT_EQ(db[kDatabaseYearCountOffset + 3], 0);

    old.resize(kOldStatisticsBytes + 5);  // the signature cut short
    const std::vector<uint8_t> bare = ConvertOldBase(old).bytes;
    ASSERT_EQ(bare.size(), static_cast<size_t>(kDatabaseYearCountOffset + 3));
    // The five bytes left are padded with spaces to 16, so the fields behind keep their offsets.
    EXPECT_EQ(std::string(bare.begin() + kDatabaseHeaderOffset,
                          bare.begin() + kDatabaseHeaderOffset + 16),
              "ZEMRO           ");
    EXPECT_EQ(bare[kDatabaseYearCountOffset], 48);
}

TEST(ConvertOldBase, ArbitraryBytesGiveAWellFormedHead) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1992);
    for (int round = 0; round < 20; ++round) {
        // Up to 599 bytes follow the cells, so a round may end inside the signature or the years.
        std::vector<uint8_t> old(kOldStatisticsBytes + random() % 600);
        for (uint8_t& byte : old) byte = static_cast<uint8_t>(random());
        const std::vector<uint8_t> db = ConvertOldBase(old).bytes;
        ASSERT_GT(db.size(), static_cast<size_t>(kDatabaseYearCountOffset)) << round;
        for (int cell = 0; cell < 4 * 366; ++cell) ASSERT_GE(db[4 * cell], 128) << round;
        EXPECT_LE(db[kDatabaseYearCountOffset], 48 + kDatabaseMaxYears) << round;
        EXPECT_EQ(DatabaseLayoutFault(db, static_cast<int64_t>(db.size())), "") << round;
    }
}

}  // namespace
}  // namespace zemro
