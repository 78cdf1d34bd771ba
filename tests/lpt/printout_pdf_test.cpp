// Printouts through the printer emulator as PDF: the pages and the printed lines read
// back from the PDF, and the print queue's faults at the program's retry prompt.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "../support/pdf_text.h"
#include "lpt_fixture.h"
#include "year_fixture.h"

namespace zemro::lpt_test {
namespace {

namespace fs = std::filesystem;
using testing::ExpectedPages;
using testing::PdfPageCount;
using testing::PdfPageText;

class PrintoutPdfTest : public PrinterFixture {
protected:
    void SetUp() override {
        PrinterFixture::SetUp();
        FixtureSettings();
        year_ = MakeFixtureYear();
        path_ = getenv("PATH") ? getenv("PATH") : "";
    }
    void TearDown() override {
        setenv("PATH", path_.c_str(), 1);
        PrinterFixture::TearDown();
    }

    void PrintTheYear(std::string_view keys) {
        Keys(keys);
        PrintYear(year_.days, year_.summary, kAnnualPath);
        EXPECT_TRUE(front_.keys.empty()) << "keys left over: " << keys;
    }

    // The year printed to the spool and as PDF; the PDF's pages hold the spool's lines.
    void ExpectSamePages() {
        PrintTheYear("Y");
        const std::string spool = Printed();
        const fs::path pdf = folder_ / "year.pdf";
        Bind(1, "pdf:" + pdf.string());
        PrintTheYear("Y");
        const auto expected = ExpectedPages(spool);
        ASSERT_EQ(expected.size(), 6u);
        ASSERT_EQ(PdfPageCount(pdf), 6);
        for (int page = 1; page <= 6; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(PdfPageText(pdf, page), expected[page - 1]);
        }
    }

    // An lp on the PATH made of a shell script body; it keeps its input as lp.pdf.
    void StandInLp(const std::string& body) {
        const fs::path bin = folder_ / "bin";
        fs::create_directories(bin);
        HostWrite(bin / "lp", "#!/bin/sh\n" + body + "\n");
        fs::permissions(bin / "lp", fs::perms::owner_all);
        setenv("PATH", (bin.string() + ":" + path_).c_str(), 1);
    }
    static void HostWrite(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    FixtureYear year_;
    std::string path_;
};

TEST_F(PrintoutPdfTest, YearPrintoutOnAnIbmPrinter) {
    ExpectSamePages();
    const auto first = PdfPageText(folder_ / "year.pdf", 1);
    bool boxLine = false;
    for (const std::string& line : first)
        boxLine |= line.find("─────────────────────────") != std::string::npos;
    EXPECT_TRUE(boxLine) << "the underline of the headings is a box-drawing line";
}

TEST_F(PrintoutPdfTest, YearPrintoutOnAnOtherPrinterKeepsItsReplacements) {
    Settings.PrinterOther = -1;
    ExpectSamePages();
    const auto first = PdfPageText(folder_ / "year.pdf", 1);
    bool dashes = false;
    for (const std::string& line : first)
        dashes |= line.find("-------------------------") != std::string::npos;
    EXPECT_TRUE(dashes);
}

TEST_F(PrintoutPdfTest, PrintQueueGetsTheJob) {
    StandInLp("printf '%s\\n' \"$@\" > \"$0.args\"; cat > \"$0.pdf\"");
    Bind(1, "cups:office");
    PrintTheYear("Y");
    const fs::path lp = folder_ / "bin" / "lp";
    EXPECT_EQ(PdfPageCount(lp.string() + ".pdf"), 6);
    EXPECT_EQ(HostText(lp.string() + ".args"), "-t\nZEMRO LPT1\n-d\noffice\n");
}

TEST_F(PrintoutPdfTest, PrintQueueFaultsGiveTheRetryPrompt) {
    // Fails the first time, takes the job the second.
    StandInLp(
        "if [ -e \"$0.failed\" ]; then cat > \"$0.pdf\"; else touch \"$0.failed\"; exit 1; fi");
    Bind(1, "cups");
    PrintTheYear("Y<Enter>");
    ASSERT_EQ(front_.seen.size(), 2u);
    EXPECT_NE(front_.seen[1][16].find("PRINTING FAILURE."), std::string::npos);
    EXPECT_EQ(PdfPageCount(folder_ / "bin" / "lp.pdf"), 6);

    // No lp at all: Esc gives the job up.
    setenv("PATH", (folder_ / "nowhere").c_str(), 1);
    front_.seen.clear();
    PrintTheYear("Y<Esc>");
    ASSERT_EQ(front_.seen.size(), 2u);
    EXPECT_NE(front_.seen[1][16].find("PRINTING FAILURE."), std::string::npos);
}

}  // namespace
}  // namespace zemro::lpt_test
