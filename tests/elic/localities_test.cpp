/*
 * Puts files on the test drive, lets FindLocalities gather locality codes from their names and
 * checks the list offered, the code picked and the notices. With two codes or more a picker opens
 * on the current locality; a single code is taken over after a notice, and with none the setting
 * stays as it was. Screen checks are queued with the keys and run inside FindLocalities, so both
 * must be in place before the call.
 */
#include <string>
#include <vector>

#include "elic_fixture.h"
#include "util/key_hints.h"

namespace zemro::elic_test {
namespace {

class LocalitiesTest : public ElicTest {
protected:
    // One annual file for each of n codes L000, L001, ...
    void Codes(int n) {
        for (int i = 0; i < n; ++i) {
            // Padded to three digits, so n may be 1000 at most; a longer number would make the
            // count of zeros wrap round.
            std::string code = std::to_string(i);
            Files({"L" + std::string(3 - code.size(), '0') + code + "1990.ZMS"});
        }
    }
};

TEST_F(LocalitiesTest, CodesComeFromBothKindsOfFileWithoutTheReservedOnes) {
    // MNOQ has both kinds of file but is listed once, and JNCY comes before it although it is
    // created later: the list is sorted and free of duplicates.
    Files({"MNOQ1993.ZMS", "MNOQ00ZM.DBS", "JNCY1990.ZMS", "USER1992.ZMS", "USERPREF.ZMS",
           "U$ER00ZM.DBS", "$$$$1990.ZMS", "1ABC1990.ZMS", "AB1990.ZMS", "NOTE.ZMS"});
    Settings.Locality = "MNOQ";
    Then([&] {
        EXPECT_TRUE(ShowsCentred(2, "Select one of the following localities:-"));
        EXPECT_TRUE(ShowsAt(4, 4, "JNCY"));
        EXPECT_TRUE(ShowsAt(4, 11, "MNOQ"));
        EXPECT_EQ(Attr(4, 11), Colours(14, 3));  // the current locality first
        EXPECT_TRUE(ShowsCentred(
            6, ArrowKeysHint + "BROWSE     " + EnterKeyHint + " PROCEED     <Esc>:WITHDRAW"));
    });
    Keys("<Left><Enter>");
    FindLocalities(true);
    EXPECT_EQ(LocalityList, (std::vector<std::string>{"JNCY", "MNOQ"}));
    EXPECT_EQ(Settings.Locality.Trimmed(), "JNCY");
    EXPECT_EQ(CurrentLocalityText, "JNCY");
}

TEST_F(LocalitiesTest, TwelveCodesStandInSixColumnsOfTwo) {
    Codes(12);
    Settings.Locality = "L011";
    Then([&] {
        EXPECT_TRUE(ShowsAt(4, 4, "L000"));
        EXPECT_TRUE(ShowsAt(5, 4, "L001"));
        // Columns stand 7 apart, so the sixth starts at 4 + 5 * 7 = 39.
        EXPECT_TRUE(ShowsAt(4, 39, "L010"));
        EXPECT_TRUE(ShowsAt(5, 39, "L011"));
        EXPECT_TRUE(ShowsAt(6, 1, "\xC8"));
        EXPECT_EQ(Attr(5, 39), Colours(14, 3));
    });
    // <Right> moves by a column of two, from 1 to 3 to 5, and the fifth code is L004.
    Keys("<Home><Right><Right><Enter>");
    FindLocalities(true);
    EXPECT_EQ(Settings.Locality.Trimmed(), "L004");
}

TEST_F(LocalitiesTest, Only220CodesCanBeListed) {
    Codes(221);
    Settings.Locality = "L000";
    const std::string message =
        "There are 221 localities.  Only 220 can be listed.  Press any key. ";
    Then([&] { EXPECT_TRUE(ShowsCentred(12, message)); });
    Keys(" ");
    Then([&] {
        // The eleventh column starts at 4 + 10 * 7 = 74 and its twentieth row is 23. Counting from
        // L000, the 220th code is L219, and L220 is dropped.
        EXPECT_TRUE(ShowsAt(23, 74, "L219"));  // twenty rows in eleven columns
        EXPECT_TRUE(ShowsAt(24, 1, "\xC8"));
    });
    Keys("<End><Enter>");
    FindLocalities(true);
    EXPECT_EQ(Played(kAlertTune), 1);
    EXPECT_EQ(LocalityList.size(), 220u);
    EXPECT_EQ(Settings.Locality.Trimmed(), "L219");
}

TEST_F(LocalitiesTest, EscLeavesTheLocalityAsItWas) {
    Files({"MNOQ1993.ZMS", "JNCY1990.ZMS"});
    Settings.Locality = "MNOQ";
    CurrentLocalityText = "MNOQ";
    Keys("<Left><Esc>");
    FindLocalities(true);
    EXPECT_EQ(RunFlag, 0);
    EXPECT_EQ(Settings.Locality.Trimmed(), "MNOQ");
    EXPECT_EQ(CurrentLocalityText, "MNOQ");
}

TEST_F(LocalitiesTest, OneOrNoLocalityIsOnlyTold) {
    Files({"JNCY1990.ZMS"});
    Settings.Locality = "MNOQ";
    Then([&] {
        EXPECT_TRUE(ShowsCentred(
            13, "\"JNCY\" is the only locality code in the database. Press any key. "));
        EXPECT_EQ(Attr(13, CentredColumn("\"JNCY\"")), Colours(10, 1));
    });
    Keys(" ");
    FindLocalities(true);
    EXPECT_EQ(Settings.Locality.Trimmed(), "JNCY");

    std::filesystem::remove(drive_ / "JNCY1990.ZMS");
    // USER is reserved, so the drive holds an annual file but no locality.
    Files({"USER1992.ZMS"});
    Then([&] {
        EXPECT_TRUE(
            ShowsCentred(5, "Unable to find any existing weather records.  Press any key. "));
    });
    Keys(" ");
    FindLocalities(true);
    EXPECT_EQ(Settings.Locality.Trimmed(), "JNCY");
    // The count covers both calls, so just one of the two notices sounds the alert.
    EXPECT_EQ(Played(kAlertTune), 1);
}

}  // namespace
}  // namespace zemro::elic_test
