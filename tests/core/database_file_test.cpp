/*
 * Checks the database file that stores a finished graph: how it is laid out, how it is read back,
 * and what happens when it is short, damaged or interrupted. Four smoothing levels of 366
 * four-byte slots come first, 5856 bytes in all, followed by a header with options, palette, basis
 * years and two lines of text. Reading goes in the same order on one handle: the statistics, then
 * the header, which also closes the file. A caller that wants only the header must seek to it
 * first. The results land in shared records such as HistoricalTable, Settings and BasisYears.
 */
#include "core/database_file.h"

#include <gtest/gtest.h>

#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core_fixture.h"
#include "pc/dos/dos.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/text_screen.h"
#include "util/busy_display.h"
#include "util/get_key.h"

namespace zemro {
namespace {

using DatabaseFileTest = fixture::CoreTest;

TEST(DatabaseValueBytes, ScaledRoundedAndOffset) {
    struct Case {
        float fahrenheit;
        uint8_t byte;
    };
    // The plot value is rounded and 72 is added, so 51.2 becomes 51 + 72 = 123. That leaves -72 to
    // 182 for real values in bytes 0 to 254. Whatever falls outside is stored as 255, the mark for
    // a missing value, as 115 and -46 show.
    const Case cases[] = {{32, 123},  {0, 72},    {-45, 0},   {113.75f, 254},
                          {114, 254}, {115, 255}, {-46, 255}, {-99, 255}};
    for (const Case& c : cases) {
        // The missing mark -99 is not a temperature and must not be scaled.
        const float plot = c.fahrenheit == -99 ? -99.0f : c.fahrenheit * kPlotScale;
        EXPECT_EQ(EncodeDatabaseValue(plot), c.byte) << c.fahrenheit;
    }
    // Decoding gives plot units, not degrees, and the rounding is not undone.
    EXPECT_EQ(DecodeDatabaseValue(123), 51.0f);
    EXPECT_EQ(DecodeDatabaseValue(255), -99.0f);
    // Both counts share one byte above a fixed 128: 128 + 5 * 8 + 7 = 175. Each has three bits, so
    // 7 is the largest count.
    EXPECT_EQ(EncodeCountByte(7, 5), 175);
    EXPECT_EQ(EncodeCountByte(0, 0), 128);
    EXPECT_EQ(DatabaseFileName("MNOQ", 0), "MNOQ00ZM.DBS");
    EXPECT_EQ(DatabaseFileName("MNOQ", 42), "MNOQ42ZM.DBS");
}

// A graph with a recognisable value in every cell and every option set differently.
void FillGraph() {
    for (int level = 0; level < kSmoothingLevels; ++level) {
        for (int slot = 1; slot <= 366; ++slot) {
            // The counts stay below 8 to fit their bits, and the values stay between -70 and 129
            // to fit a byte. The high tells the level and the low tells the slot, so a misplaced
            // entry shows.
            HistoricalTable[level][slot] = {
                static_cast<int16_t>((slot + level) % 8), static_cast<int16_t>(slot % 8),
                static_cast<float>(slot % 200 - 70), static_cast<float>(level * 10 + 3),
                slot == 366 ? -99.0f : 51.2f};
        }
    }
    for (int i = 0; i < 16; ++i) GraphPalette[i] = static_cast<int16_t>(i * 4);
    ColoursMenuItem = 7;
    // Entry 0 stands for the current year. 1700 and 2100 are there to be left out when the file is
    // written.
    BasisYears.years = {1992, 1933, 1991, 1700, 2100};
    Settings.ColourScheme = 2;
    // Neighbouring options differ, so two that were swapped in the file would be noticed.
    Settings.ScaleFahrenheit = -1;
    Settings.ScaleCelsius = 0;
    Settings.Line65Off = -1;
    Settings.DegreeDaysOff = 0;
    Settings.HistoricalOff = -1;
    Settings.CaptionOff = 0;
    Settings.FootnoteOff = -1;
    Settings.BasisOff = 0;
    // The spaces at the end must not reach the file, while those inside the credit line must.
    Settings.Caption = "Normal temperatures   ";
    Settings.CreditLine = "SOURCE/CREDITS:-        YOU NAME IT";
}

TEST_F(DatabaseFileTest, WriteLaysOutEveryPart) {
    FillGraph();
    ASSERT_EQ(WriteDatabase("C:\\MNOQ00ZM.DBS"), pc::kDosOk);
    const std::vector<uint8_t> bytes = Host("MNOQ00ZM.DBS");
    const std::string caption = "Normal temperatures";
    const std::string credit = "SOURCE/CREDITS:-        YOU NAME IT";
    // The fixed part ends with the year count at byte 5904, which makes 5905 bytes. Two one-byte
    // years and the two lines, each closed by a 0, come after it.
    ASSERT_EQ(bytes.size(), 5905u + 2 + caption.size() + 1 + credit.size() + 1);

    // Slot 1 of level 0: counts 1 and 1, low 1 - 70 = -69 -> 3, high 3 -> 75, median 51.2 -> 123.
    EXPECT_EQ(bytes[0], 128 + 8 + 1);
    EXPECT_EQ(bytes[1], 3);
    EXPECT_EQ(bytes[2], 75);
    EXPECT_EQ(bytes[3], 123);
    EXPECT_EQ(bytes[4 * 365 + 3], 255);          // slot 366 is written too, here missing
    EXPECT_EQ(bytes[4 * 366 * 3 + 2], 72 + 33);  // level 3 starts after three levels

    EXPECT_EQ(std::string(bytes.begin() + 5856, bytes.begin() + 5865), "ZEMRO 3.0");
    // Colour scheme 2 and the options that are on share this byte, 2 + 4 + 16 + 64 = 86.
    // FootnoteOff is on as well and gives the 1 in the next byte.
    EXPECT_EQ(bytes[5872], 2 | 4 | 16 | 64);
    EXPECT_EQ(bytes[5873], 1);
    EXPECT_EQ(bytes[5874], '7');
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 5875, bytes.begin() + 5888),
              std::vector<uint8_t>(13, 246));
    // Palette colours are stored with 48 added: entry 15 is 15 * 4 = 60 and becomes 108.
    EXPECT_EQ(bytes[5888], 48);
    EXPECT_EQ(bytes[5903], 48 + 60);
    // Entry 0 (the current year) and years outside 1795..2050 are not written.
    EXPECT_EQ(bytes[5904], '2');
    // A year is stored as its distance from 1795, so 1933 gives 138 and 1991 gives 196. The limit
    // of 2050 is where the byte reaches 255.
    EXPECT_EQ(bytes[5905], 138);
    EXPECT_EQ(bytes[5906], 196);
    EXPECT_EQ(std::string(bytes.begin() + 5907, bytes.begin() + 5907 + caption.size()), caption);
    EXPECT_EQ(bytes[5907 + caption.size()], 0);
    EXPECT_EQ(bytes.back(), 0);
}

