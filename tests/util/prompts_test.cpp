/*
 * Checks the questions that wait for a key: yes/no, an unlikely year, and a missing drive. Keys
 * are queued in a feed before the call, and the tests then look at the result, the flags, the
 * screen and whether the queue was used up. SnoopFeed also records the message row during the
 * wait, since the prompts erase their text before they return.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/core_fixture.h"
#include "core/shared_state.h"
#include "pc/machine/clock.h"
#include "pc/machine/keyboard.h"
#include "util/check_drive.h"
#include "util/check_year.h"
#include "util/yes_no.h"

namespace zemro {
namespace {

using fixture::CoreTest;

// An ordinary character is told apart by its character code alone; the scan code stays 0.
pc::KeyEvent Char(char c) { return pc::BiosKey(0, 0, static_cast<uint8_t>(c)); }
pc::KeyEvent Esc() { return pc::BiosKey(pc::kScanEsc, 0, 27); }

class PromptTest : public CoreTest {};

TEST_F(PromptTest, AskYesNoAnswersAndEscapes) {
    struct Case {
        std::vector<pc::KeyEvent> keys;
        int16_t escFlag;
        int answer;
        int16_t escAfter;
    };
    // The answer is -1 for yes and 0 for no, in either letter case. On entry escFlag -1 lets Esc
    // answer no, and the flag then returns as 27, the code of Esc; with 0 it stays 0. Keys that do
    // not answer, such as x or Enter, leave the question open.
    const Case cases[] = {
        {{Char('y')}, 0, -1, 0},
        {{Char('N')}, 0, 0, 0},
        {{Esc()}, -1, 0, 27},            // Esc allowed: no, and the flag marked
        {{Esc(), Char('Y')}, 0, -1, 0},  // Esc not allowed: echoed, the question goes on
        {{Char('x'), pc::BiosKey(pc::kScanEnter, 0, 13), Char('n')}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        feed_.keys.assign(c.keys.begin(), c.keys.end());
        pc::Locate(10, 20);
        int16_t escFlag = c.escFlag;
        EXPECT_EQ(AskYesNo(escFlag), c.answer);
        EXPECT_EQ(escFlag, c.escAfter);
        // An empty queue proves that the keys before the answer were read and did not end the
        // question.
        EXPECT_TRUE(feed_.keys.empty());
        EXPECT_FALSE(pc::CursorVisible());
        // The cursor must be back at the place set before the call, even after other keys were
        // echoed there.
        EXPECT_EQ(pc::CursorRow(), 10);
        EXPECT_EQ(pc::CursorColumn(), 20);
    }
}

TEST_F(PromptTest, AskYesNoEchoesAnOtherKeyAtTheAnswerPlace) {
    feed_.keys = {Char('q'), Char('y')};
    pc::Locate(5, 30);
    int16_t escFlag = 0;
    AskYesNo(escFlag);
    EXPECT_EQ(pc::ScreenChar(5, 30), ' ');  // blanked again before the next key
    EXPECT_GE(feed_.now, 0.15);             // the echo stood for 0.15 s
}

// A key feed that notes what a row showed each time the program looked for a key.
class SnoopFeed : public fixture::KeyFeed {
public:
    // Rows count from 1. The default fits the CheckYear calls, which show their message on row 12;
    // the drive test sets 25.
    int row = 12;
    std::vector<std::string> seen;
    void PollInput() override {
        std::string text;
        for (int column = 1; column <= 80; ++column)
            text += static_cast<char>(pc::ScreenChar(row, column));
        // Only changes are stored, so repeated polls of an unchanged row add nothing. The row is
        // read before the base class handles the poll, which makes the first entry the text shown
        // before any key was taken.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        KeyFeed::PollInput();
    }
};

// Builds the full 80-column row with the text centred. A text of 27 characters starts at index 40
// - 13 = 27, which is screen column 28.
std::string Centred(const std::string& text) {
    std::string line(80, ' ');
    line.replace(40 - text.size() / 2, text.size(), text);
    return line;
}

TEST_F(PromptTest, CheckYearIn1993WithoutAllowance) {
    // The fixed clock makes 1993 the current year, so 1994 and 2000 count as future years and need
    // a confirmation.
    pc::SetClockStart({1993, 6, 1}, 12 * 3600.0);
    struct Case {
        int year;
        std::vector<pc::KeyEvent> keys;
        int result;
        std::string shown;  // the message on row 12 while the key is awaited
    };
    // There are three outcomes: 1900 and 1993 pass without a key, 1850, 1994 and 2000 pass only if
    // confirmed, and 1794 and 2051 are refused after any key.
    const Case cases[] = {
        {1900, {}, -1, ""},
        {1993, {}, -1, ""},
        {1850, {Char('y')}, -1, "Year 1850 for sure? (Y/N): "},
        {2000, {Char('n')}, 0, "Year 2000 for sure? (Y/N): "},
        {1994, {Esc()}, 0, "Year 1994 for sure? (Y/N): "},
        {1794, {Char(' ')}, 0, "Invalid year. Must come after 1794: Press any key. "},
        {2051, {Char(' ')}, 0, "Invalid year. Must be earlier then 2051: Press any key. "},
    };
    for (const Case& c : cases) {
        // A new feed for each case keeps the first recorded row from belonging to an earlier year.
        SnoopFeed snoop;
        pc::AttachFrontEnd(&snoop);
        snoop.keys.assign(c.keys.begin(), c.keys.end());
        EXPECT_EQ(CheckYear(12, c.year, 0), c.result) << c.year;
        EXPECT_TRUE(snoop.keys.empty()) << c.year;
        if (!c.shown.empty()) {
            ASSERT_FALSE(snoop.seen.empty());
            // The yes/no answer field blanks two columns after the question.
            EXPECT_EQ(snoop.seen.front().substr(0, 40 - c.shown.size() / 2 + c.shown.size()),
                      Centred(c.shown).substr(0, 40 - c.shown.size() / 2 + c.shown.size()))
                << c.year;
        }
        EXPECT_EQ(ScreenText(12, 1, 80), std::string(80, ' ')) << "message erased, " << c.year;
        // The fixture's feed is attached again before the local one goes out of scope.
        pc::AttachFrontEnd(&feed_);
    }
}

TEST_F(PromptTest, CheckYearAllowsNextYearWithAllowance) {
    // With 2026 as the current year, an allowance of 1 accepts 2027 without a question; no key is
    // queued here.
    pc::SetClockStart({2026, 12, 22}, 3600.0);
    EXPECT_EQ(CheckYear(12, 2027, 1), -1);
    EXPECT_EQ(CheckYear(12, 2026, 0), -1);
}

TEST_F(PromptTest, CheckDriveOffersRetryAndEscEnds) {
    ProgramDirectory = "D:\\ZEMRO\\";  // drive D: is not mapped
    RunFlag = -1;
    SnoopFeed snoop;
    snoop.row = 25;
    pc::AttachFrontEnd(&snoop);
    // The first key asks for a retry, which finds the drive still missing and asks again; Esc then
    // ends the wait and sets RunFlag to 0. Both keys must be used up.
    snoop.keys = {Char('r'), Esc()};
    CheckDrive(0);
    pc::AttachFrontEnd(&feed_);
    ASSERT_FALSE(snoop.seen.empty());
    EXPECT_EQ(snoop.seen.front(),
              Centred("Drive D not found.  <Esc=EXIT>   <Any other key=RETRY> "));
    EXPECT_TRUE(snoop.keys.empty());
    EXPECT_EQ(RunFlag, 0);
    EXPECT_TRUE(feed_.keys.empty());
    EXPECT_EQ(ScreenText(25, 1, 80), std::string(80, ' '));  // the line is erased again
}

// With the drive present, RunFlag must keep its value and no key is needed.
TEST_F(PromptTest, CheckDriveReturnsAtOnceForAMappedDrive) {
    ProgramDirectory = "C:\\";
    RunFlag = -1;
    CheckDrive(0);
    EXPECT_EQ(RunFlag, -1);
}

}  // namespace
}  // namespace zemro
