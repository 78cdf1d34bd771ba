// zemro-lpt2pdf: a spool file of several jobs into one PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/pdf_text.h"
#include "child_process.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using zemro::testing::PdfPageCount;
using zemro::testing::PdfPageText;
using zemro::testing::RunTool;

class Lpt2PdfTest : public ::testing::Test {
protected:
    // Runs the tool to its end and returns its exit status. The failure cases read errors.txt
    // afterwards to see that the tool said something.
    int Run(const std::vector<std::string>& args) {
        testing::ChildProcess child(ZEMRO_LPT2PDF_BINARY, args, {}, folder_.path() / "errors.txt");
        return child.Wait();
    }
    fs::path At(const std::string& name) const { return folder_.path() / name; }

    testing::ScratchFolder folder_{"zemro-lpt2pdf"};
};

TEST_F(Lpt2PdfTest, EveryJobOfTheSpoolInOnePdf) {
    // This job prints one page and the next prints two, so the PDF must have 1 + 2 = 3 pages. The
    // second job's start-up codes fall at the top of a fresh page and must not add one.
    const std::string job1 = "\x1b@\x1bO\x1bI\x02\rfirst job\r\n\f";
    const std::string job2 = "\x1b@\x1bO\x1bx\x01\rsecond job, page 1\r\n\fpage 2\r\n\f";
    testing::WriteWholeFile(At("LPT1.PRN"), job1 + job2);
    ASSERT_EQ(Run({At("LPT1.PRN").string()}), 0);
    ASSERT_EQ(PdfPageCount(At("LPT1.pdf")), 3);
    EXPECT_EQ(PdfPageText(At("LPT1.pdf"), 2), std::vector<std::string>{"second job, page 1"});

    ASSERT_EQ(Run({At("LPT1.PRN").string(), "-o", At("a4.pdf").string(), "--paper=a4"}), 0);
    // A4 is 210 x 297 mm, which at 72 points to 25.4 mm is 595.276 x 841.89 points.
    EXPECT_NE(
        RunTool("pdfinfo '" + At("a4.pdf").string() + "'", At("info.txt")).find("595.276 x 841.89"),
        std::string::npos);
    EXPECT_EQ(PdfPageText(At("a4.pdf"), 3, Paper::A4), std::vector<std::string>{"page 2"});
}

TEST_F(Lpt2PdfTest, CommandLineAndSpoolProblems) {
    // Only a reset and a carriage return, so the spool is readable but yields no page.
    testing::WriteWholeFile(At("EMPTY.PRN"), "\x1b@\r");
    // Status 2 is for a command line that is refused, which includes naming the spool itself as
    // the output. Status 1 is for a proper command line whose work fails.
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{}, 2},
        {{"a", "b"}, 2},
        {{At("EMPTY.PRN").string(), "--paper=legal"}, 2},
        {{At("EMPTY.PRN").string(), "-o"}, 2},
        {{At("EMPTY.PRN").string(), "-x"}, 2},
        {{At("EMPTY.PRN").string(), "-o", At("EMPTY.PRN").string()}, 2},
        {{At("MISSING.PRN").string()}, 1},
        {{At("EMPTY.PRN").string()}, 1},  // prints nothing
        {{At("EMPTY.PRN").string(), "-o", At("no/such/folder.pdf").string()}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(Run(c.args), c.status);
        EXPECT_FALSE(testing::ReadWholeFile(At("errors.txt")).empty());
    }
    // Nothing is left of a PDF not made, not even its temporary file.
    for (const auto& entry : fs::directory_iterator(folder_.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    // This is the name the tool would choose for the case that gives no -o.
    EXPECT_FALSE(fs::exists(At("EMPTY.pdf")));
}

}  // namespace
}  // namespace pc
