/*
 * Drives CodeField with scripted keys and checks the text, the cursor, the clicks and the screen
 * it leaves. The field takes capitals and digits, never lets a digit come first, and is as wide as
 * the blank template passed to it. The fixture's Run turns offsets into screen columns and back,
 * so the key table can count from 0. The tests after the table read snapshots, which hold the
 * screen as a key was being read and thus show the effect of the keys before it.
 */
#include "edit/code_field.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted_keys.h"

namespace zemro {
namespace {

using edit_test::EditTest;
using edit_test::kClickTune;

constexpr int kRow = 10;
constexpr int kColumn = 50;
constexpr std::string_view kWarning = " The name must not begin with a number! ";
// The warning is 40 characters long, so from column 21 it fills columns 21 to 60 and is centred on
// the 80-column screen.
constexpr int kWarningColumn = 21;

class CodeFieldTest : public EditTest {
protected:
    struct Result {
        std::string text;
        int cursor;  // offset from the field's first column
    };
    // CodeField changes the cursor and the text through its arguments and works in screen columns,
    // hence the shift by kColumn on the way in and out. Leaving with Enter or Esc must set done to
    // -1, and a key left over means that the field ended too early.
    Result Run(const std::string& initial, int cursor, std::string_view script, int width = 4) {
        Script(script);
        Result result{initial, kColumn + cursor};
        int16_t done = 0;
        CodeField(kRow, kColumn, result.cursor, result.text,
                  std::string(static_cast<std::size_t>(width), ' '), done);
        EXPECT_EQ(done, -1);
        EXPECT_TRUE(front_.keys.empty()) << script;
        result.cursor -= kColumn;
        return result;
    }
};

TEST_F(CodeFieldTest, Keys) {
    struct Case {
        const char* initial;
        int cursor;
        const char* script;
        const char* text;
        int cursorAfter;
        int clicks;
        int width = 4;
    };
    // Two rows traced: in "ABCD" at offset 3, X replaces D and Y then replaces X, because the
    // cursor cannot pass the last column, giving "ABCY". In "AB" at offset 0, the hyphen clicks, b
    // replaces A and moves on to offset 1, and the blank and the question mark click, giving "BB"
    // with three clicks.
    const Case cases[] = {
        {"", 0, "a1b2<Enter>", "A1B2", 3, 0},  // capitals; the cursor stays in the field
        {"", 0, "1<Enter>", "", 0, 1},         // a leading digit is refused
        {"", 0, "12b3<Enter>", "B3", 2, 2},
        {"AB", 0, "9<Enter>", "AB", 0, 1},      // nor may it replace the first letter
        {"A1", 0, "<Del><Enter>", "A1", 0, 1},  // nor come first by erasing the letter
        {"A1", 0, "<Bksp><Enter>", "A1", 0, 1},
        {"AB", 0, "-b ?<Enter>", "BB", 1, 3},    // only letters and digits
        {"ABCD", 3, "XY<Enter>", "ABCY", 3, 0},  // a full field: replaced in place
        {"AB", 2, "CD<Enter>", "ABCD", 3, 0},
        {"ABC", 1, "X<Enter>", "AXC", 2, 0},
        // Backspace.
        {"", 0, "<Bksp><Enter>", "", 0, 1},
        {"A", 1, "<Bksp><Enter>", "", 0, 0},
        {"ABC", 0, "<Bksp><Enter>", "BC", 0, 0},
        {"ABC", 3, "<Bksp><Enter>", "AB", 2, 0},
        {"ABCD", 3, "<Bksp><Enter>", "ABC", 3, 0},
        {"ABCD", 2, "<Bksp><Enter>", "ABD", 1, 0},  // the character under the cursor goes
        {"A1", 1, "<Bksp><Enter>", "A", 0, 0},
        // Del.
        {"", 0, "<Del><Enter>", "", 0, 1},
        {"ABC", 0, "<Del><Enter>", "BC", 0, 0},
        {"ABCD", 3, "<Del><Enter>", "ABC", 3, 0},
        {"ABC", 3, "<Del><Enter>", "ABC", 3, 1},  // after the text
        {"ABCD", 1, "<Del><Enter>", "ACD", 1, 0},
        {"AB", 1, "<Del><Enter>", "A", 1, 0},
        // Moves.
        {"ABC", 3, "<Left><Left>X<Enter>", "AXC", 2, 0},
        {"ABC", 0, "<Left><Right><Right><Right><Right>X<Enter>", "ABCX", 3, 0},
        {"ABCD", 0, "<Right><Right><Right><Right><Enter>", "ABCD", 3, 0},
        {"ABC", 2, "<Home>X<End>Y<Enter>", "XBCY", 3, 0},
        {"ABC", 1, "<Up><F1><C-Ins><C-Esc><Enter>", "ABC", 1, 4},  // other keys click
        // A directory name prefilled in an eight-column field.
        {"ZEMRO", 5, "<Bksp><Bksp>abc<Enter>", "ZEMABC", 6, 0, 8},
        {"ZEMRO", 9, "<Enter>", "ZEMRO", 5, 0, 8},  // a cursor past the text comes back
    };
    for (const Case& c : cases) {
        const Result result = Run(c.initial, c.cursor, c.script, c.width);
        EXPECT_EQ(result.text, c.text) << c.initial << " " << c.script;
        EXPECT_EQ(result.cursor, c.cursorAfter) << c.initial << " " << c.script;
        // The expected number is for one script alone, so the recording has to start afresh with
        // each Script call.
        EXPECT_EQ(front_.Count(kClickTune), c.clicks) << c.initial << " " << c.script;
        EXPECT_EQ(RunFlag, -1);
    }
}

// Esc does not take back what was typed: the C stays in the text, and RunFlag is how the caller
// learns of the Esc.
TEST_F(CodeFieldTest, EscEndsTheFieldAndClearsRunFlag) {
    RunFlag = -1;
    EXPECT_EQ(Run("AB", 2, "C<Esc>").text, "ABC");
    EXPECT_EQ(RunFlag, 0);
}

TEST_F(CodeFieldTest, FieldShownInPlaceWithTheCursorOnIt) {
    Run("AB", 2, "<Enter>");
    const edit_test::Snapshot& shot = front_.seen.back();
    // Six columns from 49 take in one blank on either side of the four-column field.
    EXPECT_EQ(shot.Text(kRow, kColumn - 1, 6), " AB   ");
    EXPECT_EQ(shot.cursorRow, kRow);
    EXPECT_EQ(shot.cursorColumn, kColumn + 2);
    EXPECT_TRUE(shot.cursorVisible);
    for (int column = kColumn; column < kColumn + 4; ++column)
        EXPECT_EQ(pc::ScreenAttr(kRow, column),
                  Attr(ScreenColours.PromptColour, ScreenColours.FieldColour));
    EXPECT_EQ(pc::ScreenAttr(kRow, kColumn + 4), 0x07);  // the field ends with the template
}

TEST_F(CodeFieldTest, LeadingDigitWarningUntilTheNextGoodText) {
    Run("", 0, "7a<Enter>");
    // Snapshot 0 is taken as the 7 is read, before it has any effect, so the warning first shows
    // in snapshot 1.
    const edit_test::Snapshot& warned = front_.seen[1];  // as the key after the digit was read
    EXPECT_EQ(warned.Text(25, kWarningColumn, static_cast<int>(kWarning.size())), kWarning);
    EXPECT_EQ(warned.Text(kRow, kColumn, 4), "    ");
    EXPECT_EQ(warned.cursorColumn, kColumn);
    const edit_test::Snapshot& accepted = front_.seen[2];
    EXPECT_EQ(accepted.rows[25], std::string(80, ' '));
    EXPECT_EQ(accepted.Text(kRow, kColumn, 4), "A   ");

    Run("", 0, "7<Enter>");  // Enter erases a warning still shown
    // The last snapshot still has the warning because it precedes the effect of Enter; the live
    // screen read next is the one after the field has ended.
    EXPECT_EQ(front_.seen.back().Text(25, kWarningColumn, static_cast<int>(kWarning.size())),
              kWarning);
    EXPECT_EQ(ScreenText(25, 1, 80), std::string(80, ' '));
    EXPECT_EQ(pc::ScreenAttr(25, kWarningColumn) >> 4, ScreenColours.BackgroundColour);
}

TEST_F(CodeFieldTest, WarningErasureLeavesOtherMessagesAlone) {
    Script("A<Enter>");
    ShowMessage(3, "Caller's message");
    std::string text;
    int cursor = kColumn;
    int16_t done = 0;
    // Called directly and not through Run, which leaves no room between Script and the field to
    // put up the caller's message.
    CodeField(kRow, kColumn, cursor, text, "    ", done);
    EXPECT_EQ(ScreenText(3, 33, 16), "Caller's message");
}

}  // namespace
}  // namespace zemro
