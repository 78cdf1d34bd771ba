// The viewer: its frame, the page keys and the page indicator, and the messages when a
// document cannot be shown.
#include <string>

#include "pc/dos/dos.h"
#include "show/documents.h"
#include "show_fixture.h"

namespace zemro::show_test {
namespace {

// The text area is 78 columns wide; the tests add the blank border column on either side
// themselves.
std::string Padded(std::string text) {
    text.resize(78, ' ');
    return text;
}

// The first document line shown (row 2) on a screen of the numbered-lines document;
// 0 when row 2 is blank.
int FirstLineShown(const std::vector<std::string>& rows) {
    const std::string text = rows[2].substr(1, 78);
    return text.starts_with("line ") ? std::stoi(text.substr(5)) : 0;
}

TEST_F(DocumentFixture, ViewerFrameAndEndOfAThirtyLineDocument) {
    InstallNumberedLines("ZM2DTUT", 30);
    Keys("<End><Esc>");
    EXPECT_EQ(ShowDocument(0), 0);
    ASSERT_EQ(front_.seen.size(), 2u);

    const std::vector<std::string>& first = front_.seen[0];
    EXPECT_EQ(first[1], " " + std::string(78, '\xDC') + " ");
    EXPECT_EQ(first[25],
              "  <\x19\x18> <PgDn PgUp> <End Home> <P=Printout> <F=File>   Pg 1 of 2 "
              "    <Esc=EXIT>  ");
    EXPECT_EQ(first[2], " " + Padded("line 1") + " ");
    EXPECT_EQ(first[24], " " + Padded("line 23") + " ");
    EXPECT_EQ(pc::ScreenAttr(1, 2), Attr(ScreenColours.BackgroundColour, 7));
    EXPECT_EQ(pc::ScreenAttr(25, 3), Attr(0, 7));

    const std::vector<std::string>& end = front_.seen[1];
    EXPECT_EQ(end[2], " " + Padded("line 24") + " ");
    EXPECT_EQ(end[8], " " + Padded("line 30") + " ");
    for (int row = 9; row <= 24; ++row) EXPECT_EQ(end[row], std::string(80, ' ')) << row;
    EXPECT_EQ(end[25].substr(54, 10), "Pg 2 of 2 ");
}

TEST_F(DocumentFixture, ViewerKeysMoveTheTopLineWithinTheDocument) {
    InstallNumberedLines("ZM2DTUT", 50);  // three screen pages: F runs from 1 to 47
    Keys(
        "<Up><Down><Down><PgDn><PgUp><PgUp><End><Down><Home><PgDn><PgDn><PgDn>"
        "<Up><Up><Up><Up><Up><Up><PgUp><PgUp>x<Esc>");
    EXPECT_EQ(ShowDocument(0), 0);
    // The top line as each key was taken, i.e. after the key before it.
    const int expected[] = {1,  1,  2,  3,  24, 1,  1,  47, 47, 1, 24,
                            47, 47, 46, 45, 44, 43, 42, 41, 24, 1, 1};
    // Stops the test here if a key was not taken, since the loop below indexes the screens by the
    // expected list.
    ASSERT_EQ(front_.seen.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        SCOPED_TRACE(k);
        const int shown = FirstLineShown(front_.seen[k]);
        EXPECT_EQ(shown, expected[k] <= 50 ? expected[k] : 0);
    }
    EXPECT_EQ(front_.seen[8][25].substr(54, 10), "Pg 3 of 3 ");
}

TEST_F(DocumentFixture, PageUpFromLineThirtyGoesToTwentyFourThenOne) {
    InstallNumberedLines("ZM2DFWD", 50);
    std::string keys = "<End>";
    for (int i = 0; i < 17; ++i) keys += "<Up>";
    Keys(keys + "<PgUp><PgUp><Esc>");
    EXPECT_EQ(ShowDocument(1), 0);
    ASSERT_EQ(front_.seen.size(), 21u);
    EXPECT_EQ(FirstLineShown(front_.seen[18]), 30);
    EXPECT_EQ(FirstLineShown(front_.seen[19]), 24);
    EXPECT_EQ(FirstLineShown(front_.seen[20]), 1);
}

// Each case must give its message, one click and a return of -1 after a single key. The file cut
// at its end claims 29816 lines, under the limit of 32000, and must be reported as damaged and not
// as a lack of memory.
TEST_F(DocumentFixture, DocumentsThatCannotBeShownAreExplained) {
    struct Case {
        const char* what;
        std::vector<uint8_t> manuscript;  // empty: no file
        uint64_t freeMemory;
        // Screen row and the text expected on it, compared without the blanks on either side.
        std::vector<std::pair<int, std::string>> rows;
    };
    std::vector<DocumentLine> lines(30, DocumentLine{"text", 1});
    const std::vector<uint8_t> good = BunchDocument(lines, {}, {}, 1);
    // Ten bytes of text and the original last two: the count still says 30 lines, but the text for
    // them is gone.
    std::vector<uint8_t> cut(good.begin(), good.begin() + 10);
    cut.insert(cut.end(), good.end() - 2, good.end());
    // Cut at its end: the last two bytes "xt" read as 29816 lines, more than memory holds.
    const std::vector<uint8_t> endCut(good.begin(), good.begin() + 4);
    // One line, its indentation byte "/" below "0".
    const std::string oneLine = "text\r\n/\x81" + std::string(50, '\0') + "1\x01" + '\0';
    const std::vector<uint8_t> badIndent(oneLine.begin(), oneLine.end());
    auto file = [](const std::string& text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    // The trailer of a single line: indentation "0" for none, 0x81 for code 129 - 128 = 1, 50 zero
    // bytes of contents and "1" for one printed page.
    const std::string trailer1 = "0\x81" + std::string(50, '\0') + "1";
    // Each run stands for 254 - 124 = 130 characters, so x and y together make 260, more than a
    // line may expand to. The last zero is added as a char because a literal would end at it.
    const std::vector<uint8_t> overflow = file("x\xFE\xFFy\xFE\xFF\r\n" + trailer1 + "\x01" + '\0');
    const std::vector<uint8_t> noTrailer = file(std::string("text\r\n\x01") + '\0');
    // The last two bytes are the line count, here 65535.
    const std::vector<uint8_t> tooLong = file("text\r\n\xFF\xFF");
    const Case cases[] = {
        {"run overflowing its line",
         overflow,
         420000,
         {{22, "Manuscript C:\\ZM2DTUT.MAN is damaged. Press any key."},
          {23, "A bunched run overflows line 1."}}},
        {"no trailer",
         noTrailer,
         420000,
         {{23, "The trailer after the last line is missing or damaged."}}},
        {"too long", tooLong, 420000, {{23, "The document is longer than 32000 lines."}}},
        {"missing", {}, 420000, {{22, "Manuscript C:\\ZM2DTUT.MAN not found. Press any key."}}},
        {"short memory",
         good,
         5000,
         {{11, "Not enough memory to display the documentation."},
          {13, "Found   5.0K bytes available. Need    6.0K bytes."},
          {15, "Can you remove some TSR utilities from memory?"},
          {17, "Press any key to withdraw."}}},
        {"cut short",
         cut,
         420000,
         {{22, "Manuscript C:\\ZM2DTUT.MAN is damaged. Press any key."},
          {23, "The file ends before its last line."}}},
        {"cut at its end",
         endCut,
         420000,
         {{22, "Manuscript C:\\ZM2DTUT.MAN is damaged. Press any key."},
          {23, "The file ends before its last line."}}},
        {"bad indentation",
         badIndent,
         420000,
         {{22, "Manuscript C:\\ZM2DTUT.MAN is damaged. Press any key."},
          {23, "The indentation of line 1 is not valid."}}},
    };
    // The file, the free memory, the screen and the kept screens outlast a round, so each is set
    // anew. Without the deletion the "missing" case would find the manuscript of the case before
    // it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc::DeleteFile("C:\\ZM2DTUT.MAN");
        if (!c.manuscript.empty()) WriteHostFile("ZM2DTUT.MAN", c.manuscript);
        pc::SetFreeMemory(c.freeMemory);
        pc::Cls();  // "not found" leaves the screen of the caller as it is
        front_.seen.clear();
        const std::size_t clicks = front_.Count(kClickTune);
        Keys("x");
        EXPECT_EQ(ShowDocument(0), -1);
        ASSERT_EQ(front_.seen.size(), 1u);
        for (const auto& [row, text] : c.rows) {
            // Cuts the blanks off the end. If the row is blank altogether nothing remains, and the
            // substr below throws, so a message that is not there still fails the test.
            std::string shown = front_.seen[0][row];
            shown.erase(shown.find_last_not_of(' ') + 1);
            EXPECT_EQ(shown.substr(shown.find_first_not_of(' ')), text) << "row " << row;
        }
        EXPECT_EQ(static_cast<std::size_t>(front_.Count(kClickTune)), clicks + 1);
        // After a failure the shared document must be empty, not half read.
        EXPECT_EQ(Manuscript.lineCount, 0);
    }
}

// The file is named in lower case but shown in capitals. 200 lines at three a mark give 66 whole
// marks, in columns 8 to 73.
TEST_F(DocumentFixture, ReadingShowsTheNameAndLeavesTheProgressRowErased) {
    InstallNumberedLines("ZM2DTUT", 200);  // three lines a mark: 66 marks from column 8
    // Here -1 means the manuscript was read, whereas ShowDocument returns -1 when it could not
    // show one.
    ASSERT_EQ(LoadManuscript("C:\\zm2dtut.man"), -1);
    EXPECT_EQ(Row(12).substr(17, 47), "READING AND UN-BUNCHING MANUSCRIPT ZM2DTUT.MAN.");
    EXPECT_EQ(Row(13).substr(7, 66), std::string(66, '\x01'));
    EXPECT_EQ(Row(13).substr(73, 1), " ");
    // The marks stay on the row as characters; they are erased only by giving them the background
    // colour for their foreground.
    const int hidden = Attr(ScreenColours.BackgroundColour, ScreenColours.BackgroundColour);
    for (int column = 8; column <= 73; ++column) EXPECT_EQ(pc::ScreenAttr(13, column), hidden);
    EXPECT_EQ(Manuscript.lineCount, 200);
}

}  // namespace
}  // namespace zemro::show_test
