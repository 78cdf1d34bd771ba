/*
 * Checks the text screen by writing to it and reading back characters, attributes and the cursor,
 * with rows and columns counted from 1. Print shows every byte as a glyph, while Teletype obeys
 * control codes; both write at the cursor of the active page and move it, so the expected
 * positions follow from the Locate or Cls before them. Colours, row count and pages are state
 * shared between tests, which is why the fixture resets the video before and after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_front_end.h"
#include "pc/machine/graphics.h"
#include "pc/machine/text_screen.h"
#include "pc/machine/video_internal.h"

namespace pc {
namespace {

class VideoTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAdapter(Adapter::Ega);
        detail::ResetVideo();
    }
    void TearDown() override { detail::ResetVideo(); }

    // The characters of one row, columns first..last.
    static std::string RowText(int row, int first = 1, int last = kTextColumns) {
        // Both ends are included: columns 7 to 11 give five characters.
        std::string s;
        for (int c = first; c <= last; ++c) s += static_cast<char>(ScreenChar(row, c));
        return s;
    }
};

TEST_F(VideoTextTest, ColourGivesTheAttributeByte) {
    struct Case {
        int fg, bg;
        uint8_t attr;
    };
    // The low four bits are the foreground, the next three the background, and the top bit is set
    // for a foreground of 16 or more. For 28 on 4: 28 = 16 + 12 gives 0x80 + 0x0C, and the
    // background adds 0x40, in all 0xCC.
    const Case cases[] = {
        {7, 0, 0x07}, {14, 1, 0x1E}, {15, 7, 0x7F}, {16, 0, 0x80}, {28, 4, 0xCC}, {31, 7, 0xFF},
    };
    for (const auto& c : cases) {
        Color(c.fg, c.bg);
        Locate(1, 1);
        Print("x");
        EXPECT_EQ(ScreenAttr(1, 1), c.attr) << "fg " << c.fg << " bg " << c.bg;
        EXPECT_EQ(ForegroundColour(), c.fg);
        EXPECT_EQ(BackgroundColour(), c.bg);
    }
    Color(-1, 2);  // a negative part stays as it was
    // 31 is left over from the last case of the table.
    EXPECT_EQ(ForegroundColour(), 31);
    EXPECT_EQ(BackgroundColour(), 2);
}

TEST_F(VideoTextTest, PrintWritesEveryByteAsAGlyph) {
    Color(10, 1);
    Locate(5, 7);
    Print(std::string("a\r\n\a\x01", 5));
    EXPECT_EQ(RowText(5, 7, 11), std::string("a\r\n\a\x01", 5));
    // Column 9 holds the line feed, which takes a cell and the colours like a letter. Five bytes
    // from column 7 leave the cursor in column 12 of the same row.
    EXPECT_EQ(ScreenAttr(5, 9), 0x1A);
    EXPECT_EQ(CursorRow(), 5);
    EXPECT_EQ(CursorColumn(), 12);
}

TEST_F(VideoTextTest, PrintWrapsAtColumn80) {
    Locate(3, 79);
    Print("abc");
    EXPECT_EQ(RowText(3, 79, 80), "ab");
    EXPECT_EQ(ScreenChar(4, 1), 'c');
    EXPECT_EQ(CursorRow(), 4);
    EXPECT_EQ(CursorColumn(), 2);
}

TEST_F(VideoTextTest, LastCellOfTheScreenScrollsOnlyWithTheNextCharacter) {
    Locate(1, 1);
    Print("top");
    Locate(25, 80);
    // The cursor stays on column 80 and the move to a new line is held back. If it were made at
    // once, filling the last cell would push row 1 off the screen.
    Print("X");
    EXPECT_EQ(RowText(1, 1, 3), "top");
    EXPECT_EQ(ScreenChar(25, 80), 'X');
    EXPECT_EQ(CursorRow(), 25);
    EXPECT_EQ(CursorColumn(), 80);
    // The held-back move comes first: the screen scrolls, X goes up to row 24, and only then is Y
    // written at the start of row 25.
    Print("Y");
    EXPECT_EQ(RowText(1, 1, 3), "   ");
    EXPECT_EQ(ScreenChar(24, 80), 'X');
    EXPECT_EQ(ScreenChar(25, 1), 'Y');
    EXPECT_EQ(ScreenChar(25, 80), ' ');
    EXPECT_EQ(CursorColumn(), 2);
}

TEST_F(VideoTextTest, TeletypeActsOnControlCodes) {
    struct Case {
        const char* name;
        const char* text;
        const char* row1;  // columns 1..12 of row 1
        int row, column;   // cursor after
    };
    // In "ab\tc" the tab goes from column 3 to column 9, where c is written, so the cursor ends in
    // column 10. In "ab\ncd" the c and d land in columns 3 and 4 of row 2, which is why row 1
    // shows only "ab".
    const Case cases[] = {
        {"CR returns to column 1", "abc\rX", "Xbc         ", 1, 2},
        {"LF keeps the column", "ab\ncd", "ab          ", 2, 5},
        {"BS moves back without erasing", "abc\b\bX", "aXc         ", 1, 3},
        {"BS stops at column 1", "\b\bZ", "Z           ", 1, 2},
        {"TAB to the next multiple of 8", "ab\tc", "ab      c   ", 1, 10},
        {"TAB at a stop moves a whole stop", "\tx", "        x   ", 1, 10},
        {"BEL prints nothing", "a\ab", "ab          ", 1, 3},
    };
    for (const auto& c : cases) {
        // Clears what the last case wrote and puts the cursor back to row 1, column 1, where each
        // case starts.
        Cls();
        Teletype(c.text);
        EXPECT_EQ(RowText(1, 1, 12), c.row1) << c.name;
        EXPECT_EQ(CursorRow(), c.row) << c.name;
        EXPECT_EQ(CursorColumn(), c.column) << c.name;
    }
}

TEST_F(VideoTextTest, TeletypeBellBeeps) {
    testing::FakeFrontEnd frontEnd;
    // Declared after frontEnd and so destroyed before it: the front end outlives the object it was
    // handed to.
    testing::ScopedFrontEnd scoped(frontEnd);
    Teletype("\a");
    EXPECT_FALSE(frontEnd.tuneData.empty());
}

TEST_F(VideoTextTest, TeletypeLineFeedOnTheLastRowScrolls) {
    Locate(1, 1);
    Print("first");
    Locate(2, 1);
    Print("second");
    Locate(25, 1);
    // The line feed on row 25 scrolls everything up by one, so "first" is lost, "second" becomes
    // row 1 and "end" row 24.
    Teletype("end\r\n");
    EXPECT_EQ(RowText(1, 1, 6), "second");
    EXPECT_EQ(RowText(24, 1, 3), "end");
    EXPECT_EQ(RowText(25, 1, 3), "   ");
    EXPECT_EQ(CursorRow(), 25);
    EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(VideoTextTest, FullLastRowThenNewLineScrollsOnce) {
    Locate(25, 1);
    // The 80th character leaves a line change pending. If the CR and LF came on top of it, the
    // screen would scroll twice and the line would end up in row 23.
    Teletype(std::string(80, '=') + "\r\n");
    EXPECT_EQ(RowText(24), std::string(80, '='));
    EXPECT_EQ(RowText(25), std::string(80, ' '));
}

TEST_F(VideoTextTest, ScrollUpMovesOnlyTheRegion) {
    for (int r = 1; r <= 6; ++r) {
        Locate(r, 1);
        Print(std::string(1, static_cast<char>('0' + r)));
    }
    // Rows 2 and 3 take the text of 3 and 4, and row 4 is blanked with attribute 0x1F. Rows 1 and
    // 5 lie outside and stay, which gives "134 5".
    ScrollUp(2, 4, 0x1F);
    EXPECT_EQ(RowText(1, 1, 1) + RowText(2, 1, 1) + RowText(3, 1, 1) + RowText(4, 1, 1) +
                  RowText(5, 1, 1),
              "134 5");
    EXPECT_EQ(ScreenAttr(4, 80), 0x1F);
    EXPECT_EQ(ScreenAttr(5, 80), 0x07);
}

TEST_F(VideoTextTest, ClsFillsWithTheCurrentColoursAndHomes) {
    Locate(10, 10);
    Print("x");
    Color(14, 1);
    Cls();
    EXPECT_EQ(ScreenChar(10, 10), ' ');
    EXPECT_EQ(ScreenAttr(10, 10), 0x1E);
    EXPECT_EQ(ScreenAttr(25, 80), 0x1E);
    EXPECT_EQ(CursorRow(), 1);
    EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(VideoTextTest, RowsAre25Or43) {
    Print("x");
    EXPECT_FALSE(SetTextRows(30));
    EXPECT_EQ(TextRows(), 25);
    EXPECT_EQ(ScreenChar(1, 1), 'x');  // a refused change clears nothing

    ASSERT_TRUE(SetTextRows(43));
    EXPECT_EQ(ScreenChar(1, 1), ' ');
    // A position beyond the screen is pulled back to the nearest valid one, here row 43, column
    // 80.
    Locate(50, 90);
    EXPECT_EQ(CursorRow(), 43);
    EXPECT_EQ(CursorColumn(), 80);
    Print("z");
    EXPECT_EQ(ScreenChar(43, 80), 'z');

    ASSERT_TRUE(SetTextRows(25));
    EXPECT_EQ(ScreenChar(43, 80), 0);  // outside the screen
    EXPECT_EQ(ScreenAttr(0, 1), 0);
    EXPECT_EQ(ScreenChar(1, 81), 0);
    PokeCell(26, 1, 'q', 7);  // ignored, not written past the screen
    EXPECT_EQ(ScreenChar(26, 1), 0);
}

TEST_F(VideoTextTest, PagesAreWrittenShownAndCopiedApart) {
    Locate(1, 1);
    Print("zero");
    SetActivePage(1);
    EXPECT_EQ(ActivePage(), 1);
    EXPECT_EQ(VisiblePage(), 0);
    EXPECT_EQ(ScreenChar(1, 1), ' ');  // read-back is of the active page
    Locate(2, 5);
    Print("one");
    EXPECT_EQ(CursorRow(), 2);

    SetActivePage(0);
    EXPECT_EQ(RowText(1, 1, 4), "zero");
    EXPECT_EQ(CursorRow(), 1);  // each page keeps its own cursor
    EXPECT_EQ(CursorColumn(), 5);

    // The source comes first. The whole page is copied, blanks included, so "zero" disappears.
    CopyPage(1, 0);
    EXPECT_EQ(RowText(1, 1, 4), "    ");
    EXPECT_EQ(RowText(2, 5, 7), "one");

    SetActivePage(2);  // no such page
    EXPECT_EQ(ActivePage(), 0);
    SetVisiblePage(1);
    EXPECT_EQ(VisiblePage(), 1);
}

TEST_F(VideoTextTest, PokeCellLeavesTheCursor) {
    Locate(4, 4);
    PokeCell(10, 20, 0xDB, 0x4E);
    EXPECT_EQ(ScreenChar(10, 20), 0xDB);
    EXPECT_EQ(ScreenAttr(10, 20), 0x4E);
    EXPECT_EQ(CursorRow(), 4);
    EXPECT_EQ(CursorColumn(), 4);
}

TEST_F(VideoTextTest, ResetGivesGreyOnBlack80x25WithTheCursorHidden) {
    // Colours, cursor and row count are first moved away from their defaults, so that the checks
    // below prove the reset restores them.
    Color(14, 1);
    ShowCursor(true);
    SetTextRows(43);
    detail::ResetVideo();
    EXPECT_EQ(TextRows(), 25);
    EXPECT_EQ(ForegroundColour(), 7);
    EXPECT_EQ(BackgroundColour(), 0);
    EXPECT_FALSE(CursorVisible());
    EXPECT_EQ(ScreenModeNow(), kModeText);
    EXPECT_EQ(ScreenAttr(1, 1), 0x07);
}

}  // namespace
}  // namespace pc
