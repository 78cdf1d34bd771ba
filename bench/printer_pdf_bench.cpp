// The 17-page database printout through the printer emulator into a PDF, as the pdf:
// sink and zemro-lpt2pdf do it. The printout is made once per process: PrintDatabase of
// a database with every statistic present, answered "y", on an IBM printer spooled to a
// file in a scratch folder mapped as drive C:.
//
// - BM_EmulatePrintout: the printout's bytes into pages only.
// - BM_PrintoutToPdf: pages and the PDF document. "per_page" is the time per page,
//   "pdf_kb" the document's size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/pickers.h"
#include "pc/dos/dos.h"
#include "pc/host/printer.h"
#include "pc/host/printer_emulator.h"
#include "pc/host/printer_pdf.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "show/database_text.h"
#include "util/screen_colours.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 17;
constexpr uint8_t kScanY = 21;  // the Y key

// A virtual clock and a "y" at every key read.
class YesFrontEnd : public pc::FrontEnd {
public:
    double Seconds() override { return now_; }
    void PollInput() override {
        if (pc::KeysBuffered() == 0) pc::PushKey(pc::BiosKey(kScanY, 0, 'y'));
    }
    void PollTrapInput() override {}
    void Wait(double seconds) override { now_ += seconds > 0 ? seconds : 0; }
    void Present(const pc::Picture&) override {}

private:
    double now_ = 0;
};

// The printout's bytes, or "" when it could not be made.
std::string DatabasePrintout() {
    std::string pattern = (fs::temp_directory_path() / "zemro-printer-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "";
    const fs::path folder = pattern;
    YesFrontEnd front;
    pc::ResetDos();
    pc::ResetMachine();
    zemro::ResetSettings();
    zemro::ResetSharedState();
    zemro::SetScreenColours();
    std::string bytes, error;
    if (pc::MapDrive('C', folder) == pc::kDosOk &&
        pc::SetPrinterSink(1, "file:" + (folder / "LPT1.PRN").string(), error)) {
        for (int s = 0; s < zemro::kSmoothingLevels; ++s) {
            for (int d = 1; d <= 366; ++d) {
                const float low = static_cast<float>((d * 7 + s) % 60 - 5);
                zemro::HistoricalTable[s][d] = {7, 7, low * zemro::kPlotScale,
                                                (low + 20) * zemro::kPlotScale, 0};
            }
        }
        zemro::BasisYears.years = {1993, 1991, 1992};
        zemro::Settings.Locality = "MNOQ";
        zemro::DataDirectory = "C:\\";
        zemro::FileNameText = "MNOQ00ZM.DBS";
        if (zemro::WriteDatabase("C:\\MNOQ00ZM.DBS") == pc::kDosOk) {
            pc::AttachFrontEnd(&front);
            zemro::PrintDatabase();
            pc::AttachFrontEnd(nullptr);
            std::ifstream in(folder / "LPT1.PRN", std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    pc::ResetPrinters();
    pc::ResetDos();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return bytes;
}

const std::string& Printout() {
    static const std::string bytes = DatabasePrintout();
    return bytes;
}

void PerPage(benchmark::State& state) {
    state.counters["per_page"] = benchmark::Counter(
        kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EmulatePrintout(benchmark::State& state) {
    const std::string& job = Printout();
    for (auto _ : state) {
        pc::PrinterEmulator printer;
        printer.Feed(job);
        const auto pages = printer.Finish();
        if (pages.size() != kPages) {
            state.SkipWithError("the printout is not 17 pages");
            break;
        }
        benchmark::DoNotOptimize(pages);
    }
    PerPage(state);
}
BENCHMARK(BM_EmulatePrintout)->Unit(benchmark::kMillisecond);

void BM_PrintoutToPdf(benchmark::State& state) {
    const std::string& job = Printout();
    std::string pdf, error;
    for (auto _ : state) {
        pc::PrinterEmulator printer;
        printer.Feed(job);
        const auto pages = printer.Finish();
        if (pages.size() != kPages || !pc::RenderPdf(pages, pc::Paper::Letter, pdf, error)) {
            state.SkipWithError("the printout did not render as 17 pages");
            break;
        }
        benchmark::DoNotOptimize(pdf);
    }
    PerPage(state);
    state.counters["pdf_kb"] = static_cast<double>(pdf.size()) / 1024;
}
BENCHMARK(BM_PrintoutToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
