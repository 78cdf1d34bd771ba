// The pdf: and cups: sinks and the PDF the printer emulator's pages become.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "../support/pdf_text.h"
#include "child_process.h"
#include "pc/host/printer.h"
#include "pc/host/printer_delivery.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using zemro::testing::ExpectedPages;
using zemro::testing::PdfPageCount;
using zemro::testing::PdfPageText;

class PdfSinkTest : public ::testing::Test {
protected:
    // The printer ports belong to the process and not to the fixture, so a sink or a kept job
    // would otherwise reach the next test.
    void SetUp() override { ResetPrinters(); }
    void TearDown() override { ResetPrinters(); }

    void Bind(const std::string& sink) {
        std::string error;
        // A failing ASSERT leaves only this helper. The calling test goes on, so look at the first
        // failure reported.
        ASSERT_TRUE(SetPrinterSink(1, sink, error)) << sink << ": " << error;
    }
    // Returns the status of closing, because a pdf: or cups: job is delivered only then. Opening
    // and writing must succeed even when the delivery is going to fail.
    int Job(const std::string& bytes) {
        EXPECT_EQ(OpenPrinter(1), kDosOk);
        EXPECT_EQ(PrinterWrite(1, bytes), kDosOk);
        return ClosePrinter(1);
    }
    // A set, because a directory is listed in no particular order.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    testing::ScratchFolder folder_{"zemro-pdf"};
};

// Two pages in the IBM start-up, with box characters, both qualities, sequences the
// emulator skips (bold on and off), the last column and a form feed; the third page
// begins after 66 lines.
const std::string kJob = std::string("\x1b@\x1bO\x1bI\x02\r") +
                         "\n\n  \xc9\xcd\xcd\xcd\xbb  \x1b"
                         "EBox\x1b"
                         "F \xb3 \xc4\xc5\xc4 72\xf8"
                         "F\r\n"
                         "  \xba abc\xba\r\n"
                         "  \xc8\xcd\xcd\xcd\xbc\r\n\r\n" +
                         std::string("\x1bI\x00") + "   draft line\x1bI\x02 then best\r\n" +
                         std::string(79, '.') + "|\r\n\f" + "page two, first line\r\n" +
                         std::string(64, '\n') + "last line\r\n" + "page three\r\n";

TEST_F(PdfSinkTest, PagesAndTheirLinesReadBackColumnExact) {
    for (const Paper paper : {Paper::Letter, Paper::A4}) {
        SCOPED_TRACE(paper == Paper::A4 ? "a4" : "letter");
        SetPrinterPaper(paper);
        const fs::path pdf = folder_.path() / "job.pdf";
        Bind("pdf:" + pdf.string());
        ASSERT_EQ(Job(kJob), kDosOk);
        ASSERT_EQ(PdfPageCount(pdf), 3);
        // ExpectedPages breaks pages at form feeds only, so it gives 2 pages where the PDF has 3.
        // Only its first page can be compared whole; the other two are checked by their text
        // below.
        std::vector<std::vector<std::string>> expected = ExpectedPages(kJob);
        // The overflow after 66 lines is the printer's page break, not a form feed.
        ASSERT_EQ(expected.size(), 2u);
        EXPECT_EQ(PdfPageText(pdf, 1, paper), expected[0]);
        const auto second = PdfPageText(pdf, 2, paper);
        ASSERT_FALSE(second.empty());
        EXPECT_EQ(second.front(), "page two, first line");
        EXPECT_EQ(second.back(), "last line");  // line 66: pdftotext shortens the gap
        EXPECT_EQ(PdfPageText(pdf, 3, paper), std::vector<std::string>{"page three"});
    }
}

TEST_F(PdfSinkTest, EachJobItsOwnFile) {
    // A pattern without %n gives the first job the plain name and later jobs a number. The empty
    // job takes none, so "two" becomes out-2.pdf and not out-3.pdf.
    Bind("pdf:" + (folder_.path() / "out.pdf").string());
    EXPECT_EQ(Job("one\f"), kDosOk);
    EXPECT_EQ(Job("\x1b@\r"), kDosOk);  // prints nothing: no file, no number
    EXPECT_EQ(Job("two\f"), kDosOk);
    EXPECT_EQ(Job("three"), kDosOk);
    EXPECT_EQ(Names(), (std::set<std::string>{"out.pdf", "out-2.pdf", "out-3.pdf"}));
    EXPECT_EQ(PdfPageText(folder_.path() / "out-2.pdf", 1), std::vector<std::string>{"two"});

    // Binding again starts the numbering afresh: after three printed jobs the next one is still
    // job1.pdf.
    Bind("pdf:" + (folder_.path() / "job%n.pdf").string());
    EXPECT_EQ(Job("a"), kDosOk);
    EXPECT_EQ(Job("b"), kDosOk);
    EXPECT_TRUE(fs::exists(folder_.path() / "job1.pdf"));
    EXPECT_EQ(PdfPageText(folder_.path() / "job2.pdf", 1), std::vector<std::string>{"b"});
}

