// The manuscript format: un-bunching, reading with its checks, the contents page fields,
// and the round trip through the writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "manuscript_writer.h"
#include "show/manuscript.h"

namespace zemro {
namespace {

// Takes numbers instead of a literal, so zeros and values above 127 can stand anywhere and no \x
// escape can swallow the digit or letter after it.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

std::vector<uint8_t> ToVector(const std::string& s) { return {s.begin(), s.end()}; }

// A code is three bytes: a character c, a count n and 255. For most characters c is repeated, n -
// 124 times in all, so 45, 130, 255 gives six dashes. With c = 22 it is n - 126 pairs of a dash
// and a blank, and with c = 11 it is n - 128 extra blank lines, which go to the counter and not
// into the text. A count that comes to zero is refused, as is a 255 without two bytes before it.
TEST(UnbunchLine, ExpandsEveryKindOfCode) {
    struct Case {
        std::string input;
        std::string expected;
        // How far the call must move the line counter on; only the blank lines code does so.
        int counterAdvance;
        ManuscriptFault fault;
    };
    // The chained case runs thus: 61, 126, 255 gives two "=", the second of which becomes the c of
    // 130, 255 and turns into six, so 1 + 6 = 7. The overflow cases ask for 130 + 130 = 260
    // characters and for 256 plain ones.
    const Case cases[] = {
        {"abc" + Bytes({45, 130, 255}) + "x", "abc------x", 0, ManuscriptFault::None},
        {Bytes({22, 130, 255}), "- - - - ", 0, ManuscriptFault::None},
        {Bytes({11, 131, 255}), "", 3, ManuscriptFault::None},
        {"plain text", "plain text", 0, ManuscriptFault::None},
        // A code's c may come from the expansion before it.
        {Bytes({61, 126, 255, 130, 255}), std::string(7, '='), 0, ManuscriptFault::None},
        {Bytes({32, 254, 255}), std::string(130, ' '), 0, ManuscriptFault::None},
        {Bytes({255}) + "ab", "", 0, ManuscriptFault::BadCode},
        {"a" + Bytes({124, 255}), "", 0, ManuscriptFault::BadCode},  // no repetitions
        {Bytes({22, 126, 255}), "", 0, ManuscriptFault::BadCode},    // no pairs
        {Bytes({11, 128, 255}), "", 0, ManuscriptFault::BadCode},    // no extra lines
        {Bytes({'x', 254, 255, 'y', 254, 255}), "", 0, ManuscriptFault::RunOverflow},
        {std::string(256, 'a'), "", 0, ManuscriptFault::RunOverflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        std::string out;
        // Starts at 5 and not 0, to show that the call adds to the counter instead of setting it.
        int counter = 5;
        EXPECT_EQ(UnbunchLine(c.input, out, counter, true), c.fault);
        // After a fault neither the text nor the counter is checked, so the cases promise nothing
        // about them.
        if (c.fault != ManuscriptFault::None) continue;
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(counter, 5 + c.counterAdvance);
    }
}

// The same three bytes are accepted above, where the last argument is true. Extra lines have a
// meaning only among the document's own lines, so the trailer is read with false.
TEST(UnbunchLine, RefusesTheBlankLinesCodeInTheTrailer) {
    std::string out;
    int counter = 0;
    EXPECT_EQ(UnbunchLine(Bytes({11, 131, 255}), out, counter, false), ManuscriptFault::BadCode);
}

// A manuscript of the given physical lines and trailer bytes, q in the last two bytes.
std::vector<uint8_t> Manuscript(const std::vector<std::string>& lines, const std::string& trailer,
                                int q) {
    // The order is that of the file: the lines with their line ends, the trailer, then the count.
    // The count is passed separately from the lines, so a test can make the two disagree.
    std::string file;
    for (const std::string& line : lines) file += line + "\r\n";
    file += trailer;
    // The low byte comes first: 40000 is 0x9C40 and is written as 0x40, 0x9C.
    file.push_back(static_cast<char>(q & 0xFF));
    file.push_back(static_cast<char>(q >> 8));
    return ToVector(file);
}

// The trailer of q lines with the given indentation and code bytes and no contents.
std::string PlainTrailer(const std::string& indentation, const std::string& codes, int pages = 1) {
    // The parts are one indentation byte per line, one code byte per line, 50 zero bytes for empty
    // contents and a page count offset by 48. For two lines that is 2 + 2 + 50 + 1 = 55 bytes.
    return indentation + codes + std::string(50, '\0') + static_cast<char>(48 + pages);
}

TEST(ParseManuscript, HoldsWholeScreenPagesOfRecords) {
    std::vector<DocumentLine> lines;
    for (int i = 1; i <= 24; ++i) lines.push_back({"line " + std::to_string(i), 1});
    ManuscriptDocument doc;
    ASSERT_EQ(ParseManuscript(BunchDocument(lines, {}, {}, 1), doc).fault, ManuscriptFault::None);
    EXPECT_EQ(doc.lineCount, 24);
    ASSERT_EQ(doc.lines.size(), 47u);  // records 1..46
    EXPECT_EQ(doc.lines[24].text.substr(0, 7), "line 24");
    for (int i = 25; i <= 46; ++i) {
        EXPECT_EQ(doc.lines[i].text, std::string(78, ' ')) << i;
        EXPECT_EQ(doc.lines[i].code, 0) << i;
    }
}

// Indentation is stored plus 48 and a print code plus 128. The byte "4" is 52 - 48 = 4 blanks, and
// 131, 126, 128 and 227 are the codes 3, -2, 0 and 99. Each text is padded or cut to 78
// characters, counted after the indentation is put in front.
TEST(ParseManuscript, AppliesIndentationAndCutsAt78) {
    const std::string long80(80, 'x');
    const auto bytes = Manuscript({"abc", long80.substr(0, 76), "", "tail"},
                                  PlainTrailer("4"
                                               "4"
                                               "0"
                                               "0",
                                               Bytes({131, 128 - 2, 128, 227})),
                                  4);
    ManuscriptDocument doc;
    ASSERT_EQ(ParseManuscript(bytes, doc).fault, ManuscriptFault::None);
    EXPECT_EQ(doc.lines[1].text, "    abc" + std::string(71, ' '));
    EXPECT_EQ(doc.lines[2].text, "    " + std::string(74, 'x'));  // 4 + 76 characters cut to 78
    EXPECT_EQ(doc.lines[1].code, 3);
    EXPECT_EQ(doc.lines[2].code, -2);
    EXPECT_EQ(doc.lines[3].code, 0);
    EXPECT_EQ(doc.lines[4].code, 99);
    EXPECT_EQ(doc.printedPages, 1);
}

TEST(ParseManuscript, BlankLinesCodeStandsForSeveralLines) {
    const auto bytes = Manuscript({"first", Bytes({11, 131, 255}), "last"},
                                  PlainTrailer("000000", std::string(6, char(129))), 6);
    ManuscriptDocument doc;
    ASSERT_EQ(ParseManuscript(bytes, doc).fault, ManuscriptFault::None);
    EXPECT_EQ(doc.lines[1].text.substr(0, 5), "first");
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(doc.lines[i].text, std::string(78, ' ')) << i;
    EXPECT_EQ(doc.lines[6].text.substr(0, 4), "last");
}

// One case or more for each check, with the line the fault is blamed on. The document must come
// back empty each time, whatever had been read before the fault was met.
TEST(ParseManuscript, RefusesEachKindOfDamage) {
    const std::string good = PlainTrailer("00", Bytes({129, 129}));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        ManuscriptFault fault;
        // The line reported with the fault, counted from 1; 0 when the fault belongs to the file
        // as a whole.
        int line;
    };
    std::vector<uint8_t> cutShort = Manuscript({"one", "two"}, good, 2);
    // The last two bytes are kept, so the count still says two lines although the text is cut.
    cutShort.erase(cutShort.begin() + 4, cutShort.end() - 2);  // only "one\r" is left
    // Some cases sit right at a limit: "/" is 47, one below the lowest indentation byte, and 48 +
    // 78 would indent by the full width of a line. Others overshoot plainly: 140 - 128 = 12 extra
    // blank lines where the count allows two lines in all.
    const Case cases[] = {
        {"one byte", {7}, ManuscriptFault::Truncated, 0},
        {"file ends before line 2", cutShort, ManuscriptFault::Truncated, 1},
        {"q of 0", Manuscript({}, "", 0), ManuscriptFault::Empty, 0},
        {"q too big", Manuscript({"x"}, good, 40000), ManuscriptFault::TooLong, 0},
        {"longer than two lines can be", Manuscript({"one", std::string(2000, 'a')}, good, 2),
         ManuscriptFault::Oversized, 0},
        {"run overflowing line 2",
         Manuscript({"one", Bytes({'a', 254, 255, 'b', 254, 255})}, good, 2),
         ManuscriptFault::RunOverflow, 2},
        {"count without repetitions", Manuscript({"one", Bytes({'a', 100, 255})}, good, 2),
         ManuscriptFault::BadCode, 2},
        {"blank lines past q", Manuscript({"one", Bytes({11, 140, 255})}, good, 2),
         ManuscriptFault::TooManyLines, 2},
        {"no trailer", Manuscript({"one", "two"}, "", 2), ManuscriptFault::MissingTrailer, 0},
        {"trailer too long", Manuscript({"one", "two"}, good + "zz", 2),
         ManuscriptFault::MissingTrailer, 0},
        {"bad indentation byte",
         Manuscript({"one", "two"}, PlainTrailer("0/", Bytes({129, 129})), 2),
         ManuscriptFault::BadIndentation, 2},
        {"indentation of a whole line",
         Manuscript({"one", "two"}, PlainTrailer(Bytes({48 + 78, 48}), Bytes({129, 129})), 2),
         ManuscriptFault::BadIndentation, 1},
        {"contents without their 0",
         Manuscript({"one", "two"}, "00" + Bytes({129, 129}) + std::string(50, '1') + "1", 2),
         ManuscriptFault::BadContents, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManuscriptDocument doc;
        const ManuscriptCheck check = ParseManuscript(c.bytes, doc);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.line, c.line);
        EXPECT_FALSE(ManuscriptFaultText(check).empty());
        // The message must fit in the 78 columns of the text area.
        EXPECT_LE(ManuscriptFaultText(check).size(), 78u);
        EXPECT_EQ(doc.lineCount, 0);
        EXPECT_TRUE(doc.lines.empty());
    }
}

// The contents as the writer lays them out, with the fields in three modes. The second
// heading is on screen page 2 but, with no page break before it, on printed page 1.
TEST(FillTocPageNumbers, WritesScreenPagesPrintoutPagesOrEmptyFields) {
    const auto written = WriteManuscript("Title\n.contents\n\n.heading One\ntext\n" +
                                         std::string(30, '\n') + ".heading Two\nmore\n");
    ASSERT_TRUE(written.error.empty()) << written.error;
    ManuscriptDocument doc;
    ASSERT_EQ(ParseManuscript(written.bytes, doc).fault, ManuscriptFault::None);
    // Two headings give a size of 3, because entry 0 is not used.
    ASSERT_EQ(doc.contents.size(), 3u);
    EXPECT_EQ(doc.contents[1].line, 2);
    EXPECT_EQ(doc.contents[2].line, 3);
    EXPECT_EQ(doc.contents[1].screenPage, 1);
    EXPECT_EQ(doc.contents[2].screenPage, 2);  // line 37
    EXPECT_EQ(doc.contents[2].printoutPage, 1);
    const std::size_t at = static_cast<std::size_t>(doc.contents[1].column - 1);
    // The writer leaves "><" where the page number goes, and reading keeps it until the first
    // fill.
    ASSERT_EQ(doc.lines[2].text.substr(at, 2), "><");

    // Mode 1 writes screen pages, mode 2 printout pages and mode 0 two NULs; the result is the
    // number of fields filled. The three are run on the same document in turn, so a fill must not
    // depend on "><" still being there.
    EXPECT_EQ(FillTocPageNumbers(1, doc), 2);
    EXPECT_EQ(doc.lines[2].text.substr(at, 2), " 1");
    EXPECT_EQ(doc.lines[3].text.substr(at, 2), " 2");
    EXPECT_EQ(FillTocPageNumbers(2, doc), 2);
    EXPECT_EQ(doc.lines[2].text.substr(at, 2), " 1");
    EXPECT_EQ(doc.lines[3].text.substr(at, 2), " 1");
    EXPECT_EQ(FillTocPageNumbers(0, doc), 2);
    EXPECT_EQ(doc.lines[2].text.substr(at, 2), std::string(2, '\0'));
    EXPECT_EQ(doc.lines[3].text.substr(at, 2), std::string(2, '\0'));
    EXPECT_EQ(doc.lines[2].text.substr(0, 8), "    One ");
}

// Marks do not become lines of their own, except the page break, which is a blank line with code
// 99. A code or screen mark applies to the next line only: "Shown only" gets 0 and the blank line
// after it is back at 1. Two dots at the start of a line stand for one dot of text.
TEST(WriteManuscript, RoundTripsTextIndentationCodesAndRuns) {
    const std::string source =
        "  Indented by two\n"
        ".code 3\n"
        "Three line feeds after ==========\n"
        ".screen\n"
        "Shown only\n"
        "\n\n\n"
        "- - - - - - - - - - end\n"
        ".code -31\n"
        "no line end\n"
        "..dot first\n"
        "\xE2\x96\xBA bullet \xC3\xA9t\xC3\xA9\n"  // a triangle and two accented letters
        ".page\n";
    const auto written = WriteManuscript(source);
    ASSERT_TRUE(written.error.empty()) << written.error;
    ManuscriptDocument doc;
    ASSERT_EQ(ParseManuscript(written.bytes, doc).fault, ManuscriptFault::None);
    auto pad = [](std::string s) {
        s.resize(78, ' ');
        return s;
    };
    // clang-format off
    const std::vector<std::pair<std::string, int>> expected = {
        {"  Indented by two", 1}, {"Three line feeds after ==========", 3}, {"Shown only", 0},
        {"", 1}, {"", 1}, {"", 1}, {"- - - - - - - - - - end", 1}, {"no line end", -31},
        {".dot first", 1}, {"\x10 bullet \x82t\x82", 1}, {"", 99}};
    // clang-format on
    ASSERT_EQ(doc.lineCount, static_cast<int>(expected.size()));
    // The expected list counts from 0 and the document's lines from 1.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(doc.lines[i + 1].text, pad(expected[i].first));
        EXPECT_EQ(doc.lines[i + 1].code, expected[i].second);
    }
    EXPECT_EQ(doc.printedPages, 1);         // the page break is the last printed line
    EXPECT_LT(written.bytes.size(), 200u);  // runs and blank lines went into codes
}

TEST(WriteManuscript, EndsPagesBeforeTheyRunOver) {
    std::string source;
    for (int i = 1; i <= 130; ++i) source += "line " + std::to_string(i) + "\n";
    const auto written = WriteManuscript(source);
    ASSERT_TRUE(written.error.empty()) << written.error;
    ManuscriptDocument doc;
    ASSERT_EQ(ParseManuscript(written.bytes, doc).fault, ManuscriptFault::None);
    EXPECT_EQ(doc.lines[60].code, 99);
    EXPECT_EQ(doc.lines[120].code, 99);
    EXPECT_EQ(doc.printedPages, 3);
}

// Errors give the source line of the offending mark or text, counted from 1. A code of 0 is
// refused here although the format has it, since the source asks for it with the screen mark.
TEST(WriteManuscript, RefusesWhatTheFormatCannotHold) {
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"x\n.code 0\ny\n", "line 2: a print code must be 1..30, -1..-60 or 99"},
        {".bold x\n", "line 1: unknown mark"},
        {"tab\there\n", "line 1: a character the document cannot hold"},
        {"\xC2\xA0no-break space\n", "line 1: a character the document cannot hold"},
        {".heading A\n", "headings without a .contents mark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto written = WriteManuscript(c.source);
        // Nothing may be returned with an error, so a caller cannot store half a manuscript by
        // mistake.
        EXPECT_TRUE(written.bytes.empty());
        EXPECT_EQ(written.error, c.error);
    }
    EXPECT_EQ(WriteManuscript(std::string(79, 'x')).error, "line 1: longer than 78 characters");
}

// Reads in binary, so that line ends and the count bytes arrive unchanged. A file that cannot be
// opened gives an empty vector and no error of its own.
std::vector<uint8_t> DistFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(ZEMRO_DIST_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShippedManuscripts, ReadWithTheirContents) {
    for (const char* name : {"ZM2DTUT.MAN", "ZM2DFWD.MAN"}) {
        SCOPED_TRACE(name);
        ManuscriptDocument doc;
        ASSERT_EQ(ParseManuscript(DistFile(name), doc).fault, ManuscriptFault::None);
        // With entry 0 unused, a size of 2 means at least one heading. The loop starts at 1 for
        // the same reason.
        EXPECT_GE(doc.contents.size(), 2u);
        for (std::size_t e = 1; e < doc.contents.size(); ++e) {
            EXPECT_GT(doc.contents[e].line, 0) << e;
            EXPECT_GT(doc.contents[e].screenPage, 0) << e;
            EXPECT_GT(doc.contents[e].printoutPage, 0) << e;
        }
        EXPECT_GE(doc.printedPages, 1);
    }
}

}  // namespace
}  // namespace zemro
