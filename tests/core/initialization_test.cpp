/*
 * Checks ZEMRO2D.INI from both ends: the exact bytes WriteInitialization produces, the settings
 * ReadInitialization rebuilds from them, and the outcome when the file is absent, read-only, cut
 * short or filled with noise. Both functions work on the globals Settings, ProgramDirectory and
 * DataDirectory, so a round trip has to spoil those between writing and reading, or stale values
 * would pass for ones that were read. Host and Put reach the same file directly under drive_,
 * which the program sees as C:.
 */
#include "core/initialization.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/settings.h"
#include "core/shared_state.h"
#include "core_fixture.h"
#include "main/zm2d30.h"
#include "pc/dos/dos.h"
#include "pc/machine/keyboard.h"

namespace zemro {
namespace {

class InitializationTest : public fixture::CoreTest {
protected:
    // The ZEMRO directory has to exist before a test writes into it. The values set here are the
    // ones WrittenByteForByte spells out as bytes, so a change to either needs the matching change
    // in the other.
    void SetUp() override {
        fixture::CoreTest::SetUp();
        std::filesystem::create_directory(drive_ / "ZEMRO");
        ProgramDirectory = "C:\\ZEMRO\\";
        DataDirectory = "C:\\ZEMRO\\DATA\\";
        SettingsRecord& s = Settings;
        s.Locality = "MNOQ";
        s.DataInCelsius = -1;
        s.ScaleFahrenheit = -1;
        s.PrinterEpson = -1;
        s.PortPRN = -1;
        s.CutoffDays = 21;
        s.ColourScheme = 1;
        s.DraftQuality = -1;
        s.RangeAlert = 72;
        s.LastMenuItem = 3;
        s.LogoOff = -1;
        s.DefaultCaption = "-------->> CAPTION <<--------";
        s.DefaultCreditLine = "SOURCE/CREDITS:-        YOU NAME IT";
        s.LastAnnualFile = "MNOQ1993.ZMS";
        s.LastDatabaseFile = "MNOQ00ZM.DBS";
        s.LastDatabaseYear = 2050;
        // Not part of the stored record: the expected bytes hold no trace of it, and a read leaves
        // Caption blank.
        s.Caption = "a caption";
    }

