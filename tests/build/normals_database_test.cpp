// A database typed in from normal temperatures: the code, the years, the year list, the
// lines, the entry screen in assembling mode and the saved file, byte for byte; every
// way out leaves no scratch file and the settings as they were.
#include "build/normals_database.h"

#include <filesystem>
#include <string>
#include <vector>

#include "../elic/elic_fixture.h"
#include "pc/dos/dos.h"

namespace zemro::elic_test {
namespace {

constexpr const char* kCaption = "-------->> CAPTION <<--------";
constexpr const char* kCredit = "SOURCE/CREDITS:-        YOU NAME IT";
// Code, years 1991 and 1933, confirmed, the ticked list kept, the lines approved.
constexpr const char* kUpToEntry = "ZZTP<Enter>1991<Enter>1933<Enter>y<Enter>y";
// On the entry screen: a January 1 low of 20, saved, and the screen left.
constexpr const char* kJanuaryLow = "20<Enter><F1>y<Enter><Esc>";
constexpr int R = 10;

class NormalsTest : public ElicTest {
protected:
    void SetUp() override {
        ElicTest::SetUp();
        Settings.DefaultCaption = kCaption;
        Settings.DefaultCreditLine = kCredit;
        Settings.ScaleFahrenheit = -1;
        Settings.RangeAlert = 35;
        Settings.Locality = "MNOQ";
        Settings.Caption = "A GRAPH BEING MADE";
        ComputeEntryLimits();
    }
    void TearDown() override {
        EXPECT_TRUE(ScriptDone()) << "a check or key of the script was not reached";
        ElicTest::TearDown();
    }
    // As the graph menu runs it, with the run flag set.
    void Build(std::string_view keys) {
        Keys(keys);
        RunFlag = -1;
        BuildDatabaseFromNormals();
    }
    bool AnyScratchFile() const {
        for (const auto& entry : std::filesystem::directory_iterator(drive_)) {
            if (entry.path().filename().string().find("BA$E.RAW") != std::string::npos) return true;
        }
        return false;
    }
};

// The database of a January 1 low of 20 F over the years 1991 down to 1933.
std::vector<uint8_t> JanuaryLowDatabase() {
    std::vector<uint8_t> bytes;
    for (int level = 0; level < 4; ++level) {
        for (int slot = 1; slot <= 366; ++slot) {
            // The 2k + 1 days around slot 1 at level k, wrapping round the year's end.
            const int distance = std::min(slot - 1, 366 - slot);  // slot 366 is February 29
            const bool carries = slot != 366 && distance <= level;
            bytes.push_back(carries ? 128 + 1 : 128);
            bytes.push_back(carries ? 32 + 72 : 255);  // 20 F as PlotValue 32
            bytes.push_back(255);
            bytes.push_back(255);
        }
    }
    const std::string signature = "ZEMRO 3.0 ZM2D30";
    bytes.insert(bytes.end(), signature.begin(), signature.end());
    bytes.push_back(0x04);  // the Fahrenheit scale of new graphs without preferences
    bytes.push_back(0x00);
    bytes.push_back(1 + 48);  // the colours menu starts at its first item
    bytes.insert(bytes.end(), 13, 246);
    for (int colour : {8, 20, 43, 38, 44, 55, 54, 47, 39, 62, 39, 47, 0, 0, 0, 0})
        bytes.push_back(colour + 48);
    bytes.push_back(59 + 48);
    for (int year = 1991; year >= 1933; --year) bytes.push_back(static_cast<uint8_t>(year - 1795));
    for (const std::string line : {kCaption, kCredit}) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back(0);
    }
    return bytes;
}

TEST_F(NormalsTest, AJanuaryLowGivesItsDatabaseByteForByte) {
    const SettingsRecord before = Settings;
    Keys(kUpToEntry);
    Then([&] {
        EXPECT_TRUE(ShowsCentred(1, "Assembling built-up database ZZTP00ZM.DBS."));
        EXPECT_TRUE(Exists("ZZTPBA$E.RAW"));
    });
    Keys("20<Enter><F1>y<Enter>");
    bool saved = false;
    Then([&] {
        AtNextPause([&] {
            EXPECT_TRUE(ShowsCentred(4, "Creating built-up database C:\\ZZTP00ZM.DBS."));
            EXPECT_TRUE(ShowsCentred(
                12, "NOTICE:- USERPREF.ZMS missing or damaged: default graph options used."));
            EXPECT_TRUE(ShowsCentred(10, "SAVED!"));
            EXPECT_EQ(Text(6, 37, 8), std::string(8, '\x01'));
            saved = true;
        });
    });
    Build("<Esc>");
    EXPECT_TRUE(saved);
    EXPECT_EQ(Host("ZZTP00ZM.DBS"), JanuaryLowDatabase());
    EXPECT_FALSE(AnyScratchFile());
    // The settings come back as they were, with the approved lines of the graph.
    SettingsRecord expected = before;
    expected.Caption = kCaption;
    expected.CreditLine = kCredit;
    expected.NewDatabaseFile = "ZZTP00ZM.DBS";
    EXPECT_EQ(Settings, expected);
}

TEST_F(NormalsTest, TheOptionsOfNewGraphsComeFromThePreferencesFile) {
    std::vector<uint8_t> preferences =
        DatabaseBytes({1992}, "PREFERRED CAPTION", "PREFERRED CREDIT");
    // The degrees C scale alone, the 65-degree line hidden; the default units' degrees F
    // scale rules over the file's.
    preferences[5872] = 0x08 | 0x10;
    preferences[5873] = 0x02;  // the BASIS list hidden
    preferences[5874] = 3 + 48;
    for (int i = 0; i < 16; ++i) preferences[5888 + i] = static_cast<uint8_t>(48 + i);
    const struct {
        const char* name;
        std::vector<uint8_t> file;
        bool used;
    } cases[] = {
        {"good", preferences, true},
        {"short", std::vector<uint8_t>(preferences.begin(), preferences.begin() + 5880), false},
        {"empty", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put("USERPREF.ZMS", c.file);
        std::filesystem::remove(drive_ / "ZZTP00ZM.DBS");  // so that the name is 00 again
        bool noticed = false;
        Keys(kUpToEntry);
        Keys("20<Enter><F1>y<Enter>");
        Then([&] {
            AtNextPause([&] {
                noticed = ShowsCentred(
                    12, "NOTICE:- USERPREF.ZMS missing or damaged: default graph options used.");
            });
        });
        Build("<Esc>");
        EXPECT_EQ(noticed, !c.used);
        const std::vector<uint8_t> database = Host("ZZTP00ZM.DBS");
        ASSERT_GT(database.size(), 5904u);
        EXPECT_EQ(database[5872], c.used ? 0x14 : 0x04);
        EXPECT_EQ(database[5873], c.used ? 0x02 : 0x00);
        EXPECT_EQ(database[5874], 1 + 48) << "the colours menu starts at its first item";
        EXPECT_EQ(database[5888 + 1], c.used ? 48 + 1 : 48 + 20);
        // The lines are the approved ones, never the preferences file's.
        const std::string text(database.begin() + 5905 + 59, database.end());
        EXPECT_EQ(text, std::string(kCaption) + '\0' + kCredit + '\0');
    }
}

TEST_F(NormalsTest, TheYearListOfFiftyNineYears) {
    Keys("ZZTP<Enter>1991<Enter>1933<Enter>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(R + 2, "Are 1933 and 1991 the correct extremes?  (Y/N): "));
        EXPECT_TRUE(ShowsCentred(R + 4, "REMINDER:- Do NOT include the \"current year\"."));
    });
    Keys("y");
    Then([&] {
        EXPECT_TRUE(ShowsAt(
            2, 3, "PRE-SELECTED years.   DE-SELECT those years that are to be omitted, if any."));
        EXPECT_EQ(Text(3, 1, 1) + Text(10, 80, 1), "\xC9\xBC");  // 6 rows per column
        EXPECT_TRUE(ShowsAt(4, 3, " 1991 "));
        EXPECT_TRUE(ShowsAt(9, 3, " 1986 "));
        EXPECT_TRUE(ShowsAt(4, 10, " 1985 "));
        EXPECT_TRUE(ShowsAt(8, 66, " 1933 "));  // the 59th, in the tenth column
        EXPECT_EQ(Attr(9, 4), Colours(ScreenColours.BarTextColour, ScreenColours.BarColour));
        EXPECT_TRUE(ShowsAt(11, 3, "\x19 \x1A \x1B \x18 BROWSE   <Spacebar>:DE-SELECT/SELECT   "));
    });
    Build("<Esc>");
    EXPECT_FALSE(AnyScratchFile());
    EXPECT_FALSE(Exists("ZZTP00ZM.DBS"));
}

TEST_F(NormalsTest, RangesOutsideTwoTo133YearsAreAskedAgain) {
    Keys("ZZTP<Enter>1950<Enter>1950<Enter>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(R + 6, "Too few years.  Must be more than one.  Press any key. "));
    });
    Keys("x");
    // 1795 is doubtful, and so far back that 1795..1928 is 134 years.
    Keys("1795<Enter>y1928<Enter>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(R + 6, "Too many years.  Maximum is 133.  Press any key. "));
    });
    Keys("x");
    Then([&] {
        EXPECT_EQ(Row(R + 6), std::string(80, ' '));
        EXPECT_NE(Row(R + 2).find("Enter either one of the two years: "), std::string::npos);
    });
    // A refused year and a cursor key keep the prompt for that year.
    Keys("1794<Enter>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(R + 4, "Invalid year. Must come after 1794: Press any key. "));
    });
    Keys("x<Up>1796<Enter>y<Esc>");
    Build("");
    EXPECT_EQ(RunFlag, 0);
    EXPECT_FALSE(AnyScratchFile());
}