TEST_F(DatabaseFileTest, EmptyCaptionIsASingleZeroAndAMarkEvery183Slots) {
    int marks = 0;
    ASSERT_EQ(WriteDatabase("C:\\E.DBS", [&marks] { ++marks; }), pc::kDosOk);
    // Four levels of 366 slots are 1464 slots, and 1464 / 183 = 8.
    EXPECT_EQ(marks, 8);
    const std::vector<uint8_t> bytes = Host("E.DBS");
    ASSERT_EQ(bytes.size(), 5907u);
    EXPECT_EQ(bytes[5904], '0');
    EXPECT_EQ(bytes[5905], 0);  // caption
    EXPECT_EQ(bytes[5906], 0);  // credit line
    EXPECT_EQ(bytes[0], 128);   // a cleared table: no counts, values missing
    EXPECT_EQ(bytes[1], 255);
}

TEST_F(DatabaseFileTest, ReadBackWhatWasWritten) {
    FillGraph();
    ASSERT_EQ(WriteDatabase("C:\\R.DBS"), pc::kDosOk);
    const SettingsRecord written = Settings;
    // Tables and settings are wiped, so what is found below must have come from the file.
    ClearDatabaseTables();
    ResetSettings();

    int handle = 0;
    ASSERT_EQ(pc::OpenFile("C:\\R.DBS", pc::OpenMode::Input, handle), pc::kDosOk);
    pc::Locate(10, 1);
    // The callback runs after each 183 slots and prints one character, so eight of them fill
    // columns 1 to 8 and column 9 stays blank.
    EXPECT_EQ(ReadDatabaseStatistics(handle, 183, [] { pc::Print("\x01"); }),
              DatabaseRead::Complete);
    EXPECT_EQ(ScreenText(10, 1, 9), std::string(8, '\x01') + " ");
    // Each starts at the opposite of its stored value, so both must really be set.
    int16_t scaleF = 0, scaleC = -1;
    // Carries on where the statistics ended; the handle must not be moved in between.
    EXPECT_EQ(ReadDatabaseHeader(handle, 1995, scaleF, scaleC), DatabaseRead::Complete);

    // The median was 51.2 when written and comes back as 51, since the file keeps whole plot
    // units.
    EXPECT_EQ(HistoricalTable[0][1], (HistoricalEntry{1, 1, -69, 3, 51}));
    EXPECT_EQ(HistoricalTable[3][366],
              (HistoricalEntry{1, 6, static_cast<float>(366 % 200 - 70), 33, -99}));
    EXPECT_EQ(scaleF, -1);
    EXPECT_EQ(scaleC, 0);
    EXPECT_EQ(Settings.ScaleFahrenheit, 0);  // the caller decides about the scales
    EXPECT_EQ(Settings.ColourScheme, 2);
    EXPECT_EQ(Settings.Line65Off, -1);
    EXPECT_EQ(Settings.HistoricalOff, -1);
    EXPECT_EQ(Settings.FootnoteOff, -1);
    EXPECT_EQ(Settings.BasisOff, 0);
    EXPECT_EQ(Settings.Caption, written.Caption);
    EXPECT_EQ(Settings.CreditLine, written.CreditLine);
    EXPECT_EQ(ColoursMenuItem, 7);
    EXPECT_EQ(GraphPalette[15], 60);
    // The working year passed in takes entry 0 and the stored basis years follow, with the texts
    // kept in step.
    EXPECT_EQ(BasisYears.years, (std::vector<int16_t>{1995, 1933, 1991}));
    EXPECT_EQ(BasisYears.texts, (std::vector<std::string>{"1995", "1933", "1991"}));
    EXPECT_EQ(pc::CloseFile(handle), pc::kBadFileNumber);  // the header reader closed it

    std::vector<int16_t> years;
    EXPECT_EQ(ReadDatabaseYearList("C:\\R.DBS", years), DatabaseRead::Complete);
    // The list holds only what is stored, without a working year in front.
    EXPECT_EQ(years, (std::vector<int16_t>{1933, 1991}));
}

