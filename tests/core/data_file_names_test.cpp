/*
 * Checks the file names that tie data to a locality and a year or number. Builders put a
 * four-character code in front of a padded number; the parsers take the number out again, the
 * validators compare the code, and DataFileLocality finds the code from the name alone. A name
 * that does not fit yields no value rather than an error.
 */
#include "core/data_file_names.h"

#include <gtest/gtest.h>

namespace zemro {
namespace {

TEST(DataFileNames, BuiltWithPaddedNumbers) {
    EXPECT_EQ(AnnualFileName("MNOQ", 1993), "MNOQ1993.ZMS");
    // The year is padded to four digits, which keeps the code and the digits at fixed places.
    EXPECT_EQ(AnnualFileName("MNOQ", 992), "MNOQ0992.ZMS");
    EXPECT_EQ(DatabaseFileName("MNOQ", 7), "MNOQ07ZM.DBS");
    // The number has only two digits, so values outside 0 to 99 are moved to the nearer end: 120
    // becomes 99 and -3 becomes 00.
    EXPECT_EQ(DatabaseFileName("MNOQ", 120), "MNOQ99ZM.DBS");
    EXPECT_EQ(DatabaseFileName("MNOQ", -3), "MNOQ00ZM.DBS");
}

// The extension may be left out, but one that is there must be complete. All places of the number
// must be digits: -993 and +4 have the right width, yet their signs are refused.
TEST(DataFileNames, ParsedOnlyWhenWellFormed) {
    struct Case {
        const char* name;
        std::optional<int> year;
        std::optional<int> number;
    };
    // clang-format off
    const Case cases[] = {
        {"MNOQ1993.ZMS", 1993, std::nullopt}, {"MNOQ1993", 1993, std::nullopt},
        {"MNOQ0992.ZMS", 992, std::nullopt},  {"MNOQ19A3.ZMS", std::nullopt, std::nullopt},
        {"MNOQ199.ZMS", std::nullopt, std::nullopt}, {"MNOQ1993.ZM", std::nullopt, std::nullopt},
        {"MNOQ-993.ZMS", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
        {"MNOQ", std::nullopt, std::nullopt}, {"MNOQ42ZM.DBS", std::nullopt, 42},
        {"MNOQ42ZM", std::nullopt, 42},       {"MNOQ4ZZM.DBS", std::nullopt, std::nullopt},
        {"MNOQ42ZM.DB", std::nullopt, std::nullopt}, {"MNOQ+4ZM.DBS", std::nullopt, std::nullopt}};
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseAnnualYear(c.name), c.year);
        EXPECT_EQ(ParseDatabaseNumber(c.name), c.number);
    }
}

TEST(DataFileNames, ValidatorsWantTheLocalityCode) {
    EXPECT_TRUE(IsAnnualFileName("MNOQ1993.ZMS", "MNOQ"));
    EXPECT_FALSE(IsAnnualFileName("MNOQ1993.ZMS", "ABCD"));
    // Unlike the parsers, the validators insist on the extension.
    EXPECT_FALSE(IsAnnualFileName("MNOQ1993", "MNOQ"));
    EXPECT_FALSE(IsAnnualFileName("MNOQABCD.ZMS", "MNOQ"));
    EXPECT_TRUE(IsDatabaseFileName("MNOQ00ZM.DBS", "MNOQ"));
    EXPECT_FALSE(IsDatabaseFileName("MNOQ00ZM", "MNOQ"));
    // The whole code has to match; MNO is only the beginning of MNOQ.
    EXPECT_FALSE(IsDatabaseFileName("MNOQ00ZM.DBS", "MNO"));
}

TEST(DataFileNames, OnlyALocalitysFilesHaveALocality) {
    struct Case {
        const char* name;
        std::optional<std::string> code;
    };
    // A code is four capitals or digits and starts with a letter, as A1B2 does. USER fits that
    // pattern but is reserved. The extension must also suit the kind of name, so a year with .DBS
    // has no locality.
    const Case cases[] = {
        {"MNOQ1993.ZMS", "MNOQ"},       {"MNOQ00ZM.DBS", "MNOQ"},
        {"A1B20999.ZMS", "A1B2"},       {"USER1992.ZMS", std::nullopt},  // the program's own
        {"USERPREF.ZMS", std::nullopt}, {"$$$$1990.ZMS", std::nullopt},
        {"1ABC1990.ZMS", std::nullopt}, {"AB1990.ZMS", std::nullopt},
        {"mnoq1993.ZMS", std::nullopt}, {"MNOQ1993.DBS", std::nullopt},
        {"MNOQ1993", std::nullopt},     {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataFileLocality(c.name), c.code);
    }
}

}  // namespace
}  // namespace zemro
