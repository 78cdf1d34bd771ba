// The document printout as the printer receives it, and its notice on the screen.
#include <string>

#include "core/settings.h"
#include "show/documents.h"
#include "show_fixture.h"

namespace zemro::show_test {
namespace {

const std::string kIbmStartup = std::string("\x1b@\x1bO\x1bI\x02\r");
const std::string kReset = "\x1b@";

// Codes 3, -2, -31 and a blank page break on page 1; a page break after the last line of
// page 2.
std::vector<DocumentLine> TwoPages() {
    return {{"Title", 3},         {"Second", -2},     {"Third", -31}, {"", 99},
            {"Page \x10 two", 1}, {"Not printed", 0}, {"End", 99},    {"", 1}};
}

const std::string kTwoPagesPrinted =
    " Title\r\n\n\n"     // code 3: the line, a carriage return and three line feeds
    "\r\n\n Second\r\n"  // code -2: two line feeds before, a line end after
    "\r\n Third"         // code -31: one line feed before, no line end
    "\r\f"               // the page break: page 1 carries no number
    " Page > two\r\n"
    " End\r\n" +
    std::string(58, '\n') + std::string(37, ' ') + "- 2 -";  // the last line: no form feed

TEST_F(DocumentFixture, PrintoutSendsPrintCodesPageBreaksAndNumbers) {
    const ManuscriptDocument doc = Document(TwoPages(), 2);
    Keys("Y");
    PrintDocument(-2, doc);
    EXPECT_EQ(Printed(), kIbmStartup + kTwoPagesPrinted + kReset);

    const std::vector<std::string>& asked = front_.seen[0];
    EXPECT_EQ(asked[20], " " + std::string(78, '\xF7') + " ");
    EXPECT_NE(asked[22].find("The printout will be two pages long."), std::string::npos);
    EXPECT_EQ(asked[23], std::string(80, ' '));  // no contents: nothing renumbered
    EXPECT_NE(asked[24].find("Turn off your printer's skip-over-perf feature, if need be."),
              std::string::npos);
    EXPECT_NE(asked[25].find("<Esc=withdraw>"), std::string::npos);
    EXPECT_NE(asked[21].find("Continue? [Y/N] : "), std::string::npos);
    EXPECT_EQ(Row(25).substr(28, 23), "   0 lines yet to send.");
    // The question made way for the channel's "PRINTING" alone.
    EXPECT_EQ(Row(21), std::string(36, ' ') + "PRINTING" + std::string(36, ' '));
}

TEST_F(DocumentFixture, OnePageNoticeAndOtherEmulationWithoutReset) {
    Settings.PrinterOther = -1;
    const ManuscriptDocument doc = Document({{"Only \xC4\xC4 line", 1}, {"", 1}}, 1);
    Keys("Y");
    PrintDocument(1, doc);
    EXPECT_EQ(Printed(), "\r\n\r\n Only -- line\r\n");
    const std::vector<std::string>& asked = front_.seen[0];
    EXPECT_NE(asked[22].find("The printout will be one page long."), std::string::npos);
    EXPECT_NE(asked[23].find("The table of contents will be renumbered accordingly."),
              std::string::npos);
    EXPECT_EQ(asked[24], std::string(80, ' '));
}

TEST_F(DocumentFixture, PrintoutDeclinedSendsNothing) {
    const ManuscriptDocument doc = Document(TwoPages(), 2);
    for (const char* answer : {"N", "<Esc>"}) {
        SCOPED_TRACE(answer);
        Keys(answer);
        PrintDocument(-2, doc);
        EXPECT_EQ(Printed(), "");
    }
}

TEST_F(DocumentFixture, PrinterFaultResendsOnEnterAndEndsOnEsc) {
    const ManuscriptDocument doc = Document(TwoPages(), 2);
    FailWrite(5);  // the third document line's write
    Keys("Y<Enter>");
    PrintDocument(-2, doc);
    EXPECT_EQ(Printed(), kIbmStartup + kTwoPagesPrinted + kReset);
    EXPECT_NE(front_.seen[1][21].find("PRINTING FAILURE."), std::string::npos);

    pc::ResetPrinters();
    std::filesystem::remove(Spool(1));
    FailWrite(5);
    Keys("Y<Esc>");
    PrintDocument(-2, doc);
    EXPECT_EQ(Printed(), kIbmStartup + " Title\r\n\n\n\r\n\n Second\r\n");  // nothing after
}

TEST_F(DocumentFixture, ShippedDocumentPrintsItsPagesWithRenumberedContents) {
    ASSERT_EQ(ParseManuscript(DistFile("ZM2DTUT.MAN"), Manuscript).fault, ManuscriptFault::None);
    const int pages = Manuscript.printedPages;
    ASSERT_GT(pages, 1);
    ASSERT_GT(FillTocPageNumbers(2, Manuscript), 0);
    Keys("Y");
    PrintDocument(pages, Manuscript);
    const std::string printed = Printed();
    int formFeeds = 0;
    for (char c : printed) formFeeds += c == '\f';
    EXPECT_EQ(formFeeds, pages - 1);
    EXPECT_NE(printed.find(std::string(37, ' ') + "- " + std::to_string(pages) + " -"),
              std::string::npos);
    // The contents give the printout pages.
    const TocEntry& last = Manuscript.contents.back();
    const std::string field =
        (last.printoutPage < 10 ? " " : "") + std::to_string(last.printoutPage);
    std::string line = Manuscript.lines[static_cast<std::size_t>(last.line)].text;
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(line.substr(static_cast<std::size_t>(last.column - 1), 2), field);
    EXPECT_NE(printed.find(" " + line + "\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zemro::show_test