TEST_F(NormalsTest, FewerThanTwoTickedYearsAreAskedAgain) {
    Keys("ZZTP<Enter>1990<Enter>1991<Enter>y<Space><Enter>");
    Then([&] {
        EXPECT_TRUE(
            ShowsCentred(25, "  Too few years.  Must be more than one.  Press any key.    "));
    });
    Keys("x");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(R, "Constructing built-up database ZZTP00ZM.DBS."));
        EXPECT_NE(Row(R + 2).find("Enter either one of the two years: "), std::string::npos);
    });
    Build("<Esc>");
}

TEST_F(NormalsTest, ANewCaptionBecomesTheDefaultEvenWithoutADatabase) {
    Keys("ZZTP<Enter>1991<Enter>1933<Enter>y<Enter>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(12, kCaption));
        EXPECT_TRUE(ShowsCentred(14, kCredit));
        EXPECT_EQ(Text(13, 3, 3), "\xC7\xC4\xC4");
        EXPECT_EQ(Attr(12, 41 - 29 / 2), Colours(0, 7));
        EXPECT_TRUE(ShowsCentred(17, "Are the lines OK? (Y/N): "));
    });
    Keys("n<C-Esc>NORMALS OF ZZTP<Enter>y<Esc>");
    // The entry screen left without a save.
    Keys("<Esc>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(12, "No historical high or low temperatures were entered."));
        EXPECT_TRUE(ShowsCentred(14, "Database not created.  Press any key. "));
    });
    Build("x");
    EXPECT_EQ(Settings.DefaultCaption.Trimmed(), "NORMALS OF ZZTP");
    EXPECT_EQ(Settings.DefaultCreditLine.Trimmed(), kCredit);
    EXPECT_EQ(Settings.Caption.Trimmed(), "NORMALS OF ZZTP");
    EXPECT_FALSE(Exists("ZZTP00ZM.DBS"));
    EXPECT_FALSE(AnyScratchFile());
}