TEST_F(DatabaseFileTest, HeaderWithoutAWorkingYearSkipsTheYearsAndShowsItIsBusy) {
    FillGraph();
    ASSERT_EQ(WriteDatabase("C:\\P.DBS"), pc::kDosOk);
    BasisYears.years = {2001};
    int handle = 0;
    ASSERT_EQ(pc::OpenFile("C:\\P.DBS", pc::OpenMode::Input, handle), pc::kDosOk);
    // The statistics are skipped here, so the file has to be placed at the header by hand.
    ASSERT_EQ(pc::SeekFile(handle, kDatabaseHeaderOffset), pc::kDosOk);
    pc::Locate(7, 1);
    int16_t scaleF = 0, scaleC = 0;
    BusyDisplay busy;
    // A working year of 0 leaves BasisYears as it was, while the text lines are still loaded.
    EXPECT_EQ(ReadDatabaseHeader(handle, 0, scaleF, scaleC, [&busy] { busy.Step(); }),
              DatabaseRead::Complete);
    EXPECT_EQ(BasisYears.years, (std::vector<int16_t>{2001}));
    EXPECT_EQ(Settings.Caption.Trimmed(), "Normal temperatures");
    EXPECT_EQ(ScreenText(8, 35, 41), "LOOKING");
    EXPECT_EQ(ScreenText(8, 45, 48), "BUSY");
    // The display switches between two characters, and which one is showing depends on the number
    // of steps.
    EXPECT_TRUE(pc::ScreenChar(8, 43) == 1 || pc::ScreenChar(8, 43) == 2);
}