TEST_F(PdfSinkTest, JobFileNames) {
    // Without %n, the number goes before the extension of the last path component. The dot in the
    // folder "/a.b" and the leading dot of ".hidden" therefore begin no extension. With %n, each
    // occurrence is replaced, for job 1 too, and no suffix is added.
    const struct {
        const char* pattern;
        int number;
        const char* path;
    } cases[] = {
        {"out.pdf", 1, "out.pdf"},     {"out.pdf", 2, "out-2.pdf"},
        {"/a.b/out", 3, "/a.b/out-3"}, {"dir/out.x.pdf", 2, "dir/out.x-2.pdf"},
        {"p%n.pdf", 1, "p1.pdf"},      {"%n/%n.pdf", 12, "12/12.pdf"},
        {".hidden", 2, ".hidden-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(PdfJobPath(c.pattern, c.number), c.path);
    }
    // 127 characters is the longest queue name accepted; the same name with one more is among the
    // refused ones.
    const std::string longest = "cups:" + std::string(127, 'q');
    // A queue name may not be empty, start with a dash, which lp could read as an option, or
    // contain a space, a slash or an @.
    for (const std::string& sink :
         {std::string("pdf:"), std::string("cups:"), std::string("cups:-o"),
          std::string("cups:a b"), std::string("cups:a/b"), std::string("cupsx"),
          std::string("cups:office@print.example"), std::string("cups:@host"), longest + "q"}) {
        std::string error;
        EXPECT_FALSE(SetPrinterSink(1, sink, error)) << sink;
    }
    std::string error;
    EXPECT_TRUE(SetPrinterSink(1, "cups", error));
    EXPECT_TRUE(SetPrinterSink(1, "cups:Office_Laser-2", error));
    EXPECT_TRUE(SetPrinterSink(1, longest, error));
    EXPECT_TRUE(SetPrinterSink(1, "fail:2:pdf:x.pdf", error));
}

TEST_F(PdfSinkTest, AJobThatCannotBeWrittenIsKeptForAnotherTry) {
    const fs::path folder = folder_.path() / "later";
    Bind("pdf:" + (folder / "out.pdf").string());
    // The folder does not exist yet, so the delivery at closing fails and the job stays with the
    // port.
    EXPECT_EQ(Job("kept"), kDeviceFault);
    fs::create_directories(folder);
    // Closing again, without opening or writing, retries the kept job.
    EXPECT_EQ(ClosePrinter(1), kDosOk);
    EXPECT_EQ(PdfPageText(folder / "out.pdf", 1), std::vector<std::string>{"kept"});

    fs::remove_all(folder);
    EXPECT_EQ(Job("given up"), kDeviceFault);
    // After the discard, closing has nothing left to deliver. It succeeds and the folder stays
    // empty, although the job could now be written.
    DiscardPrinterJob(1);
    fs::create_directories(folder);
    EXPECT_EQ(ClosePrinter(1), kDosOk);
    EXPECT_TRUE(fs::is_empty(folder));
}

// The job is written when it ends, whole: a process killed in the middle leaves no file.
TEST_F(PdfSinkTest, AKilledJobLeavesNoFile) {
    const fs::path pdf = folder_.path() / "job.pdf";
    // The killed run comes first, since the finished one leaves a PDF that would spoil the check
    // for an empty folder.
    for (const bool finish : {false, true}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string error;
            SetPrinterSink(1, "pdf:" + pdf.string(), error);
            OpenPrinter(1);
            // The form feed completes a page before the kill, so a sink that wrote page by page
            // would leave a file behind and be noticed.
            PrinterWrite(1, "page one\f");
            PrinterWrite(1, "page two");
            // _exit skips the exit handlers and buffered output that the child inherited from the
            // test process.
            if (finish) _exit(ClosePrinter(1) == kDosOk ? 0 : 1);
            // SIGKILL cannot be caught, so no destructor or handler gets the chance to tidy up.
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (!finish) {
            EXPECT_TRUE(WIFSIGNALED(status));
            EXPECT_TRUE(Names().empty());
        } else {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(PdfPageCount(pdf), 2);
        }
    }
}

TEST_F(PdfSinkTest, LpIsRunWithoutAShellAndItsFailureIsAFault) {
    const fs::path bin = folder_.path() / "bin";
    fs::create_directories(bin);
    // Copied into a string, because setenv may invalidate what getenv returned and the value is
    // needed for restoring at the end.
    const std::string path = getenv("PATH") ? getenv("PATH") : "";
    const auto lp = [&](const std::string& body) {
        testing::WriteWholeFile(bin / "lp", "#!/bin/sh\n" + body + "\n");
        fs::permissions(bin / "lp", fs::perms::owner_all);
    };
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    // A queue name that a shell would take apart reaches lp as one argument.
    lp("printf '%s\\n' \"$@\" > \"$0.args\"; cat > \"$0.pdf\"");
    Bind("cups:a;touch${IFS}pwned");
    EXPECT_EQ(Job("to the queue"), kDosOk);
    // The script prints one argument per line, so these four lines are four arguments, with the
    // title's space and the queue's semicolon intact.
    EXPECT_EQ(testing::ReadWholeFile(bin / "lp.args"), "-t\nZEMRO LPT1\n-d\na;touch${IFS}pwned\n");
    EXPECT_EQ(PdfPageText(bin / "lp.pdf", 1), std::vector<std::string>{"to the queue"});
    EXPECT_FALSE(fs::exists("pwned"));

    // This lp reads all its input before failing, so the fault must come from its exit status and
    // not from a broken pipe.
    lp("cat > /dev/null; exit 3");
    Bind("cups");
    EXPECT_EQ(Job("refused"), kDeviceFault);
    DiscardPrinterJob(1);
    fs::remove(bin / "lp");
    // The path is now the emptied folder alone, so that a real lp on the system cannot be found.
    setenv("PATH", bin.c_str(), 1);
    EXPECT_EQ(Job("no lp"), kDeviceFault);
    setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace pc
