/*
 * Types scripted keys into LineEditor, and into ComposeLine, which sets up the screen around it
 * for the title or the credit line. A changed line is kept only when Enter is followed by a y;
 * Esc, PgDn or n leave the caller's text as it was. Erased characters collect in a bonepile from
 * which Ctrl+Ins takes them back one at a time. What happens during editing is checked in
 * snapshots taken as a key is read, and what remains afterwards on the live screen.
 */
#include "edit/line_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "edit/compose_line.h"
#include "scripted_keys.h"

namespace zemro {
namespace {

using edit_test::EditTest;
using edit_test::kClickTune;

// The row of the field itself. The row above it carries the mode, the notice about dots and the
// column; the row below carries the bonepile or the question; the box borders lie two rows away
// and the key hints three.
constexpr int kRow = 13;
// Stands for a blank in the field. The bonepile marks its blanks with another character, 0xF9.
constexpr char kDot = '\xFA';

class LineEditorTest : public EditTest {
protected:
    // Runs the editor on a caption-sized field (45 columns from column 18) unless told.
    std::string Edit(const std::string& initial, std::string_view script, int maxLength = 45) {
        Script(script);
        std::string text = initial;
        LineEditor(kRow, maxLength, text, "title");
        // This pins down whether the editor asked its question. A y after Enter is consumed only
        // if the line had changed; after an unchanged line it would stay in the queue and fail
        // here. That is why some scripts end in "<Enter>" and others in "<Enter>y".
        EXPECT_TRUE(front_.keys.empty()) << script;
        return text;
    }
};

TEST_F(LineEditorTest, EditingKeys) {
    struct Case {
        const char* initial;
        const char* script;
        const char* expected;
        int maxLength = 45;
    };
    // Bonepile rows traced: three Dels at column 2 of "abcdef" leave "aef" and pile up b, c, d,
    // which come back in that order. Moving before the first Ctrl+Ins keeps the pile, so after End
    // the line becomes "aefbcd". Moving once some are taken gives up the rest: b returns, Right
    // follows, and the next Ctrl+Ins adds nothing, leaving "abef". In the last row with a field of
    // 5, d to h fill columns 4 to 8, then i, j and k replace each other in column 8.
    const Case cases[] = {
        {"abc", "X<Enter>y", "Xbc"},  // Overtype from position 1
        {"abc", "<Ins>X<Enter>y", "Xabc"},
        {"abc", "<End>d<Enter>y", "abcd"},
        {"abc", "<Right>X<Ins>Y<Enter>y", "aXYc"},
        {"abc", "<End><Bksp><Enter>y", "ab"},
        {"abc", "<Right><Bksp><Enter>y", "bc"},  // Backspace at position 2
        {"abc", "<Bksp>Z<Enter>y", "Zbc"},       // at position 1 nothing erased
        {"abc", "<Left><Left>Z<Enter>y", "Zbc"},
        {"abc", "<End><Right><Right>Z<Enter>y", "abcZ"},
        {"abcdef", "<Right><Right><C-End><Enter>y", "ab"},
        {"abcdef", "<C-End><Enter>y", ""},
        {"abc", "xyz<C-Home><Enter>", "abc"},         // restored: Enter asks nothing
        {"abc", "<Ins>xyz<C-Home>Q<Enter>y", "Qbc"},  // and Overtype again
        // Word moves.
        {"one two three", "<C-Right>X<Enter>y", "one Xwo three"},
        {"one two three", "<Tab><Tab>X<Enter>y", "one two Xhree"},
        {"one two three", "<C-Right><C-Right><C-Right>!<Enter>y", "one two three!"},
        {"one two three", "<End><C-Left>X<Enter>y", "one two Xhree"},
        {"one two three", "<End><S-Tab><S-Tab>X<Enter>y", "one Xwo three"},
        {"one two three", "<Right><C-Left>X<Enter>y", "Xne two three"},
        // The bonepile.
        {"abcdef", "<Right><Del><Del><Del><C-Ins><C-Ins><C-Ins><Enter>", "abcdef"},
        {"abcdef", "<Right><Del><Del><Del><End><C-Ins><C-Ins><C-Ins><Enter>y", "aefbcd"},
        {"abcdef", "<Right><Del><Del><Del><C-Ins><Right><C-Ins><Enter>y", "abef"},
        {"abcdef", "<Del><Del><C-Ins><Del><C-Ins><Enter>y", "acdef"},  // Del starts a new pile
        {"abcdef", "<Del><Del><C-Ins><Bksp><C-Ins><Enter>y", "cdef"},  // so does an erasing Bksp
        {"abc", "<Del><C-Del><C-Ins><Enter>y", "bc"},
        // Zap and unzap.
        {"abc", "<C-Esc><C-Esc><Enter>", "abc"},
        {"abc", "<C-Esc>xy<C-Esc><C-Esc><Enter>y", "xy"},
        {"abc", "<C-Esc>xy<C-Esc><Enter>y", ""},
        {"abcdef", "<End><C-Esc>x<Bksp>yz<Enter>y", "yz"},  // after a zap the cursor is in the text
        // Withdrawal keeps the caller's text.
        {"abc", "x<Esc>", "abc"},
        {"abc", "x<PgDn>", "abc"},
        {"abc", "x<Enter>n", "abc"},
        // A full line (8 columns).
        {"abcdefgh", "<Ins>XY<Enter>y", "Ybcdefgh", 8},  // Insert drops X and turns to Overtype
        {"abcdefgh", "<End>XY<Enter>y", "abcdefgY", 8},  // replaced without advancing
        {"abcdefg", "<End>XY<Enter>y", "abcdefgY", 8},
        {"abcdefgh", "<C-Ins><End><Del><Home><C-Ins><Enter>y", "habcdefg", 8},
        {"abc", "<End>defghijk<Enter>y", "abcdefgk", 5},  // a field of 5 is 8 wide
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Edit(c.initial, c.script, c.maxLength), c.expected)
            << c.initial << " " << c.script;
    }
}

TEST_F(LineEditorTest, RefusedKeysClick) {
    struct Case {
        const char* initial;
        const char* script;
        int clicks;
        int maxLength = 45;
    };
    // Ctrl+Home restores the text before Enter in the rows that change it, so no question comes up
    // and the scripts need no answer. In the fourth row Del takes the a, X fills the line up again
    // to eight characters, and Ctrl+Ins then has no room for the a, which is the one click.
    const Case cases[] = {
        {"abc", "<Bksp><Enter>", 1},                              // Backspace at position 1
        {"abcdefgh", "<Ins>X<C-Home><Enter>", 1, 8},              // Insert into a full line
        {"abcdefg", "<End>X<C-Home><Enter>", 1, 8},               // past the last column
        {"abcdefgh", "<Del><Ins>X<C-Ins><C-Home><Enter>", 1, 8},  // pile into a full line
        {"abc", "<Left><Right><Home><End><C-Home><Enter>", 0},
    };
    for (const Case& c : cases) {
        Edit(c.initial, c.script, c.maxLength);
        EXPECT_EQ(front_.Count(kClickTune), c.clicks) << c.script;
    }
}

TEST_F(LineEditorTest, EscAfterChangesShowsTheInitialTextBeforeLeaving) {
    struct Case {
        const char* script;
        // How far the clock has moved when the editor returns. Withdrawing a changed line holds
        // the restored text on the screen for 0.75; an unchanged line leaves at once.
        double shown;
    };
    const Case cases[] = {
        {"xyz<Esc>", 0.75}, {"<Del><PgDn>", 0.75}, {"<Esc>", 0.0}, {"<Enter>", 0.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Edit("abc", c.script), "abc");
        EXPECT_DOUBLE_EQ(front_.now, c.shown) << c.script;
        // From here the live screen is read: the restored line must come with the starting mode
        // and column, and the row below must be empty, which after "<Del><PgDn>" means that the
        // piled a is gone too.
        EXPECT_EQ(ScreenText(kRow, 18, 4), "abc ") << c.script;
        EXPECT_EQ(ScreenText(kRow - 1, 18, 9), "Overtype ") << c.script;
        EXPECT_EQ(ScreenText(kRow - 1, 56, 6), " Col 1") << c.script;
        EXPECT_EQ(ScreenText(kRow + 1, 18, 45), std::string(45, ' ')) << c.script;
    }
}

TEST_F(LineEditorTest, EnterAfterAMidLineChangeGoesToColumnOneThenAsks) {
    EXPECT_EQ(Edit("abcdef", "<Right><Right>X<Enter>y"), "abXdef");
    const edit_test::Snapshot& asked = front_.seen.back();  // as the answer was read
    EXPECT_EQ(asked.Text(kRow - 1, 56, 6), " Col 1");
    EXPECT_EQ(asked.Text(kRow + 1, 28, 27), " Keep this revision? (Y/N) ");
    // The key hints are taken away while the question stands.
    EXPECT_EQ(asked.rows[kRow + 3], std::string(80, ' '));
    EXPECT_EQ(asked.cursorRow, kRow + 1);
    // The question is 27 characters long from column 28 and ends in column 54, so the cursor waits
    // right behind it.
    EXPECT_EQ(asked.cursorColumn, 55);
    EXPECT_EQ(pc::ScreenAttr(kRow + 1, 28),
              Attr(ScreenColours.PromptColour, ScreenColours.BackgroundColour));
    // The key before it was read with the cursor still in mid-line.
    const edit_test::Snapshot& typing = front_.seen[front_.seen.size() - 2];
    EXPECT_EQ(typing.Text(kRow - 1, 56, 6), " Col 4");
    EXPECT_EQ(typing.cursorRow, kRow);
    // Line column 4 is screen column 21, as the field starts at 18.
    EXPECT_EQ(typing.cursorColumn, 21);
}

TEST_F(LineEditorTest, DotsMarkSignificantBlanks) {
    const std::string dot(1, kDot);
    struct Case {
        const char* initial;
        const char* script;  // the screen is read as the last key is taken
        std::string field;
        bool notice;
    };
    // Blanks at either end are dotted, those between words are not. With the cursor right after
    // the line the first trailing blank stays plain and only those behind it are dotted: "ab  "
    // shows a blank in column 3 and a dot in column 4. The notice can be missing although a dot is
    // drawn, as the Del row shows.
    const Case cases[] = {
        {" ab ", "<Enter>", dot + "ab" + dot + " ", true},
        {" ab ", "<End><Enter>", dot + "ab  ", true},  // cursor right after the line
        {"ab  ", "<End><Enter>", "ab " + dot + " ", true},
        {"a b", "<Enter>", "a b  ", false},
        {" ab ", "<Del><Esc>", "ab" + dot + "  ", false},  // right after a Del
        {"   ", "<Enter>", dot + dot + dot + "  ", true},
    };
    for (const Case& c : cases) {
        Edit(c.initial, c.script);
        const edit_test::Snapshot& shot = front_.seen.back();
        EXPECT_EQ(shot.Text(kRow, 18, 5), c.field) << c.initial << " " << c.script;
        EXPECT_EQ(shot.Text(kRow - 1, 32, 19),
                  c.notice ? "Dots denote spaces." : std::string(19, ' '))
            << c.initial << " " << c.script;
    }
    // Reads the screen left by the last case, so that case has to be one that shows the notice.
    EXPECT_EQ(pc::ScreenAttr(kRow - 1, 32),
              Attr(ScreenColours.HintColour, ScreenColours.BackgroundColour));
    Edit(" ab ", "<Del><Esc>");  // the restored line is no longer right after a Del
    EXPECT_EQ(ScreenText(kRow - 1, 32, 19), "Dots denote spaces.");
}

TEST_F(LineEditorTest, BonepileShownRightAlignedWithBlanksAsBullets) {
    Edit("a bcd", "<Del><Del><Del><C-Ins><Esc>");
    const edit_test::Snapshot& piled = front_.seen[3];  // after three Dels
    // The pile ends in column 62, the last of the field, so three characters begin at 60. The
    // literal is split because the b would otherwise be read as a further hex digit of the escape
    // before it.
    EXPECT_EQ(piled.Text(kRow + 1, 60, 3),
              "a\xF9"
              "b");
    EXPECT_EQ(piled.Text(kRow + 1, 18, 42), std::string(42, ' '));
    EXPECT_EQ(piled.Text(kRow, 18, 3), "cd ");
    const edit_test::Snapshot& taken = front_.seen[4];  // after one Ctrl+Ins
    // The a has gone back into the line and its place is blank, while the others keep their
    // columns.
    EXPECT_EQ(taken.Text(kRow + 1, 60, 3),
              " \xF9"
              "b");
    EXPECT_EQ(taken.Text(kRow, 18, 4), "acd ");
    EXPECT_EQ(taken.cursorColumn, 19);
}

TEST_F(LineEditorTest, ModeAndColumnIndicators) {
    Edit("abc", "<Ins><End><Ins><Esc>");
    // Snapshot 1 shows the effect of the first key, snapshot 2 that of the second, and so on. End
    // on "abc" goes one past the text, to column 4.
    EXPECT_EQ(front_.seen[1].Text(kRow - 1, 18, 9), "Insert   ");
    EXPECT_EQ(front_.seen[2].Text(kRow - 1, 56, 6), " Col 4");
    EXPECT_EQ(front_.seen[3].Text(kRow - 1, 18, 9), "Overtype ");
    EXPECT_EQ(pc::ScreenAttr(kRow - 1, 56),
              Attr(ScreenColours.HintColour, ScreenColours.BackgroundColour));
    Edit("abc", "<Ins><Esc>");
    EXPECT_EQ(pc::ScreenAttr(kRow - 1, 18),
              Attr(ScreenColours.TextColour, ScreenColours.BackgroundColour));
}

TEST_F(LineEditorTest, FieldAndBoxFollowTheMaximumLength) {
    struct Case {
        int maxLength;
        int fieldStart, fieldWidth, boxLeft, boxRight;
    };
    // The field is centred: 45 columns start at (80 - 45) / 2 + 1 = 18, with the division rounded
    // down. Lengths below 8 are widened to 8 and those above 76 cut to 76. The box borders
    // normally stand two columns outside the field, 16 and 64 for that first row, but around short
    // fields the box stays wider, as the rows for 5 and 20 show.
    const Case cases[] = {
        {45, 18, 45, 16, 64}, {57, 12, 57, 10, 70}, {5, 37, 8, 25, 56},
        {20, 31, 20, 20, 61}, {76, 3, 76, 1, 80},   {90, 3, 76, 1, 80},
    };
    for (const Case& c : cases) {
        Edit(std::string(static_cast<std::size_t>(c.maxLength), 'x'), "<Enter>", c.maxLength);
        // 201, 187, 200 and 188 are the double-line corners of code page 437.
        EXPECT_EQ(pc::ScreenChar(kRow - 2, c.boxLeft), 201) << c.maxLength;
        EXPECT_EQ(pc::ScreenChar(kRow - 2, c.boxRight), 187) << c.maxLength;
        EXPECT_EQ(pc::ScreenChar(kRow + 2, c.boxLeft), 200) << c.maxLength;
        EXPECT_EQ(pc::ScreenChar(kRow + 2, c.boxRight), 188) << c.maxLength;
        const std::string field = ScreenText(kRow, c.fieldStart, c.fieldWidth);
        // With a limit of 5 the field is 8 wide, so the first column without an x is at offset 5;
        // otherwise the x's fill the whole field.
        EXPECT_EQ(field.find_first_not_of('x'),
                  c.maxLength < c.fieldWidth ? c.maxLength : std::string::npos)
            << c.maxLength;
        EXPECT_EQ(pc::ScreenAttr(kRow, c.fieldStart),
                  Attr(ScreenColours.PromptColour, ScreenColours.FieldColour))
            << c.maxLength;
        // The high four bits are the background, which must change back in the first column after
        // the field.
        EXPECT_EQ(pc::ScreenAttr(kRow, c.fieldStart + c.fieldWidth) >> 4,
                  ScreenColours.BackgroundColour)
            << c.maxLength;
        EXPECT_EQ(ScreenText(kRow + 3, c.boxLeft + 2, 10), "\x11\xCD\xBC Accept") << c.maxLength;
        EXPECT_EQ(ScreenText(kRow + 3, c.boxRight - 15, 14), "<Esc> Withdraw") << c.maxLength;
    }
}

TEST_F(LineEditorTest, ComposeLineScreen) {
    Settings.Locality = "ABCD";
    Settings.Caption = "Hi there";
    Script("<Enter>");
    EXPECT_EQ(ComposeLine(0), 0);
    const int background = ScreenColours.BackgroundColour;
    EXPECT_EQ(ScreenText(1, 27, 29), " WEATHER HISTOGRAPH FACILITY ");
    EXPECT_EQ(ScreenText(4, 30, 22), "Current locality: ABCD");
    // The label with its blank takes 18 columns from 30, so the code itself begins in column 48.
    EXPECT_EQ(pc::ScreenAttr(4, 48), Attr(15, background));
    EXPECT_EQ(ScreenText(7, 22, 39), "Compose or revise the histograph title.");
    EXPECT_EQ(ScreenText(8, 27, 28), "Currently, the title reads:-");
    EXPECT_EQ(pc::ScreenAttr(8, 27), Attr(ScreenColours.PromptColour, background));
    EXPECT_EQ(ScreenText(9, 37, 8), "Hi there");
    EXPECT_EQ(pc::ScreenAttr(9, 37), Attr(0, 7));
    EXPECT_EQ(ScreenText(kRow, 18, 9), "Hi there ");
    EXPECT_EQ(ScreenText(18, 2, 78),
              std::string(32, '\xC4') + " Editing keys." + std::string(32, '\xC4'));
    EXPECT_EQ(pc::ScreenAttr(18, 2), Attr(ScreenColours.TextColour, background));
    EXPECT_EQ(ScreenText(19, 2, 39),
              "<Ins>\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA"
              "Insert/Overtype modes.");
    // Here the literal has to be split, since the E of "Erase" would count as a hex digit of the
    // last escape.
    EXPECT_EQ(ScreenText(19, 47, 30),
              "<Bksp>\xFA\xFA\xFA\xFA\xFA\xFA"
              "Erase to the left.");
    EXPECT_EQ(ScreenText(25, 2, 39),
              "<Ctrl-Home>\xFA\xFA\xFA\xFA\xFA\xFA"
              "Restore original text.");
    EXPECT_EQ(ScreenText(25, 47, 31),
              "<Ctrl-Del>\xFA\xFA"
              "Erase the bonepile.");
}

TEST_F(LineEditorTest, ComposeLineWithoutATextHasTheHeadingLower) {
    Settings.CreditLine = "";
    Script("<Enter>");
    EXPECT_EQ(ComposeLine(1), 0);
    // With no current text to quote, the heading stands on row 10 and not on row 7, and rows 8 and
    // 9, which would show that text, stay empty.
    EXPECT_EQ(ScreenText(10, 19, 45), "Compose or revise the histograph credit line.");
    EXPECT_EQ(ScreenText(8, 1, 80), std::string(80, ' '));
    EXPECT_EQ(ScreenText(9, 1, 80), std::string(80, ' '));
    EXPECT_EQ(ScreenText(kRow - 1, 32, 19),
              std::string(19, ' '));  // an empty line shows no notice row
}

TEST_F(LineEditorTest, ComposeLineReportsAKeptChange) {
    struct Case {
        int which;
        const char* before;
        const char* script;
        int16_t result;
        const char* after;
    };
    // The result is -1 only when the stored text really differs. In the third row the two blanks
    // bring up the question and y answers it, yet the result is 0, as the trimmed text is still
    // "Old".
    const Case cases[] = {
        {0, "Old title", "<C-End>New<Enter>y", -1, "New"},
        {0, "Old title", "<C-End>New<Enter>n", 0, "Old title"},
        {0, "Old", "<End>  <Enter>y", 0, "Old"},  // trailing blanks change nothing
        {1, "By me", "<End>, 1993<Enter>y", -1, "By me, 1993"},
        {1, "By me", "<C-End>x<Esc>", 0, "By me"},
    };
    for (const Case& c : cases) {
        // The text not being edited gets a known value, so that a change stored in the wrong one
        // of the two is noticed below.
        Settings.Caption = c.which == 0 ? c.before : "caption";
        Settings.CreditLine = c.which == 1 ? c.before : "credit";
        Script(c.script);
        EXPECT_EQ(ComposeLine(c.which), c.result) << c.script;
        EXPECT_EQ(c.which == 0 ? Settings.Caption.Trimmed() : Settings.CreditLine.Trimmed(),
                  c.after);
        EXPECT_EQ(c.which == 0 ? Settings.CreditLine.Trimmed() : Settings.Caption.Trimmed(),
                  c.which == 0 ? "credit" : "caption");
    }
}

}  // namespace
}  // namespace zemro