// The bytes of a database whose header ends with the given tail after the year count.
std::vector<uint8_t> DatabaseWithTail(const std::vector<uint8_t>& tail) {
    std::vector<uint8_t> bytes(kDatabaseYearCountOffset, 0);
    for (int i = 5872; i < 5888; ++i) bytes[i] = 246;
    // Gives all sixteen palette entries colour 5.
    for (int i = 5888; i < 5904; ++i) bytes[i] = 48 + 5;
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

TEST_F(DatabaseFileTest, LinesAreCutToTheirLengthAndNeverReadPastTheFile) {
    const std::vector<uint8_t> longLine(70, 'A');
    struct Case {
        const char* what;
        std::vector<uint8_t> tail;
        DatabaseRead result;
        std::string caption, credit;
    };
    std::vector<uint8_t> unterminated = {'0', 'C', 'a', 'p'};
    std::vector<uint8_t> overlong = {'0'};
    overlong.insert(overlong.end(), longLine.begin(), longLine.end());
    overlong.push_back(0);
    overlong.insert(overlong.end(), longLine.begin(), longLine.end());
    overlong.push_back(0);
    std::vector<uint8_t> noCredit = {'0', 'C', 0, 'c', 'r'};
    // A line that reaches the end of the file keeps what was read and the result is Short. An
    // overlong line is cut to 45 or 57 characters, but the rest up to its 0 must still be read
    // past: otherwise the last 25 of the caption's 70 letters would become the credit line. If the
    // year count or the years are incomplete, neither line is touched.
    const Case cases[] = {
        {"caption without its 0 at the end", unterminated, DatabaseRead::Short, "Cap", ""},
        {"lines longer than their fields", overlong, DatabaseRead::Complete, std::string(45, 'A'),
         std::string(57, 'A')},
        {"credit line without its 0", noCredit, DatabaseRead::Short, "C", "cr"},
        {"no year count", {}, DatabaseRead::Short, "old", "old"},
        {"count of more years than there are", {'9', 1, 2}, DatabaseRead::Short, "old", "old"},
    };
    for (const Case& c : cases) {
        Put("T.DBS", DatabaseWithTail(c.tail));
        // Tells a line that was never reached from one that was read as empty.
        Settings.Caption = "old";
        Settings.CreditLine = "old";
        int handle = 0;
        ASSERT_EQ(pc::OpenFile("C:\\T.DBS", pc::OpenMode::Input, handle), pc::kDosOk);
        ASSERT_EQ(pc::SeekFile(handle, kDatabaseHeaderOffset), pc::kDosOk);
        int16_t scaleF = 0, scaleC = 0;
        EXPECT_EQ(ReadDatabaseHeader(handle, 1990, scaleF, scaleC), c.result) << c.what;
        EXPECT_EQ(Settings.Caption.Trimmed(), c.caption) << c.what;
        EXPECT_EQ(Settings.CreditLine.Trimmed(), c.credit) << c.what;
        // The palette lies before the year count, so it is loaded even when the tail is cut short.
        EXPECT_EQ(GraphPalette[3], 5) << c.what;
    }
}

TEST_F(DatabaseFileTest, CorruptDatabasesReadWhatIsThere) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        DatabaseRead statistics;
    };
    const Case cases[] = {
        {"empty", {}, DatabaseRead::Short},
        {"one slot and a half", {128 + 9, 72, 73, 74, 1, 2}, DatabaseRead::Short},
        {"statistics only", std::vector<uint8_t>(5856, 200), DatabaseRead::Complete},
        {"noise", fixture::NoiseBytes(9000, 3), DatabaseRead::Complete},
        {"year count below its offset", DatabaseWithTail({'!', 1, 2}), DatabaseRead::Complete},
    };
    for (const Case& c : cases) {
        Put("X.DBS", c.bytes);
        int handle = 0;
        ASSERT_EQ(pc::OpenFile("C:\\X.DBS", pc::OpenMode::Input, handle), pc::kDosOk);
        EXPECT_EQ(ReadDatabaseStatistics(handle, 0), c.statistics) << c.what;
        int16_t scaleF = 0, scaleC = 0;
        // The result is not checked, because it differs from case to case; what matters is that
        // the shared records stay within their ranges.
        ReadDatabaseHeader(handle, 1990, scaleF, scaleC);
        for (int level = 0; level < kSmoothingLevels; ++level) {
            for (int slot = 1; slot <= 366; ++slot) {
                const HistoricalEntry& e = HistoricalTable[level][slot];
                // Three bits give a count of 0 to 7. A value byte gives -72 to 182, or -99 when it
                // is 255.
                EXPECT_TRUE(e.lowCount >= 0 && e.lowCount <= 7 && e.low >= -99 && e.low <= 183)
                    << c.what;
            }
        }
        for (int16_t colour : GraphPalette) EXPECT_TRUE(colour >= 0 && colour <= 63) << c.what;
        std::vector<int16_t> years;
        ReadDatabaseYearList("C:\\X.DBS", years);
        // A stored byte added to 1795 cannot leave 1795 to 2050, whatever the file holds.
        for (int16_t year : years) EXPECT_TRUE(year >= 1795 && year <= 2050) << c.what;
    }
    EXPECT_EQ(BasisYears.years, (std::vector<int16_t>{1990}));  // a count below "0" is none
    // What a short file does not hold is missing, not left over from before.
    Put("S.DBS", {128 + 9, 72, 73, 74});
    int handle = 0;
    ASSERT_EQ(pc::OpenFile("C:\\S.DBS", pc::OpenMode::Input, handle), pc::kDosOk);
    EXPECT_EQ(ReadDatabaseStatistics(handle, 0), DatabaseRead::Short);
    pc::CloseFile(handle);
    // 137 is 128 + 8 + 1, one for each count, and the bytes 72, 73 and 74 less 72 give 0, 1 and 2.
    EXPECT_EQ(HistoricalTable[0][1], (HistoricalEntry{1, 1, 0, 1, 2}));
    // The previous case filled this slot, so the reader must have cleared it.
    EXPECT_EQ(HistoricalTable[0][2], (HistoricalEntry{}));
    std::vector<int16_t> years;
    EXPECT_EQ(ReadDatabaseYearList("C:\\NONE.DBS", years), DatabaseRead::Unreadable);
}

