// A document printed as PDF: its page breaks and numbered pages read back from the PDF.
#include <string>

#include "../support/pdf_text.h"
#include "show/documents.h"
#include "show_fixture.h"

namespace zemro::show_test {
namespace {

TEST_F(DocumentFixture, PrintoutAsPdfHasThePrintersPagesAndLines) {
    // A page break after line 2, then 70 lines: more than the paper's 66.
    std::vector<DocumentLine> lines = {{"Title \xCD\xCD\xCD", 1}, {"Second", 1}, {"", 99}};
    for (int i = 1; i <= 70; ++i) lines.push_back({"Line " + std::to_string(i), 1});
    lines.push_back({"", 1});
    const ManuscriptDocument doc = Document(lines, 3);
    Keys("Y");
    PrintDocument(3, doc);
    const auto expected = testing::ExpectedPages(Printed());
    ASSERT_EQ(expected.size(), 2u);  // one form feed

    const std::filesystem::path pdf = folder_ / "doc.pdf";
    Bind(1, "pdf:" + pdf.string());
    Keys("Y");
    PrintDocument(3, doc);
    ASSERT_EQ(testing::PdfPageCount(pdf), 3);  // and the paper's end after line 66
    EXPECT_EQ(testing::PdfPageText(pdf, 1), expected[0]);
    EXPECT_EQ(testing::PdfPageText(pdf, 1).front(), " Title ═══");
    const auto second = testing::PdfPageText(pdf, 2);
    EXPECT_EQ(second, std::vector<std::string>(expected[1].begin(), expected[1].begin() + 66));
    EXPECT_EQ(testing::PdfPageText(pdf, 3),
              std::vector<std::string>(expected[1].begin() + 66, expected[1].end()));
}

}  // namespace
}  // namespace zemro::show_test
