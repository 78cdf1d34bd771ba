/*
 * Checks ApplyPreferences, which takes the graph options, scale flags, palette and text lines from
 * USERPREF.ZMS and falls back on defaults when the file is missing or cut short. Prepare gives the
 * globals known old values before each call, so the tests can tell what was set from what was left
 * alone. PreferencesBytes builds a complete file, which the tests store whole, cut at chosen
 * lengths, or interrupt with Esc while it is read.
 */
#include "gph/preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "../core/core_fixture.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "gph/palettes.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"

namespace zemro {
namespace {

using Palette = std::array<int16_t, 16>;

const Palette kDefaultGraph = {8, 20, 43, 38, 44, 55, 54, 47, 39, 62, 39, 47, 0, 0, 0, 0};
const Palette kBefore = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const Palette kStored = {0, 7, 63, 21, 42, 5, 16, 32, 1, 2, 4, 8, 11, 22, 33, 44};

// A preferences file: empty statistics, then options scheme 2 with the Celsius scale
// only, Line65Off, HistoricalOff, CaptionOff and FootnoteOff set, colours-menu item 7,
// the palette kStored, the years 1933 and 1991, caption and credit line.
std::vector<uint8_t> PreferencesBytes() {
    std::vector<uint8_t> bytes(kDatabaseStatisticsBytes, 255);
    // The signature takes 16 bytes and the options after it 1 + 1 + 1 + 13 = 16, so the palette
    // starts 32 bytes after the statistics and the year list 48 bytes after them. The cut lengths
    // in the fallback test rely on these offsets.
    const std::string signature = "ZEMRO 3.0 TEST  ";
    bytes.insert(bytes.end(), signature.begin(), signature.end());
    bytes.push_back(2 | 8 | 16 | 64 | 128);
    bytes.push_back(1);
    bytes.push_back('0' + 7);
    bytes.insert(bytes.end(), 13, 246);
    for (int16_t colour : kStored) bytes.push_back(static_cast<uint8_t>(colour + 48));
    // The count is a digit character and each year a byte counted from 1795, so 1933 is stored as
    // 138 and 1991 as 196.
    bytes.insert(bytes.end(), {'0' + 2, 1933 - 1795, 1991 - 1795});
    for (std::string line : {"PREFERRED CAPTION", "PREFERRED CREDIT"}) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back(0);
    }
    return bytes;
}

class PreferencesTest : public fixture::CoreTest {
protected:
    void SetUp() override {
        fixture::CoreTest::SetUp();
        ProgramDirectory = "C:\\";
        Prepare();
    }

    // The graph options before the call, unlike both the file's and the fallback's.
    void Prepare() {
        // Prepare also runs between the cases of one test, so a file left by an earlier case must
        // go.
        pc::DeleteFile("C:\\USERPREF.ZMS");
        // 5 is neither 0 nor -1, the two values the call gives a scale flag, so a flag left unset
        // would show.
        scaleF_ = scaleC_ = 5;
        SettingsRecord& s = Settings;
        s.DataInCelsius = -1;
        s.ColourScheme = 1;
        s.Line65Off = s.DegreeDaysOff = s.HistoricalOff = s.FootnoteOff = -1;
        s.CaptionOff = s.BasisOff = -1;
        s.Caption = "OLD CAPTION";
        s.CreditLine = "OLD CREDIT";
        s.DefaultCaption = "DEFAULT CAPTION";
        s.DefaultCreditLine = "DEFAULT CREDIT";
        ColoursMenuItem = 5;
        std::copy(kBefore.begin(), kBefore.end(), GraphPalette);
    }

    static Palette Graph() {
        Palette out{};
        std::copy(std::begin(GraphPalette), std::end(GraphPalette), out.begin());
        return out;
    }