TEST_F(DatabaseFileTest, EscDuringReadingWithdraws) {
    FillGraph();
    ASSERT_EQ(WriteDatabase("C:\\W.DBS"), pc::kDosOk);
    pc::SetTrapHandler(kTrapEsc, [] { RunFlag = 0; });
    pc::TrapKeyOn(kTrapEsc);
    // Queued before reading starts, so the trap fires during the statistics.
    pc::PushKey(pc::BiosKey(pc::kScanEsc, 0, 27));
    int handle = 0;
    ASSERT_EQ(pc::OpenFile("C:\\W.DBS", pc::OpenMode::Input, handle), pc::kDosOk);
    EXPECT_EQ(ReadDatabaseStatistics(handle, 0), DatabaseRead::Withdrawn);
    EXPECT_EQ(RunFlag, 0);
    int16_t scaleF = 0, scaleC = 0;
    // RunFlag is still 0, and the header read gives up as well.
    EXPECT_EQ(ReadDatabaseHeader(handle, 1990, scaleF, scaleC), DatabaseRead::Withdrawn);
}

TEST_F(DatabaseFileTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    Put("OLD.DBS", {1, 2, 3});
    pc::SetDosFault({pc::DosFault::Kind::Error, 100, pc::kDiskFull});
    EXPECT_EQ(WriteDatabase("C:\\OLD.DBS"), pc::kDiskFull);
    // The fault is taken away so that the last write can fail only because its folder does not
    // exist.
    pc::SetDosFault({});
    EXPECT_EQ(Host("OLD.DBS"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_NE(WriteDatabase("C:\\NODIR\\NEW.DBS"), pc::kDosOk);
}

}  // namespace
}  // namespace zemro