    static std::vector<uint8_t> Text(std::string_view text) { return {text.begin(), text.end()}; }
    static void Append(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
};

TEST_F(InitializationTest, WrittenByteForByte) {
    ASSERT_EQ(WriteInitialization(), pc::kDosOk);
    // The locality is four characters with no terminator, unlike the paths and captions, which
    // each end in a zero byte.
    std::vector<uint8_t> expected = {3, 'M', 'N', 'O', 'Q'};
    Append(expected, Text("C:\\ZEMRO\\"));
    expected.push_back(0);
    Append(expected, Text("C:\\ZEMRO\\DATA\\"));
    expected.push_back(0);
    expected.push_back(0x80 | 0x40 | 0x20 | 0x08 | 0x01);  // C data, F scale, Epson, PRN
    // Three settings share this byte: CutoffDays in the low five bits, ColourScheme in the next
    // two and DraftQuality in the top bit, here 21 + 32 + 128 = 181.
    expected.push_back(21 | (1 << 5) | 0x80);
    // Stored as the character '0' plus the value: 48 + 72 = 120.
    expected.push_back(120);  // RangeAlert 72
    expected.push_back('3');
    expected.push_back(0x80 | 0x01);  // logo off
    Append(expected, std::vector<uint8_t>(15, 246));
    Append(expected, Text("-------->> CAPTION <<--------"));
    expected.push_back(0);
    Append(expected, Text("SOURCE/CREDITS:-        YOU NAME IT"));
    expected.push_back(0);
    // Both names are cut to their eight-character stems and run together without a separator;
    // reading puts .ZMS and .DBS back.
    Append(expected, Text("MNOQ1993MNOQ00ZM"));
    // The year is kept as an offset from 1795, so one byte reaches from 1795 (0) to 2050 (255).
    expected.push_back(255);  // 2050
    expected.push_back(0);
    EXPECT_EQ(Host("ZEMRO/ZEMRO2D.INI"), expected);
}

// Years outside 1795 to 2050 do not fit the offset byte and are stored as 0, both below (1794) and
// above (2051). A blank database name becomes eight spaces, yet its year is still written: 1990 -
// 1795 = 195.
TEST_F(InitializationTest, EdgeFieldsAsStored) {
    struct Case {
        int16_t rangeAlert, year;
        const char* database;
        uint8_t alertByte, yearByte;
    };
    const Case cases[] = {{0, 1795, "MNOQ07ZM.DBS", '0', 0},
                          {35, 1794, "MNOQ07ZM.DBS", 83, 0},
                          {35, 2051, "MNOQ07ZM.DBS", 83, 0},
                          {35, 1990, "", 83, 195}};
    for (const Case& c : cases) {
        Settings.RangeAlert = c.rangeAlert;
        Settings.LastDatabaseYear = c.year;
        Settings.LastDatabaseFile = c.database;
        Settings.DefaultCaption = std::string(45, 'X');
        ASSERT_EQ(WriteInitialization(), pc::kDosOk);
        const std::vector<uint8_t> bytes = Host("ZEMRO/ZEMRO2D.INI");
        // Counts 1 + 4 bytes for format and locality, 9 + 1 for the program path and 14 + 1 for
        // the data path, which makes 30 the index of the flags byte. The alert byte is two further
        // on, and the caption starts at flags + 20, after five single bytes and the fifteen of
        // 246.
        const std::size_t flags = 5 + 10 + 15;  // after format, locality and both paths
        EXPECT_EQ(bytes[flags + 2], c.alertByte) << c.rangeAlert;
        // The tail is addressed from the end because the caption and credit line vary in length:
        // the last byte is 0, the year comes before it, and the database stem fills the eight
        // bytes before that.
        EXPECT_EQ(bytes[bytes.size() - 2], c.yearByte) << c.year;
        const std::string stem(bytes.end() - 10, bytes.end() - 2);
        EXPECT_EQ(stem, *c.database ? std::string(c.database).substr(0, 8) : std::string(8, ' '));
        // A caption of 45 characters is stored whole.
        EXPECT_EQ(std::string(bytes.begin() + flags + 20, bytes.begin() + flags + 65),
                  std::string(45, 'X'));
        EXPECT_EQ(bytes[flags + 65], 0);
    }
}

TEST_F(InitializationTest, ReadBackWhatWasWritten) {
    Settings.LastDatabaseYear = 1794;  // stored as 0, read back as 1795
    ASSERT_EQ(WriteInitialization(), pc::kDosOk);
    const SettingsRecord written = Settings;
    ResetSettings();
    Settings.Caption = "left over";
    DataDirectory.clear();
    // Without its final backslash on purpose: ReadInitialization must add it to find the file, and
    // leaves the global in the completed form.
    ProgramDirectory = "C:\\ZEMRO";
    ReadInitialization();
    EXPECT_EQ(RunFlag, -1);
    EXPECT_EQ(ProgramDirectory, "C:\\ZEMRO\\");
    EXPECT_EQ(DataDirectory, "C:\\ZEMRO\\DATA\\");

    // The written settings come back except for three fields: the two captions that are not stored
    // are blanked, and 1794 has become 1795 through the zero byte.
    SettingsRecord expected = written;
    expected.Caption = "";
    expected.CreditLine = "";
    expected.LastDatabaseYear = 1795;
    EXPECT_TRUE(Settings == expected);
    EXPECT_EQ(Settings.LastAnnualFile.Trimmed(), "MNOQ1993.ZMS");
    EXPECT_EQ(Settings.LastDatabaseFile.Trimmed(), "MNOQ00ZM.DBS");
}

TEST_F(InitializationTest, ADataDirectoryWithoutItsBackslashGetsOne) {
    struct Case {
        std::string stored, read;
    } cases[] = {
        {"C:\\ZEMRO\\DATA", "C:\\ZEMRO\\DATA\\"},
        {"C:\\ZEMRO\\", "C:\\ZEMRO\\"},
        {"A:", "A:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DataDirectory = c.stored;
        ASSERT_EQ(WriteInitialization(), pc::kDosOk);
        DataDirectory.clear();
        ReadInitialization();
        EXPECT_EQ(DataDirectory, c.read);
    }
}

// The file does hold a year byte here (2000 - 1795 = 205), but with a blank stem the reader skips
// it and keeps the 1980 already in Settings. The old database name, by contrast, is replaced by a
// blank.
TEST_F(InitializationTest, BlankDatabaseNameLeavesTheYearUnread) {
    Settings.LastDatabaseFile = "";
    Settings.LastAnnualFile = "";
    Settings.LastDatabaseYear = 2000;
    ASSERT_EQ(WriteInitialization(), pc::kDosOk);
    Settings.LastDatabaseYear = 1980;
    Settings.LastDatabaseFile = "OLD00ZM.DBS";
    ReadInitialization();
    EXPECT_TRUE(Settings.LastDatabaseFile.Blank());
    EXPECT_TRUE(Settings.LastAnnualFile.Blank());
    EXPECT_EQ(Settings.LastDatabaseYear, 1980);
}

TEST_F(InitializationTest, MissingFileIsReportedAndEndsTheRun) {
    ProgramDirectory = "C:\\";
    // The key is queued beforehand because ReportMissingInitialization waits for one.
    Type(pc::BiosKey(pc::kScanSpace, 0, ' '));
    EXPECT_FALSE(ReadInitialization());
    EXPECT_EQ(ProgramDirectory, "C:\\");  // a root gets no second backslash
    // A failed read only returns false; it is ReportMissingInitialization that clears RunFlag and
    // so ends the run.
    EXPECT_EQ(RunFlag, -1);
    ReportMissingInitialization();
    EXPECT_EQ(RunFlag, 0);
    const std::string first = "Initalization file ZEMRO2D.INI not found.  Press any key to quit. ";
    // Messages are centred by starting at column 41 minus half their length: this one has 66
    // characters, so it covers columns 8 to 73, both ends included.
    EXPECT_EQ(ScreenText(21, 41 - 33, 41 - 33 + 65), first);
    EXPECT_EQ(ScreenText(22, 30, 52), "The current path is C:\\");
    EXPECT_EQ(ScreenText(23, 22, 60), "Have you performed the setup procedure?");
    // The low four bits of a text attribute are the foreground colour, and 15 is bright white.
    EXPECT_EQ(pc::ScreenAttr(21, 10) & 15, 15);
    EXPECT_TRUE(feed_.keys.empty());  // the key was waited for
    EXPECT_EQ(feed_.tunes, (std::vector<std::string>{"MS o2 T220 L64 F G"}));
}

TEST_F(InitializationTest, AFileThatCannotBeDeletedStaysAsItWas) {
    Put("ZEMRO/ZEMRO2D.INI", {3, 'O', 'L', 'D', '!'});
    ::chmod((drive_ / "ZEMRO" / "ZEMRO2D.INI").c_str(), 0444);
    EXPECT_NE(WriteInitialization(), pc::kDosOk);
    EXPECT_EQ(Host("ZEMRO/ZEMRO2D.INI"), (std::vector<uint8_t>{3, 'O', 'L', 'D', '!'}));
    // With write permission restored, the second failure has to come from the injected disk-full
    // error. Its code is returned to the caller, and the old contents must survive this failure
    // too.
    pc::SetDosFault({pc::DosFault::Kind::Error, 20, pc::kDiskFull});
    ::chmod((drive_ / "ZEMRO" / "ZEMRO2D.INI").c_str(), 0644);
    EXPECT_EQ(WriteInitialization(), pc::kDiskFull);
    EXPECT_EQ(Host("ZEMRO/ZEMRO2D.INI"), (std::vector<uint8_t>{3, 'O', 'L', 'D', '!'}));
}

// Cuts the file at every length from empty to one byte short. Each field checked must be either
// untouched or complete, never a fragment, and a short file does not stop the run.
TEST_F(InitializationTest, TruncatedFilesAreReadAsFarAsTheyGo) {
    ASSERT_EQ(WriteInitialization(), pc::kDosOk);
    const SettingsRecord written = Settings;
    const std::vector<uint8_t> whole = Host("ZEMRO/ZEMRO2D.INI");
    for (std::size_t size = 0; size < whole.size(); ++size) {
        Put("ZEMRO/ZEMRO2D.INI", std::vector<uint8_t>(whole.begin(), whole.begin() + size));
        ResetSettings();
        DataDirectory = "unchanged";
        ReadInitialization();
        EXPECT_EQ(RunFlag, -1) << size;
        EXPECT_TRUE(DataDirectory == "unchanged" || DataDirectory == "C:\\ZEMRO\\DATA\\") << size;
        EXPECT_TRUE(Settings.DefaultCaption.Blank() ||
                    Settings.DefaultCaption == written.DefaultCaption)
            << size;
        EXPECT_TRUE(Settings.DefaultCreditLine.Blank() ||
                    Settings.DefaultCreditLine == written.DefaultCreditLine)
            << size;
        EXPECT_TRUE(Settings.LastDatabaseFile.Blank() ||
                    Settings.LastDatabaseFile == written.LastDatabaseFile)
            << size;
        // The year is the second-last byte, so only the longest cut, which loses just the final
        // zero, still contains it. Shorter cuts leave the 0 set by ResetSettings.
        const bool yearThere = size >= whole.size() - 1;
        EXPECT_EQ(Settings.LastDatabaseYear, yearThere ? 2050 : 0) << size;
    }
}

// Whatever the bytes are, CutoffDays and ColourScheme stay within 0 to 31 and 0 to 3, the ranges
// of the five and two bits they are packed into.
TEST_F(InitializationTest, GarbledFilesNeverCrash) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Put("ZEMRO/ZEMRO2D.INI", fixture::NoiseBytes(seed * 7, seed));
        ResetSettings();
        ReadInitialization();
        EXPECT_EQ(RunFlag, -1) << seed;
        EXPECT_TRUE(Settings.CutoffDays >= 0 && Settings.CutoffDays <= 31) << seed;
        EXPECT_TRUE(Settings.ColourScheme >= 0 && Settings.ColourScheme <= 3) << seed;
        EXPECT_TRUE(Settings.Caption.Blank()) << seed;
    }
}

}  // namespace
}  // namespace zemro