TEST_F(NormalsTest, EscAtEveryStepLeavesNoFile) {
    const char* const scripts[] = {
        "<Esc>",
        "ZZTP<Enter><Esc>",
        "ZZTP<Enter>1991<Enter><Esc>",
        "ZZTP<Enter>1991<Enter>1933<Enter>y<Esc>",
        "ZZTP<Enter>1991<Enter>1933<Enter>y<Enter><Esc>",
        "ZZTP<Enter>1991<Enter>1933<Enter>y<Enter>y<Esc>x",            // the entry screen
        "ZZTP<Enter>1991<Enter>1933<Enter>y<Enter>y20<Enter><Esc>nx",  // typed, not saved
    };
    const SettingsRecord before = Settings;
    for (const char* keys : scripts) {
        SCOPED_TRACE(keys);
        Build(keys);
        EXPECT_TRUE(ScriptDone());
        EXPECT_FALSE(AnyScratchFile());
        EXPECT_FALSE(Exists("ZZTP00ZM.DBS"));
        EXPECT_EQ(Settings.DefaultCaption, before.DefaultCaption);
        EXPECT_EQ(Settings.RangeAlert, before.RangeAlert);
    }
}

TEST_F(NormalsTest, AScratchFileOfAKilledRunIsRemovedAndNeverRead) {
    std::vector<uint8_t> leftover(730, 255);
    leftover[0] = 156 - 50;  // a January 1 low of 50 typed before the kill
    Put("ZZTPBA$E.RAW", leftover);
    Put("ABCDBA$E.RAW", leftover);
    Build("<Esc>");
    EXPECT_FALSE(AnyScratchFile());

    Put("ZZTPBA$E.RAW", leftover);
    Keys(kUpToEntry);
    Then([&] {
        EXPECT_EQ(Host("ZZTPBA$E.RAW"), std::vector<uint8_t>(730, 255));
        EXPECT_EQ(Row(6).find("50"), std::string::npos);
    });
    Build("<Esc>x");
    EXPECT_FALSE(AnyScratchFile());
}

