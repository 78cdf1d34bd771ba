// A print job's bytes as the printer ports' emulator lays them out, fed in two pieces
// (an escape sequence may be cut between writes), and a short result rendered as PDF.
#include <string>
#include <string_view>

#include "pc/host/printer_emulator.h"
#include "pc/host/printer_pdf.h"

// Cairo's font lookup leaves fontconfig allocations (its parsed configuration, the first
// font pattern) that live to the end of the process and are never freed; a fixed few
// hundred bytes however many pages are rendered. The leak check at exit ignores them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view job(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t cut = job.empty() ? 0 : data[0] % (job.size() + 1);
    pc::PrinterEmulator printer;
    printer.Feed(job.substr(0, cut));
    printer.Feed(job.substr(cut));
    const std::vector<pc::PrintedPage> pages = printer.Finish();
    // Rendering is far slower than the emulation: one input in eight, of a page or two,
    // shows what it does.
    if ((data[0] & 0x0E) == 0 && pages.size() <= 2) {
        std::string pdf, error;
        pc::RenderPdf(pages, data[0] & 1 ? pc::Paper::A4 : pc::Paper::Letter, pdf, error);
    }
    return 0;
}
