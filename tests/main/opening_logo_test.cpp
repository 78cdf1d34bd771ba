/*
 * Plays the opening logo on different emulated adapters and checks the colours, the text and the
 * flags it leaves behind. A watching front end photographs the screen whenever the logo makes its
 * pass-end pause, since each pass paints over the one before. The tests then examine these
 * snapshots, and feed a key where the notice about a missing EGA has to be dismissed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/core_fixture.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "main/zm2d30.h"
#include "pc/machine/cp437.h"
#include "pc/machine/graphics.h"

namespace zemro {
namespace {

using fixture::CoreTest;

struct Snapshot {
    std::vector<std::string> rows;  // rows 1..25, 80 characters each
    std::vector<std::string> attrs;
};

// Screen calls count from 1 and the vectors from 0: row 8, column 27 is found in rows[7] at offset
// 26.
Snapshot TakeSnapshot() {
    Snapshot shot;
    for (int row = 1; row <= 25; ++row) {
        std::string text, attr;
        for (int column = 1; column <= 80; ++column) {
            text += static_cast<char>(pc::ScreenChar(row, column));
            attr += static_cast<char>(pc::ScreenAttr(row, column));
        }
        shot.rows.push_back(text);
        shot.attrs.push_back(attr);
    }
    return shot;
}

// Notes the screen at every pass-end pause (0.2 s) of the logo.
class PassWatch : public fixture::KeyFeed {
public:
    std::vector<Snapshot> passes;
    void Wait(double seconds) override {
        // A range is used because the pause is a floating-point value. The picture is taken before
        // the wait is passed on, so it shows the screen as the pause begins.
        if (seconds > 0.19 && seconds < 0.21) passes.push_back(TakeSnapshot());
        KeyFeed::Wait(seconds);
    }
};

// Every cell of the upper block (rows 6..12, columns 25..57) and of the lower block
// (rows 15..19, columns 14..68) has the attribute; returns the cells that do not.
int CellsWithout(const Snapshot& shot, uint8_t upper, uint8_t lower) {
    // Checks 7 x 33 + 5 x 55 = 506 cells. The stored attributes are cast back to unsigned because
    // plain char may be signed, and values from 0x80 would then never match.
    int wrong = 0;
    for (int row = 6; row <= 12; ++row)
        for (int column = 25; column <= 57; ++column)
            wrong += static_cast<uint8_t>(shot.attrs[row - 1][column - 1]) != upper;
    for (int row = 15; row <= 19; ++row)
        for (int column = 14; column <= 68; ++column)
            wrong += static_cast<uint8_t>(shot.attrs[row - 1][column - 1]) != lower;
    return wrong;
}

class LogoTest : public CoreTest {
protected:
    void TearDown() override {
        // The adapter is state shared beyond one test, so a test that chose another one must not
        // pass it on.
        pc::SetAdapter(pc::Adapter::Ega);
        CoreTest::TearDown();
    }
    void Play(bool testEga) {
        pc::AttachFrontEnd(&watch_);
        ShowOpeningLogo(testEga);
        pc::AttachFrontEnd(&feed_);
    }
    PassWatch watch_;
};

TEST_F(LogoTest, BothPassesRevealEveryCell) {
    Play(true);
    EXPECT_EQ(EgaAvailable, -1);
    EXPECT_EQ(Monochrome, 0);
    // Two pass ends, then the closing pause.
    ASSERT_GE(watch_.passes.size(), 2u);
    const Snapshot& first = watch_.passes[0];
    // The high digit of an attribute is the background and the low one the foreground: 0x1C is
    // light red on blue, 0x3F in the second pass white on cyan.
    EXPECT_EQ(CellsWithout(first, 0x1C, 0x1D), 0);
    EXPECT_NE(first.rows[5].substr(24, 33), std::string(33, ' '));  // artwork shown

    const Snapshot& second = watch_.passes[1];
    EXPECT_EQ(CellsWithout(second, 0x3F, 0x30), 0);
    EXPECT_EQ(second.rows[7].substr(26, 29), " WEATHER HISTOGRAPH FACILITY ");
    // The artwork of the first pass must be gone from row 6, and row 17 of the lower block must be
    // blank as well.
    EXPECT_EQ(second.rows[5].substr(24, 33), std::string(33, ' '));
    EXPECT_EQ(second.rows[16].substr(13, 55), std::string(55, ' '));
}

TEST_F(LogoTest, WithoutAnyGraphicsTheLogoIsGreyOnBlack) {
    pc::SetAdapter(pc::Adapter::Mono);
    watch_.keys = {pc::BiosKey(pc::kScanSpace, 0, ' ')};  // for the no-EGA notice
    Play(true);
    EXPECT_EQ(Monochrome, -1);
    EXPECT_TRUE(watch_.keys.empty());
    ASSERT_GE(watch_.passes.size(), 2u);
    // Without colour, both blocks have the same attribute in both passes.
    EXPECT_EQ(CellsWithout(watch_.passes[0], 0x07, 0x07), 0);
    EXPECT_EQ(CellsWithout(watch_.passes[1], 0x07, 0x07), 0);
}

TEST_F(LogoTest, LogoOffShowsNothing) {
    Settings.LogoOff = -1;
    Play(true);
    EXPECT_TRUE(watch_.passes.empty());
    // The adapter test was still asked for, and the screen must be in text mode after it.
    EXPECT_EQ(pc::ScreenModeNow(), pc::kModeText);
}

TEST_F(LogoTest, NoEgaNoticeWaitsForAKey) {
    pc::SetAdapter(pc::Adapter::Cga);
    // The notice belongs to the adapter test and not to the logo, so it has to appear with the
    // logo switched off too.
    Settings.LogoOff = -1;
    watch_.keys = {pc::BiosKey(pc::kScanSpace, 0, ' ')};
    Play(true);
    EXPECT_EQ(EgaAvailable, 0);
    EXPECT_EQ(Monochrome, 0);
    EXPECT_TRUE(watch_.keys.empty());
}

}  // namespace
}  // namespace zemro
