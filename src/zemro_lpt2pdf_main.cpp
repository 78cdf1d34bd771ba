// zemro-lpt2pdf: a spool file of the printer ports (the file: sink, every job in it)
// printed through the printer emulator into one PDF.
//
//   zemro-lpt2pdf SPOOL [-o OUT.pdf] [--paper=letter|a4]
//
// Without -o the PDF goes beside the spool file, with the extension .pdf; "-o -" writes it
// to standard output (and the summary to standard error). Status 0 when
// written, 1 when the spool cannot be read, prints nothing or the PDF cannot be written,
// 2 for a wrong command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos/dos.h"
#include "pc/host/host_files.h"
#include "pc/host/printer_emulator.h"
#include "pc/host/printer_pdf.h"

namespace {

int Usage(const std::string& problem) {
    if (!problem.empty()) std::fprintf(stderr, "zemro-lpt2pdf: %s\n", problem.c_str());
    std::fprintf(stderr, "usage: zemro-lpt2pdf SPOOL [-o OUT.pdf] [--paper=letter|a4]\n");
    return 2;
}

int Fail(const std::string& problem) {
    std::fprintf(stderr, "zemro-lpt2pdf: %s\n", problem.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string spool, out;
    pc::Paper paper = pc::Paper::Letter;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-o") {
            if (++i == argc) return Usage("-o needs a file name");
            out = argv[i];
        } else if (arg.substr(0, 8) == "--paper=") {
            if (!pc::ParsePaper(arg.substr(8), paper)) return Usage("--paper is letter or a4");
        } else if (arg == "-h" || arg == "--help") {
            return Usage("");
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Usage("unknown option " + std::string(arg));
        } else if (spool.empty()) {
            spool = arg;
        } else {
            return Usage("one spool file only");
        }
    }
    if (spool.empty()) return Usage("no spool file given");
    if (out.empty()) out = std::filesystem::path(spool).replace_extension(".pdf").string();
    const bool toStandardOutput = out == "-";
    if (!toStandardOutput &&
        std::filesystem::weakly_canonical(out) == std::filesystem::weakly_canonical(spool))
        return Usage("the PDF would replace the spool file");

    std::ifstream in(spool, std::ios::binary);
    if (!in) return Fail("cannot read " + spool);
    // Page by page from the spool into the file: a spool of many pages is never held.
    pc::HostFileWriter file;
    const auto written = [&out](int error) { return out + ": " + pc::DosErrorText(error); };
    if (const int error = toStandardOutput ? file.BeginStandardOutput() : file.Begin(out))
        return Fail(written(error));
    pc::PdfDocument document(paper,
                             [&file](std::string_view bytes) { return file.Write(bytes) == 0; });
    pc::PrinterEmulator printer(
        [&document](const pc::PrintedPage& page) { document.AddPage(page); });
    std::vector<char> chunk(1 << 16);
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
        printer.Feed(std::string_view(chunk.data(), static_cast<size_t>(in.gcount())));
    if (in.bad()) return Fail("cannot read " + spool);
    printer.Finish();
    const int pages = document.Pages();
    if (pages == 0) return Fail(spool + " prints nothing");
    std::string error;
    if (!document.Finish(error))
        return Fail(file.Error() ? written(file.Error()) : "cannot make the PDF: " + error);
    if (const int error = file.Commit()) return Fail(written(error));
    FILE* summary = toStandardOutput ? stderr : stdout;
    std::fprintf(summary, "%s: %d page%s -> %s\n", spool.c_str(), pages, pages == 1 ? "" : "s",
                 out.c_str());
    if (printer.Skipped() > 0)
        std::fprintf(summary, "%zu control code%s or escape sequence%s skipped\n",
                     printer.Skipped(), printer.Skipped() == 1 ? "" : "s",
                     printer.Skipped() == 1 ? "" : "s");
    return 0;
}
