// A 17-page printout through the printer emulator into a PDF, as the pdf: sink and
// zemro-lpt2pdf do it. The job: the IBM start-up, then per page 58 lines of 80 columns
// (figures and box-drawing characters, as the database printout has them), the fill to
// line 60, the page-number line and a form feed.
//
// - BM_EmulatePrintout: the bytes into pages only.
// - BM_PrintoutToPdf: pages and the PDF document. "per_page" is the time per page.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "pc/printer_emulator.h"
#include "pc/printer_pdf.h"

namespace {

constexpr int kPages = 17;

std::string Printout() {
    std::string job = "\x1b@\x1bO\x1bI\x02\r";
    for (int page = 1; page <= kPages; ++page) {
        for (int line = 1; line <= 58; ++line) {
            char text[96];
            std::snprintf(text, sizeof text, "  %3d \xb3 %6.1f %6.1f %6.1f \xb3 %6.1f %6.1f %6.1f \xb3 %5d %5d \xb3",
                          line, line * 0.5, line * 1.25, line * 0.875, -line * 0.5, line * 2.5,
                          line * 0.125, line * 7, line * 11);
            job += std::string(text).substr(0, 80) + "\r\n";
        }
        job += "\n\n" + std::string(37, ' ') + "- " + std::to_string(page) + " -\f";
    }
    return job;
}

void BM_EmulatePrintout(benchmark::State& state) {
    const std::string job = Printout();
    for (auto _ : state) {
        pc::PrinterEmulator printer;
        printer.Feed(job);
        benchmark::DoNotOptimize(printer.Finish());
    }
    state.counters["per_page"] =
        benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmulatePrintout)->Unit(benchmark::kMillisecond);

void BM_PrintoutToPdf(benchmark::State& state) {
    const std::string job = Printout();
    std::string pdf, error;
    for (auto _ : state) {
        pc::PrinterEmulator printer;
        printer.Feed(job);
        if (!pc::RenderPdf(printer.Finish(), pc::Paper::Letter, pdf, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["per_page"] =
        benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["pdf_kb"] = static_cast<double>(pdf.size()) / 1024;
}
BENCHMARK(BM_PrintoutToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