TEST_F(NormalsTest, EveryNumberUsedAsksForAnotherCode) {
    for (int n = 0; n < 100; ++n) Put(DatabaseFileName("ZZTP", n), {});
    Keys("ZZTP<Enter>");
    Then([&] {
        EXPECT_TRUE(
            ShowsCentred(20, "Found built-up databases ZZTP00ZM.DBS through ZZTP99ZM.DBS."));
        EXPECT_TRUE(ShowsCentred(22, "Cannot create another built-up database for this locality."));
        EXPECT_TRUE(ShowsAt(25, 2, "PRESS ANY KEY TO CONTINUE "));
    });
    Keys("x");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(R - 2, "Create a built-up database."));
        EXPECT_TRUE(ShowsAt(19, 9, "The locality name must:"));
    });
    Build("<Esc>");
    EXPECT_EQ(RunFlag, 0);
}

TEST_F(NormalsTest, AFailedSaveSaysSoAndWritesNothing) {
    const SettingsRecord before = Settings;
    Keys(kUpToEntry);
    Keys("20<Enter><F1>y");
    // The disk is full once the normals are saved.
    Then([&] { pc::SetDosFault({pc::DosFault::Kind::Error, 0, pc::kDiskFull}); });
    // The smoothing looks at the keyboard for Esc: the key it takes in is thrown away by
    // the wait of the failure, which gets the second.
    Build("<Enter><Esc>xx");
    pc::SetDosFault({});
    EXPECT_TRUE(
        ShowsCentred(10, "ZZTP00ZM.DBS NOT SAVED:- Disk full (error #61).  Press any key. "))
        << Row(10);
    EXPECT_FALSE(Exists("ZZTP00ZM.DBS"));
    EXPECT_FALSE(AnyScratchFile());
    EXPECT_EQ(Settings.ScaleFahrenheit, before.ScaleFahrenheit);
    EXPECT_EQ(Settings.DefaultCaption, before.DefaultCaption);
}

}  // namespace
}  // namespace zemro::elic_test