    int16_t scaleF_ = 5, scaleC_ = 5;
};

TEST_F(PreferencesTest, FileSetsTheOptionsPaletteAndLines) {
    Put("USERPREF.ZMS", PreferencesBytes());
    // The filler makes blanking visible: row 15 must lose its X characters while rows 14 and 16
    // keep theirs.
    for (int row : {14, 15, 16}) {
        pc::Locate(row, 1);
        pc::Print(std::string(80, 'X'));
    }
    ApplyPreferences(scaleF_, scaleC_, 10, true);

    const SettingsRecord& s = Settings;
    EXPECT_EQ(s.ColourScheme, 2);
    EXPECT_EQ(scaleF_, 0);
    EXPECT_EQ(scaleC_, -1);
    EXPECT_EQ(s.Line65Off, -1);
    EXPECT_EQ(s.DegreeDaysOff, 0);
    EXPECT_EQ(s.HistoricalOff, -1);
    EXPECT_EQ(s.CaptionOff, -1);
    EXPECT_EQ(s.FootnoteOff, -1);
    EXPECT_EQ(s.BasisOff, 0);
    EXPECT_EQ(ColoursMenuItem, 7);
    EXPECT_EQ(Graph(), kStored);
    EXPECT_EQ(s.Caption.Trimmed(), "PREFERRED CAPTION");
    EXPECT_EQ(s.CreditLine.Trimmed(), "PREFERRED CREDIT");
    EXPECT_EQ(s.DataInCelsius, -1);
    EXPECT_TRUE(BasisYears.years.empty()) << "the year list is skipped";

    // The busy display stands on row 10 + 5, blanked first; the rows around it are kept.
    EXPECT_EQ(ScreenText(14, 1, 80), std::string(80, 'X'));
    // 34 blanks and 8 characters cover columns 1 to 42, and the next check's 5 + 32 cover 44 to
    // 80. Column 43 is not compared.
    EXPECT_EQ(ScreenText(15, 1, 42), std::string(34, ' ') + "LOOKING ");
    EXPECT_EQ(ScreenText(15, 44, 80), " BUSY" + std::string(32, ' '));
    EXPECT_EQ(ScreenText(16, 1, 80), std::string(80, 'X'));
}

TEST_F(PreferencesTest, MissingOrDamagedFileFallsBackOnTheDefaults) {
    const std::vector<uint8_t> whole = PreferencesBytes();
    const auto cut = [&](std::size_t length) {
        return std::vector<uint8_t>(whole.begin(), whole.begin() + length);
    };
    struct Case {
        const char* name;
        bool present;
        std::vector<uint8_t> bytes;
    };
    // The last cut holds the whole palette but only the first of two years, and the default
    // palette is still expected: nothing from the file may be taken over before its year list has
    // been read completely.
    const Case cases[] = {
        {"missing", false, {}},
        {"empty", true, {}},
        {"statistics only", true, cut(kDatabaseStatisticsBytes)},
        {"ends inside the palette", true, cut(kDatabaseStatisticsBytes + 32 + 5)},
        {"ends inside the year list", true, cut(kDatabaseStatisticsBytes + 48 + 2)},
    };
    for (const Case& c : cases) {
        for (bool copyDefaults : {true, false}) {
            Prepare();
            if (c.present) Put("USERPREF.ZMS", c.bytes);
            ApplyPreferences(scaleF_, scaleC_, 10, copyDefaults);
            const SettingsRecord& s = Settings;
            const std::string where =
                std::string(c.name) + (copyDefaults ? ", copying" : ", not copying");
            EXPECT_EQ(scaleF_, -1) << where;
            EXPECT_EQ(scaleC_, 0) << where;
            EXPECT_EQ(s.Line65Off, 0) << where;
            EXPECT_EQ(s.DegreeDaysOff, 0) << where;
            EXPECT_EQ(s.HistoricalOff, 0) << where;
            EXPECT_EQ(s.FootnoteOff, 0) << where;
            EXPECT_EQ(Graph(), kDefaultGraph) << where;
            // The flag decides only about these two lines; the other fallbacks are the same either
            // way.
            EXPECT_EQ(s.Caption.Trimmed(), copyDefaults ? "DEFAULT CAPTION" : "OLD CAPTION")
                << where;
            EXPECT_EQ(s.CreditLine.Trimmed(), copyDefaults ? "DEFAULT CREDIT" : "OLD CREDIT")
                << where;
            // Nothing else comes from a damaged file or changes without one.
            EXPECT_EQ(s.ColourScheme, 1) << where;
            EXPECT_EQ(s.CaptionOff, -1) << where;
            EXPECT_EQ(s.BasisOff, -1) << where;
            EXPECT_EQ(ColoursMenuItem, 5) << where;
            EXPECT_EQ(s.DataInCelsius, -1) << where;
        }
    }
}

TEST_F(PreferencesTest, EscWhileReadingKeepsTheOldLines) {
    Put("USERPREF.ZMS", PreferencesBytes());
    // The key is queued before the call, so the trap is already pending when reading starts; its
    // handler clears RunFlag as a withdrawal does.
    pc::SetTrapHandler(kTrapEsc, [] { RunFlag = 0; });
    pc::TrapKeyOn(kTrapEsc);
    pc::PushKey(pc::BiosKey(pc::kScanEsc, 0, 27));
    ApplyPreferences(scaleF_, scaleC_, 10, true);
    EXPECT_EQ(RunFlag, 0);
    // Unlike with a damaged file, the options and the palette have been taken over by the time the
    // withdrawal counts. Only the caption and credit line, which stand last in the file, keep
    // their old text.
    EXPECT_EQ(Settings.ColourScheme, 2);
    EXPECT_EQ(scaleC_, -1);
    EXPECT_EQ(Graph(), kStored);
    EXPECT_EQ(Settings.Caption.Trimmed(), "OLD CAPTION");
    EXPECT_EQ(Settings.CreditLine.Trimmed(), "OLD CREDIT");
}

}  // namespace
}  // namespace zemro
