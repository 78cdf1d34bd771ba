/*
 * Checks the screen and sound helpers: centred messages, centring by padding, the colour set and
 * the sound cues. ShowMessage records where it wrote in the shared MessageMemory, and a later call
 * with row 0 uses that record to erase the text. The tests read results back from the text screen,
 * the shared state, the feed's list of tunes and the machine's clock.
 */
#include <gtest/gtest.h>

#include "../core/core_fixture.h"
#include "core/shared_state.h"
#include "pc/machine/text_screen.h"
#include "util/centre_text.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {
namespace {

using ScreenConventionsTest = fixture::CoreTest;

TEST_F(ScreenConventionsTest, ShowMessageCentresAndRemembers) {
    struct Case {
        int row;
        std::size_t length;
        int lastRow;
        int start;
    };
    // The start column is 41 minus half the length, rounded down: 29 characters give 41 - 14 = 27.
    // A negative row stands for the same row without its sign. Empty text, more than 80 characters
    // or a row below the last one gives 0.
    const Case cases[] = {{12, 80, 25, 1},  {12, 1, 25, 41}, {12, 2, 25, 40}, {-5, 29, 25, 27},
                          {25, 10, 25, 36}, {26, 10, 25, 0}, {12, 81, 25, 0}, {12, 0, 25, 0},
                          {30, 10, 43, 36}, {44, 10, 43, 0}};
    for (const Case& c : cases) {
        pc::SetTextRows(c.lastRow == 43 ? 43 : 25);
        // Filled beforehand, so a refused message must be seen to clear the record rather than
        // leave it as it was.
        MessageMemory = {3, 5, 7};
        const std::string text(c.length, 'M');
        // The column works both ways: -43 on entry allows rows up to 43, and on return it holds
        // the column just after the text.
        int column = c.lastRow == 43 ? -43 : 0;
        EXPECT_EQ(ShowMessage(c.row, text, column), c.start) << c.row << "/" << c.length;
        const int row = c.row < 0 ? -c.row : c.row;
        if (c.start == 0) {
            EXPECT_EQ(MessageMemory.row, 0) << c.row << "/" << c.length;  // forgotten
            continue;
        }
        EXPECT_EQ(column, c.start + static_cast<int>(c.length)) << c.row;
        EXPECT_EQ(ScreenText(row, c.start, c.start + static_cast<int>(c.length) - 1), text)
            << c.row;
        EXPECT_EQ(MessageMemory.row, row);
        EXPECT_EQ(MessageMemory.column, c.start);
        EXPECT_EQ(MessageMemory.length, static_cast<int>(c.length));
    }
}

// "Hello" takes columns 39 to 43, so 38 marks must survive on its left and 37 on its right. The
// erasing call returns the start column of the erased text and forgets it, so a second one does
// nothing.
TEST_F(ScreenConventionsTest, RowZeroBlanksExactlyThePreviousText) {
    pc::Locate(12, 1);
    pc::Print(std::string(80, '#'));
    ShowMessage(12, "Hello");
    EXPECT_EQ(ShowMessage(0, ""), 39);
    EXPECT_EQ(ScreenText(12, 1, 80),
              std::string(38, '#') + std::string(5, ' ') + std::string(37, '#'));
    EXPECT_EQ(MessageMemory.row, 0);
    // Nothing remembered: nothing erased.
    EXPECT_EQ(ShowMessage(0, ""), 0);
    EXPECT_EQ(ScreenText(12, 1, 1), "#");
}

// The number of spaces is 41 minus half the length, and none when that is below 1, as for 90
// characters. It equals ShowMessage's start column, so padded text printed from column 1 lands one
// column further right.
TEST_F(ScreenConventionsTest, CentreTextPadsToTheCentringColumn) {
    EXPECT_EQ(CentreText("ab"), std::string(40, ' ') + "ab");
    EXPECT_EQ(CentreText(std::string(80, 'x')), " " + std::string(80, 'x'));
    EXPECT_EQ(CentreText(std::string(90, 'x')), std::string(90, 'x'));
}

// Monochrome is -1 for on and 0 for off. The colours are chosen when SetScreenColours runs, so it
// must be called again after the flag changes.
TEST_F(ScreenConventionsTest, ColourSetFollowsMonochrome) {
    Monochrome = 0;
    SetScreenColours();
    EXPECT_EQ(ScreenColours.BackgroundColour, 1);
    EXPECT_EQ(ScreenColours.FieldColour, 4);
    EXPECT_EQ(ScreenColours.AlertColour, 12);
    Monochrome = -1;
    SetScreenColours();
    EXPECT_EQ(ScreenColours.BackgroundColour, 0);
    EXPECT_EQ(ScreenColours.TextColour, 7);
    EXPECT_EQ(ScreenColours.PromptColour, 15);
    EXPECT_EQ(ScreenColours.BarColour, 7);
    EXPECT_EQ(ScreenColours.FieldColour, 0);
}

TEST_F(ScreenConventionsTest, SoundCuesPlayTheirTunesAndPause) {
    struct Case {
        SoundCueKind kind;
        const char* tune;
        double pause;
    };
    // A null tune means that the cue only pauses. The click plays in the background (MB), so it
    // takes no time on the clock.
    const Case cases[] = {{kAlert, "MS o2 T220 L64 F G", 0.1},
                          {kPauseCue, nullptr, 0.2},
                          {kClick, "MB o3 T220 MS A64", 0.0}};
    for (const Case& c : cases) {
        // The feed collects tunes across calls, so the list is emptied to leave only this cue's.
        feed_.tunes.clear();
        const double before = pc::Uptime();
        SoundCue(c.kind);
        EXPECT_EQ(feed_.tunes,
                  c.tune ? std::vector<std::string>{c.tune} : std::vector<std::string>{})
            << static_cast<int>(c.kind);
        // The alert's two notes last 2 * 240 / 220 / 64 s before its pause.
        const double notes = c.kind == kAlert ? 2 * 240.0 / 220 / 64 : 0;
        // For the alert this is about 0.034 s of notes plus the 0.1 s pause, 0.134 s in all.
        EXPECT_NEAR(pc::Uptime() - before, notes + c.pause, 1e-6) << static_cast<int>(c.kind);
    }
}

}  // namespace
}  // namespace zemro
