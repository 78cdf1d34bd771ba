// The database and comparison printouts as PDF: the printer's pages and, on each, the
// printed lines read back from the PDF.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/pdf_text.h"
#include "elic/pickers.h"
#include "report_fixture.h"
#include "show/database_text.h"
#include "show/monthly_comparison.h"

namespace zemro::show_test {
namespace {

class ReportPdfTest : public ReportFixture {
protected:
    // Prints with `print` to the spool and then to a PDF; the PDF's pages are the pages
    // of the spool's form feeds, line for line.
    void ExpectSamePages(const std::function<void()>& print, size_t pages) {
        print();
        const auto expected = testing::ExpectedPages(Printed());
        ASSERT_EQ(expected.size(), pages);
        Bind(1, "pdf:" + pdf().string());
        print();
        ASSERT_EQ(testing::PdfPageCount(pdf()), static_cast<int>(pages));
        for (size_t page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(testing::PdfPageText(pdf(), static_cast<int>(page)), expected[page - 1]);
        }
    }
    std::filesystem::path pdf() const { return folder_ / "report.pdf"; }
};

TEST_F(ReportPdfTest, DatabasePrintout) {
    WriteFixtureDatabase({1991, 1992});
    ExpectSamePages(
        [&] {
            Keys("y");
            PrintDatabase();
        },
        17);
    const auto second = testing::PdfPageText(pdf(), 2);
    ASSERT_GT(second.size(), 4u);
    EXPECT_EQ(second[3], std::string(19, ' ') + " UNSMOOTHED AVERAGES in DEGREES FAHRENHEIT.");
}

TEST_F(ReportPdfTest, ComparisonPrintoutWithItsBoxLines) {
    // Four years of every day low 30 and high 50, ticked newest first.
    PickerList = {};
    for (int year = 1993; year >= 1990; --year) {
        const std::string stem = "MNOQ" + std::to_string(year);
        std::string bytes;
        for (int d = 1; d <= 365; ++d)
            bytes += {static_cast<char>(156 - 30), static_cast<char>(156 - 50)};
        WriteHostFile(stem + ".ZMS", bytes);
        NameEntry entry;
        entry.name = stem;
        entry.chosen = -1;
        entry.order = static_cast<int16_t>(PickerList.names.size());
        PickerList.names.push_back(entry);
    }
    ExpectSamePages(
        [&] {
            Keys("py");
            EXPECT_THROW(CompareMonths(), ScriptRanOut);
        },
        3);
    bool box = false;
    for (const std::string& line : testing::PdfPageText(pdf(), 3))
        box |= line.find("  YEAR │  HIGH    LOW  │") != std::string::npos;
    EXPECT_TRUE(box);
}

}  // namespace
}  // namespace zemro::show_test
