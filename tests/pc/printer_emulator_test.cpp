#include "pc/host/printer_emulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/machine/cp437.h"

namespace pc {
namespace {

// A printed line as UTF-8 without its trailing blanks.
std::string Text(const PrintedLine& line) {
    std::string text;
    for (const PrintedCell& cell : line) AppendUtf8(text, cell.ch);
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::vector<PrintedPage> Print(const std::string& job, size_t* skipped = nullptr) {
    PrinterEmulator printer;
    printer.Feed(job);
    std::vector<PrintedPage> pages = printer.Finish();
    if (skipped) *skipped = printer.Skipped();
    return pages;
}

TEST(PrinterEmulator, PagesEndAtFormFeedsAndAfterSixtySixLines) {
    const struct {
        std::string job;
        size_t pages;
    } cases[] = {
        {"", 0},
        {"\x1b@\x1bO\x1bI\x02\r", 0},  // start-up alone prints nothing
        {"A", 1},
        {"A\f", 1},    // the form feed ends the only page
        {"A\f\f", 2},  // a second one ejects a blank page
        {"A\fB", 2},
        {std::string(65, '\n') + "X", 1},  // line 66 is still the first page
        {std::string(66, '\n'), 1},        // the 66th feed reaches the next page only
        {std::string(66, '\n') + "X", 2},
        {std::string(66 * 3, '\n') + "\f", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.job));
        EXPECT_EQ(Print(c.job).size(), c.pages);
    }
}

TEST(PrinterEmulator, CarriageLineFeedWrapAndTabs) {
    const std::string long80(80, 'x');
    const auto pages = Print("ab\rX\r\n  c\bd\te\r\n" + long80 + "yz\r\n\f\nfirst");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Text(pages[0].lines[0]), "Xb");         // CR: printed over, blank kept
    EXPECT_EQ(Text(pages[0].lines[1]), "  d     e");  // BS back one, HT to column 8
    EXPECT_EQ(Text(pages[0].lines[2]), long80);       // 80 columns,
    EXPECT_EQ(Text(pages[0].lines[3]), "yz");         // then the carriage wraps
    EXPECT_EQ(Text(pages[1].lines[1]), "first");      // FF returned the carriage too
}

TEST(PrinterEmulator, CodePage437AndQuality) {
    using namespace std::string_literals;
    const auto pages = Print(
        "\x1b@\x1bI\x02\xc9\xcd\xbb 72\xf8"
        "F\r\n"s +
        "\x1bI\x00"
        "draft \x1bx\x01"
        "best \x1bx\x00"
        "again\x1b@ reset\r\n"s);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Text(pages[0].lines[0]), "╔═╗ 72°F");
    EXPECT_FALSE(pages[0].lines[0][0].draft);
    const PrintedLine& line = pages[0].lines[1];
    EXPECT_EQ(Text(line), "draft best again reset");
    EXPECT_TRUE(line[0].draft);
    EXPECT_FALSE(line[6].draft);
    EXPECT_TRUE(line[11].draft);
    EXPECT_FALSE(line[17].draft);
}

TEST(PrinterEmulator, OtherSequencesAreSkippedByTheirLengthAndCounted) {
    // clang-format off
    const struct { std::string sequence; } cases[] = {
        {"\x1b" "E"},                                    // bold: no parameters
        {"\x1b-\x01"},                                   // underline n
        {"\x1bW\x01"},
        {"\x1b" "3\x18"},                                // line spacing n/216
        {"\x1b" "C\x42"},                                // page length n lines
        {std::string("\x1b" "C\x00\x0b", 4)},            // page length 0 n inches
        {std::string("\x1bK\x03\x00" "ABC", 7)},         // bit image of 3 bytes
        {std::string("\x1b*\x00\x02\x00" "AB", 7)},      // 8-dot image, 2 columns
        {std::string("\x1b*\x27\x01\x00" "ABC", 8)},     // 24-dot image, 1 column
        {std::string("\x1b" "B\x08\x10\x00", 5)},        // tab stops up to 0
        {std::string("\x1b[\x5c\x02\x00" "AB", 7)},      // extended command with data
        {"\x1bQ\x50"},                                   // right margin n
        {"\x0e"},                                        // a control code not acted on
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.sequence));
        size_t skipped = 0;
        const auto pages = Print("a" + c.sequence + "Qb", &skipped);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(Text(pages[0].lines[0]), "aQb");
        EXPECT_EQ(skipped, 1u);
    }
}

TEST(PrinterEmulator, ASequenceMaySpanFeeds) {
    PrinterEmulator printer;
    for (const std::string& part : {std::string("x\x1b"), std::string("K\x02"),
                                    std::string("\x00"
                                                "A",
                                                2),
                                    std::string("By")})
        printer.Feed(part);
    const auto pages = printer.Finish();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Text(pages[0].lines[0]), "xy");
    EXPECT_EQ(printer.Skipped(), 1u);
    // The emulator is empty again for the next job, at the top of a page.
    printer.Feed("z");
    const auto next = printer.Finish();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(Text(next[0].lines[0]), "z");
}

TEST(PrinterEmulator, AHandlerTakesEachPageAsItEnds) {
    std::vector<std::string> taken;
    PrinterEmulator printer(
        [&taken](const PrintedPage& page) { taken.push_back(Text(page.lines[0])); });
    printer.Feed("one\ftwo" + std::string(66, '\n') + "\rthree");
    EXPECT_EQ(taken, (std::vector<std::string>{"one", "two"}));  // before the job ends
    EXPECT_TRUE(printer.Finish().empty());
    EXPECT_EQ(taken, (std::vector<std::string>{"one", "two", "three"}));
    printer.Feed("four\f");  // the handler stays for the next job
    EXPECT_EQ(taken.back(), "four");
}

}  // namespace
}  // namespace pc
